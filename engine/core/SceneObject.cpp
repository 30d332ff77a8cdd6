#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {
  auto t = std::make_unique<Transform>();
  t->sceneObject_ = this;
  t->awoken_ = true;
  transform_ = t.get();
  components_.push_back(std::move(t));
}

SceneObject::~SceneObject() {
  // Children and components die with their owner; their refs must read empty first.
  children_.clear();
  for (auto& c : components_) c->ClearHandle();
  components_.clear();
}

SceneObject* SceneObject::Create(std::string name, Scene* scene) {
  if (!scene) scene = Engine::Current().SceneForNewRoot();
  std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
  SceneObject* raw = object.get();
  raw->scene_ = scene;
  scene->AddRoot(std::move(object));
  RefreshActive(raw);
  return raw;
}

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
  if (!parent) return Create(std::move(name), static_cast<Scene*>(nullptr));
  SceneObject* p = parent->sceneObject();
  std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
  SceneObject* raw = object.get();
  raw->scene_ = p->scene_;
  raw->parent_ = p;
  raw->layer_ = 0;
  p->children_.push_back(std::move(object));
  RefreshActive(raw);
  return raw;
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Debug::LogError("A game object can only be in one layer. The layer needs to be in the range [0...31]");
    return;
  }
  layer_ = layer;
  transform_->QueueTrackedMove();
}

void SceneObject::AddTracked(int count) {
  trackedHere_ += count;
  for (SceneObject* o = this; o; o = o->parent_) o->trackedBelow_ += count;
}

void SceneObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->SetSceneRecursive(scene);
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive(this);
}

void SceneObject::CollectActiveChanges(bool parentActive, std::vector<SceneObject*>& changed) {
  bool now = activeSelf_ && parentActive && !destroying_;
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    changed.push_back(this);
  }
  for (auto& c : children_) c->CollectActiveChanges(now, changed);
}

void SceneObject::RefreshActive(SceneObject* object) {
  bool parentActive = object->parent_ ? object->parent_->activeInHierarchy_
                                      : (object->scene_ && object->scene_->isLoaded());
  std::vector<SceneObject*> changed;
  object->CollectActiveChanges(parentActive, changed);
  RunActiveChanges(changed);
}

void SceneObject::RunActiveChanges(const std::vector<SceneObject*>& changed) {
  // Callbacks may deactivate, destroy or re-parent anything; each object is re-checked before its
  // turn.
  std::vector<Ref<SceneObject>> refs(changed.begin(), changed.end());
  std::vector<bool> becameActive;
  becameActive.reserve(changed.size());
  for (auto* o : changed) becameActive.push_back(o->activeInHierarchy_);
  for (size_t i = 0; i < refs.size(); ++i) {
    SceneObject* o = refs[i].get();
    if (!o || o->destroying_) continue;
    if (becameActive[i] && o->activeInHierarchy_)
      o->RunActivation();
    else if (!becameActive[i] && !o->activeInHierarchy_)
      o->RunDeactivation();
  }
}

std::vector<Ref<Component>> SceneObject::ComponentRefs() const {
  std::vector<Ref<Component>> refs;
  refs.reserve(components_.size());
  for (const auto& c : components_) refs.emplace_back(c.get());
  return refs;
}

// The components are taken as they stand before the pass: a step may add or destroy components,
// and a destroyed one is skipped, never reached through a stale pointer.
void SceneObject::RunActivation() {
  Ref<SceneObject> self(this);
  for (const Ref<Component>& c : ComponentRefs()) {
    if (!self || !activeInHierarchy_ || destroying_) return;
    if (!c || c->destroying_) continue;
    if (!c->Awaken() || !self || !activeInHierarchy_) continue;
    c->RunEnable();
  }
}

void SceneObject::RunDeactivation() {
  Ref<SceneObject> self(this);
  for (const Ref<Component>& c : ComponentRefs()) {
    if (!self || activeInHierarchy_) return;
    if (c && c->RunDisable()) c->EngineObjectDeactivated();
  }
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
  if (!type.factory) {
    Debug::LogError("Cannot add component of abstract or unregistered type " + type.fullName);
    return nullptr;
  }
  return Attach(type.factory());
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
  if (destroying_) return nullptr;
  Component* raw = component.get();
  raw->sceneObject_ = this;
  components_.push_back(std::move(component));
  if (activeInHierarchy_) {
    Ref<Component> ref(raw);
    if (raw->Awaken() && activeInHierarchy_) raw->RunEnable();
    return ref.get();
  }
  return raw;
}

Component* SceneObject::GetComponent(const TypeInfo& type, bool exact) const {
  for (auto& c : components_) {
    if (c->beingDestroyed()) continue;
    const TypeInfo& t = c->GetType();
    if (exact ? &t == &type : t.IsA(type)) return c.get();
  }
  return nullptr;
}

void SceneObject::GetComponentsInChildren(const TypeInfo& type, bool includeInactive,
                                          std::vector<Component*>& out) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (auto& c : components_)
    if (!c->beingDestroyed() && c->GetType().IsA(type)) out.push_back(c.get());
  for (auto& child : children_) child->GetComponentsInChildren(type, includeInactive, out);
}

void SceneObject::Collect(std::vector<SceneObject*>& out) {
  out.push_back(this);
  for (auto& c : children_) c->Collect(out);
}

void SceneObject::DestroyComponentNow(Component* component) {
  Ref<Component> ref(component);
  component->destroying_ = true;
  if (!component->RunDisable()) return;
  if (ref && component->awoken_) {
    component->EngineDestroying();
    component->OnDestroy();
  }
  auto it = std::find_if(components_.begin(), components_.end(),
                         [&](auto& p) { return p.get() == component; });
  if (it == components_.end()) return;
  std::unique_ptr<Component> owned = std::move(*it);
  components_.erase(it);
  owned->ClearHandle();
}

void SceneObject::EngineDestroyNow() {
  if (destroying_) return;
  std::vector<SceneObject*> all;
  Collect(all);
  std::vector<Ref<SceneObject>> refs(all.begin(), all.end());
  bool wasActive = activeInHierarchy_;
  for (auto* o : all) o->destroying_ = true;

  // Deactivation steps first, then destruction steps, top-down.
  if (wasActive) {
    for (auto& r : refs) {
      SceneObject* o = r.get();
      if (!o) continue;
      o->activeInHierarchy_ = false;
      for (const Ref<Component>& c : o->ComponentRefs())
        if (c && c->RunDisable()) c->EngineObjectDeactivated();
    }
  }
  for (auto& r : refs) {
    SceneObject* o = r.get();
    if (!o) continue;
    o->activeInHierarchy_ = false;
    for (const Ref<Component>& c : o->ComponentRefs()) {
      if (!c) continue;
      c->destroying_ = true;
      if (!c->awoken_) continue;
      c->EngineDestroying();
      if (c) c->OnDestroy();
    }
  }

  std::unique_ptr<SceneObject> owned;
  if (parent_) {
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    if (it != list.end()) {
      owned = std::move(*it);
      list.erase(it);
    }
  } else if (scene_) {
    owned = scene_->TakeRoot(this);
  }
  std::vector<SceneObject*> now;
  Collect(now);
  for (auto* o : now) {
    o->ClearHandle();
    for (auto& c : o->components_) c->ClearHandle();
  }
  owned.reset();
}

}  // namespace engine
