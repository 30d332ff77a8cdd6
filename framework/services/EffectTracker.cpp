#include "framework/services/EffectTracker.h"

#include <algorithm>

#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"

ENGINE_REGISTER(EffectTracker)

void EffectTracker::setTrackedObject(engine::SceneObject* obj) {
  _trackedTrans = obj ? obj->transform() : nullptr;
  _trackedRenderer = nullptr;
  _myRenderers.clear();
  if (!obj) return;
  if (_hideWithTrackedObject) {
    _trackedRenderer = obj->GetComponent<engine::Renderer>();
    for (engine::Renderer* r : sceneObject()->GetComponentsInChildren<engine::Renderer>(true)) _myRenderers.emplace_back(r);
  }
  transform()->SetParent(obj->transform(), true);
  transform()->SetLocalPosition(_positionOffset);
}

void EffectTracker::SetHidden(bool how) {
  for (const auto& r : _myRenderers)
    if (r) r->SetEnabled(!how);
  _hidden = how;
}

void EffectTracker::Update() {
  engine::Transform* anchor = _trackedTrans.get();
  if (!anchor) return;
  transform()->SetPosition(anchor->position() + anchor->right() * _positionOffset.x + anchor->up() * _positionOffset.y +
                           anchor->forward() * _positionOffset.z);
  if (!_trackedRenderer || _hidden) return;
  const bool shown = _trackedRenderer->enabled();
  const bool differs = std::any_of(_myRenderers.begin(), _myRenderers.end(),
                                   [shown](const auto& r) { return r && r->enabled() != shown; });
  if (differs)
    for (const auto& r : _myRenderers)
      if (r) r->SetEnabled(shown);
}

void EffectTracker::LateUpdate() {
  engine::Transform* anchor = _trackedTrans.get();
  if (!anchor) return;
  if (_worldRotationTracking && !_tracksRotationX && _tracksRotationY && !_tracksRotationZ) {
    // Upright, keeping its heading.
    const engine::Vector3 look = glm::normalize(glm::cross(transform()->right(), engine::Vec3::up));
    transform()->SetRotation(engine::LookRotation(look, engine::Vec3::up));
    return;
  }
  const engine::Vector3 o = engine::EulerAngles(_rotationOffset);
  const engine::Vector3 a = engine::EulerAngles(anchor->rotation());
  const engine::Vector3 e(_tracksRotationX ? a.x : o.x, _tracksRotationY ? a.y : o.y, _tracksRotationZ ? a.z : o.z);
  transform()->SetRotation(_rotationOffset * engine::Euler(e));
}
