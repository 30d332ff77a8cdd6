#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;
class Transform;

// A part attached to a scene object. The lifecycle steps are virtual: a subclass's step calls its
// base's step first.
class Component : public Object {
 public:
  ENGINE_TYPE(Component, Object)
  ~Component() override;

  SceneObject* sceneObject() const { return sceneObject_; }
  Transform* transform() const;
  const std::string& name() const override;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  // Components without an on/off switch (the transform) always read enabled.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool awake() const { return awoken_; }
  bool beingDestroyed() const { return destroying_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

 protected:
  // Creation step: once, when the component first exists on an active object.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Destruction step: only for components whose creation step ran.
  virtual void OnDestroy() {}
  // Engine-internal reactions that must run even when a subclass forgets its base call.
  virtual void EngineEnabled() {}             // just before OnEnable
  virtual void EngineDisabled() {}            // just after OnDisable
  virtual void EngineObjectDeactivated() {}   // its object left the active hierarchy
  virtual void EngineDestroying() {}          // just before OnDestroy

 private:
  friend class SceneObject;
  friend class Engine;
  void EngineDestroyNow() final;
  // The one path for each lifecycle step. Each runs its step only when it is due and answers
  // whether the component still exists afterwards: a step may destroy its own component.
  bool Awaken();
  bool RunEnable();
  bool RunDisable();

  SceneObject* sceneObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroying_ = false;
};

}  // namespace engine
