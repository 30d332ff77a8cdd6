#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A named object in a scene's hierarchy, carrying components. Created only through Create, owned by
// its parent or its scene, destroyed only through Destroy or DestroyImmediate.
class SceneObject final : public Object {
 public:
  ENGINE_TYPE(SceneObject, Object)
  ~SceneObject() override;

  // A new root object of `scene` (by default the scene being loaded, else the active scene).
  static SceneObject* Create(std::string name = "New Game Object", Scene* scene = nullptr);
  // A new child object of `parent`, with a zero local placement.
  static SceneObject* Create(std::string name, Transform* parent);

  const std::string& name() const override { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);
  bool isStatic = false;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs the activation or deactivation steps of every affected component before it returns.
  void SetActive(bool active);
  Scene* scene() const { return scene_; }
  Transform* transform() const { return transform_; }
  bool beingDestroyed() const { return destroying_; }

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<A>(args)...)));
  }
  Component* AddComponent(const TypeInfo& type);
  // Adds a component built elsewhere; its creation step runs now when the object is active.
  Component* Attach(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentExact() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
  // By run-time type, subclasses included unless exact.
  Component* GetComponent(const TypeInfo& type, bool exact = false) const;
  void GetComponentsInChildren(const TypeInfo& type, bool includeInactive, std::vector<Component*>& out) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  SceneObject* parentObject() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }

  // Engine-internal.
  void SetSceneRecursive(Scene* scene);
  static void RefreshActive(SceneObject* object);
  // Components of this object that the physics world follows, here and in the whole subtree, so
  // that a write to a transform with none at or below it costs the physics world nothing.
  void AddTracked(int count);
  int trackedHere() const { return trackedHere_; }
  int trackedBelow() const { return trackedBelow_; }

 private:
  friend class Transform;
  friend class Scene;
  friend class Engine;
  explicit SceneObject(std::string name);
  void EngineDestroyNow() final;
  void DestroyComponentNow(Component* component);
  friend class Component;

  void CollectActiveChanges(bool parentActive, std::vector<SceneObject*>& changed);
  static void RunActiveChanges(const std::vector<SceneObject*>& changed);
  void RunActivation();
  std::vector<Ref<Component>> ComponentRefs() const;
  void RunDeactivation();
  void Collect(std::vector<SceneObject*>& out);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  int trackedHere_ = 0;
  int trackedBelow_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  Scene* scene_ = nullptr;
  SceneObject* parent_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<SceneObject>> children_;
};

// --- Component lookups ---

template <class T>
T* SceneObject::GetComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->beingDestroyed()) return t;
  return nullptr;
}

template <class T>
T* SceneObject::GetComponentExact() const {
  for (auto& c : components_) {
    const Component& component = *c;
    if (typeid(component) == typeid(T) && !c->beingDestroyed()) return static_cast<T*>(c.get());
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->beingDestroyed()) out.push_back(t);
  return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto& child : children_)
    if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  auto own = GetComponents<T>();
  out.insert(out.end(), own.begin(), own.end());
  for (auto& child : children_) {
    auto sub = child->GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
  for (const SceneObject* o = this; o; o = o->parent_) {
    if (!includeInactive && !o->activeInHierarchy_) continue;
    if (auto* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<T*> out;
  for (const SceneObject* o = this; o; o = o->parent_) {
    if (!includeInactive && !o->activeInHierarchy_) continue;
    auto own = o->GetComponents<T>();
    out.insert(out.end(), own.begin(), own.end());
  }
  return out;
}

template <class T>
T* Component::GetComponent() const {
  return sceneObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return sceneObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return sceneObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return sceneObject_->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return sceneObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
