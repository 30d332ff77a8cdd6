#include "engine/core/Component.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return sceneObject_->transform(); }
const std::string& Component::name() const { return sceneObject_->name(); }
const std::string& Component::tag() const { return sceneObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return sceneObject_->CompareTag(tag); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroying_ && sceneObject_ && sceneObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (dynamic_cast<Transform*>(this)) return;
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (destroying_ || !sceneObject_->activeInHierarchy()) return;
  if (!enabled) {
    RunDisable();
    return;
  }
  if (!Awaken() || !enabled_ || !sceneObject_->activeInHierarchy()) return;
  RunEnable();
}

bool Component::Awaken() {
  if (awoken_) return true;
  Ref<Component> self(this);
  awoken_ = true;
  Awake();
  return static_cast<bool>(self);
}

bool Component::RunEnable() {
  if (enabledCalled_ || !enabled_ || destroying_) return true;
  Ref<Component> self(this);
  enabledCalled_ = true;
  EngineEnabled();
  if (!self) return false;
  OnEnable();
  return static_cast<bool>(self);
}

bool Component::RunDisable() {
  if (!enabledCalled_) return true;
  Ref<Component> self(this);
  enabledCalled_ = false;
  OnDisable();
  if (!self) return false;
  EngineDisabled();
  return static_cast<bool>(self);
}

void Component::EngineDestroyNow() {
  if (destroying_) return;
  if (dynamic_cast<Transform*>(this)) {
    Debug::LogError("Destroying the transform component is not permitted; destroy the object instead.");
    return;
  }
  sceneObject_->DestroyComponentNow(this);
}

}  // namespace engine
