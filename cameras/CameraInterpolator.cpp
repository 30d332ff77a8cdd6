#include "cameras/CameraInterpolator.h"

#include "cameras/ExtCamera.h"
#include "cameras/FovInterpolator.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "framework/core/PositionInterpolator.h"
#include "framework/core/RotationInterpolator.h"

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
  r.Field("_targetRotationInterpolator", &CameraInterpolator::_targetRotationInterpolator);
  r.Field("_angleIdx", &CameraInterpolator::_angleIdx);
}

namespace {

template <class T>
T* GetOrAdd(engine::SceneObject* object) {
  if (T* found = object->GetComponent<T>()) return found;
  return object->AddComponent<T>();
}

}  // namespace

void CameraInterpolator::Awake() {
  Interpolator::Awake();
  engine::SceneObject* object = sceneObject();
  _rotationInterpolator = GetOrAdd<RotationInterpolator>(object);
  _positionInterpolator = GetOrAdd<PositionInterpolator>(object);
  _fovInterpolator = GetOrAdd<FovInterpolator>(object);
  const float time = _winInerpolationParams._interpolationTime;
  _interpolationTime = time;
  _curve = _winInerpolationParams._traslationCurve;
  _positionInterpolator->_interpolationTime = time;
  _positionInterpolator->_curve = _winInerpolationParams._traslationCurve;
  _rotationInterpolator->_interpolationTime = time;
  _rotationInterpolator->_curve = _winInerpolationParams._rotationCurve;
  _fovInterpolator->_interpolationTime = time;
  _fovInterpolator->_curve = _winInerpolationParams._fovCurve;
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
  ExtCamera::CopyFromPreserveMasksAndBackground(_cameraSrc->GetComponent<engine::Camera>(),
                                                sceneObject()->GetComponent<engine::Camera>());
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
  if (PositionInterpolator* position = _positionInterpolator.get())
    position->Lerp(src->position(), dst->position(), lerp);
  if (RotationInterpolator* rotation = _rotationInterpolator.get())
    rotation->Lerp(src->rotation(), dst->rotation(), lerp);
  const engine::Camera* from = src->sceneObject()->GetComponent<engine::Camera>();
  const engine::Camera* to = dst->sceneObject()->GetComponent<engine::Camera>();
  if (FovInterpolator* fov = _fovInterpolator.get(); fov && from && to) fov->Lerp(from->fieldOfView, to->fieldOfView, lerp);
}

void CameraInterpolator::DropSnapshot() {
  if (engine::SceneObject* snapshot = _cameraSrc.get()) engine::Object::Destroy(snapshot);
  _cameraSrc.reset();
}

}  // namespace Tolvan
