#include "cameras/CameraInterpolator.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"

namespace Tolvan {

ENGINE_REGISTER(CameraInterpolator)

void CameraInterpolator::CameraInterpolationParams::Reflect(engine::Reflector& r) {
  r.Field("_interpolationTime", &CameraInterpolationParams::_interpolationTime);
  r.Field("_traslationCurve", &CameraInterpolationParams::_traslationCurve);
  r.Field("_rotationCurve", &CameraInterpolationParams::_rotationCurve);
  r.Field("_fovCurve", &CameraInterpolationParams::_fovCurve);
}

void CameraInterpolator::Reflect(engine::Reflector& r) {
  r.Field("_winInerpolationParams", &CameraInterpolator::_winInerpolationParams);
  r.Field("_trace", &CameraInterpolator::_trace);
}

void CameraInterpolator::Awake() {
  Interpolator::Awake();
  _interpolationTime = _winInerpolationParams._interpolationTime;
  _curve = _winInerpolationParams._traslationCurve;
}

void CameraInterpolator::OnDestroy() {
  DropSnapshot();
  Interpolator::OnDestroy();
}

void CameraInterpolator::InterpolateTo(engine::Ref<engine::Transform> target) {
  if (!_cameraSrc) {
    engine::SceneObject* snapshot = engine::SceneObject::Create("srcCamera (temp)", sceneObject()->scene());
    snapshot->SetActive(false);
    snapshot->AddComponent<engine::Camera>();
    _cameraSrc = snapshot;
  }
  engine::Transform* own = transform();
  _cameraSrc->transform()->SetPositionAndRotation(own->position(), own->rotation());
  engine::Camera* snapshotCamera = _cameraSrc->GetComponent<engine::Camera>();
  if (const engine::Camera* ownCamera = sceneObject()->GetComponent<engine::Camera>())
    snapshotCamera->fieldOfView = ownCamera->fieldOfView;
  Interpolator::InterpolateTo(target);
}

void CameraInterpolator::CompleteCurrentInterpolation() {
  Interpolator::CompleteCurrentInterpolation();
  DropSnapshot();
}

engine::Ref<engine::Transform> CameraInterpolator::GetSrc() {
  return _cameraSrc ? engine::Ref<engine::Transform>(_cameraSrc->transform()) : engine::Ref<engine::Transform>();
}

void CameraInterpolator::Lerp(engine::Ref<engine::Transform> src, engine::Ref<engine::Transform> dst, float lerp) {
  if (!src || !dst) {
    engine::Debug::LogWarning("[CameraInterpolator] The pose to move to is gone; the camera stays where it is");
    CancelInterpolation();
    return;
  }
  const float move = _winInerpolationParams._traslationCurve.Evaluate(lerp);
  const float turn = _winInerpolationParams._rotationCurve.Evaluate(lerp);
  transform()->SetPositionAndRotation(engine::Lerp(src->position(), dst->position(), move),
                                      engine::Slerp(src->rotation(), dst->rotation(), turn));
  engine::Camera* ownCamera = sceneObject()->GetComponent<engine::Camera>();
  const engine::Camera* from = src->sceneObject()->GetComponent<engine::Camera>();
  const engine::Camera* to = dst->sceneObject()->GetComponent<engine::Camera>();
  if (ownCamera && from && to) {
    const float zoom = _winInerpolationParams._fovCurve.Evaluate(lerp);
    ownCamera->fieldOfView = from->fieldOfView + (to->fieldOfView - from->fieldOfView) * zoom;
  }
}

void CameraInterpolator::DropSnapshot() {
  if (engine::SceneObject* snapshot = _cameraSrc.get()) engine::Object::Destroy(snapshot);
  _cameraSrc.reset();
}

}  // namespace Tolvan
