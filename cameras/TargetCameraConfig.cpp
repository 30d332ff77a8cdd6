#include "cameras/TargetCameraConfig.h"

#include "cameras/LevelCamera.h"
#include "cameras/RailCamera.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "level/BlorinsLevel.h"
#include "level/PlayingSubstate.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TargetCameraConfig)

void TargetCameraConfig::Reflect(engine::Reflector& r) {
  r.Field("target", &TargetCameraConfig::target);
  r.Field("fallbackTarget", &TargetCameraConfig::fallbackTarget);
  r.Field("distance", &TargetCameraConfig::distance);
  r.Field("angle", &TargetCameraConfig::angle);
  r.Field("azimuth", &TargetCameraConfig::azimuth);
  r.Field("heightOffset", &TargetCameraConfig::heightOffset);
  r.Field("springValue", &TargetCameraConfig::springValue);
  r.Field("rotationLerpSpeed", &TargetCameraConfig::rotationLerpSpeed);
  r.Field("railCamera", &TargetCameraConfig::railCamera);
  r.Field("springJoint", &TargetCameraConfig::springJoint);
  r.Field("cameraSetTransform", &TargetCameraConfig::cameraSetTransform);
  r.Field("railCameraTransform", &TargetCameraConfig::railCameraTransform);
  r.Field("cameraParentTransform", &TargetCameraConfig::cameraParentTransform);
}

TargetCameraConfig::TargetCameraConfig() = default;
TargetCameraConfig::~TargetCameraConfig() = default;

void TargetCameraConfig::Awake() {
  CameraConfig::Awake();
  LevelCamera* camera = levelCamera();
  if (!camera) return;
  if (!railCamera) railCamera = camera->railCamera();
  if (RailCamera* rail = railCamera.get()) {
    if (!springJoint) springJoint = rail->springJoint();
    if (!railCameraTransform) railCameraTransform = rail->transform();
  }
  if (engine::Transform* railTransform = railCameraTransform.get()) {
    if (!cameraSetTransform) cameraSetTransform = railTransform->parent();
    if (!cameraParentTransform && cameraSetTransform && cameraSetTransform->childCount() > 1)
      cameraParentTransform = cameraSetTransform->GetChild(1);
  }
  // At once, so that its start step and subscriptions never run.
  if (RailCamera* rail = railCamera.get()) engine::Object::DestroyImmediate(rail);
}

void TargetCameraConfig::Start() {
  CameraConfig::Start();
  GetCameraSetAngles();
  if (engine::Transform* looked = target.get()) MoveCameraSet(looked->position());
}

void TargetCameraConfig::Update() {
  CameraConfig::Update();
  engine::Transform* looked = target.get();
  if (!looked || !IsPlaying()) return;
  engine::Transform* railTransform = railCameraTransform.get();
  engine::Transform* set = cameraSetTransform.get();
  if (!railTransform || !set) {
    if (!_rigErrorLogged)
      engine::Debug::LogError("[TargetCameraConfig] The camera rig has no rail camera object or camera set; the camera stays");
    _rigErrorLogged = true;
    return;
  }
  if (engine::SpringJoint* joint = springJoint.get()) joint->spring = springValue;
  railTransform->SetPosition(looked->position() - railTransform->forward() * distance +
                             engine::Vec3::up * heightOffset);
  if (angle != previousAngle || azimuth != previousAzimuth) {
    const float step = engine::Time::deltaTime() * rotationLerpSpeed;
    previousAngle = engine::Lerp(previousAngle, angle, step);
    previousAzimuth = engine::Lerp(previousAzimuth, azimuth, step);
    set->SetRotation(engine::Euler(previousAngle, previousAzimuth, 0.0f));
  }
}

bool TargetCameraConfig::IsPlaying() {
  PlayingSubstate* playing = NonPersistentSingleton<BlorinsLevel>::Get()->playingSubstate();
  return playing && playing->isActiveAndEnabled();
}

void TargetCameraConfig::SetTarget(engine::Transform* targetToSet) {
  target = targetToSet ? targetToSet : fallbackTarget.get();
}

void TargetCameraConfig::SetFallbackTarget(engine::Transform* targetToSet) { fallbackTarget = targetToSet; }

void TargetCameraConfig::MoveToFallbackTarget() {
  engine::Transform* fallback = fallbackTarget.get();
  if (!fallback) return;
  const engine::Vector3 raise = engine::Vec3::up * heightOffset;
  if (engine::Transform* railTransform = railCameraTransform.get())
    railTransform->SetPosition(fallback->position() - railTransform->forward() * distance + raise);
  if (engine::Transform* parent = cameraParentTransform.get())
    parent->SetPosition(fallback->position() - parent->forward() * distance + raise);
}

void TargetCameraConfig::MoveCameraSet(const engine::Vector3& destination) {
  engine::Transform* set = cameraSetTransform.get();
  if (!set) return;
  const engine::Vector3 delta = destination - set->position();
  set->SetPosition(set->position() + delta);
  if (engine::Transform* railTransform = railCameraTransform.get())
    railTransform->SetPosition(railTransform->position() - delta);
  if (engine::Transform* parent = cameraParentTransform.get()) parent->SetPosition(parent->position() - delta);
}

void TargetCameraConfig::GetCameraSetAngles() {
  const engine::Transform* set = cameraSetTransform.get();
  if (!set) return;
  const engine::Vector3 angles = engine::EulerAngles(set->rotation());
  previousAngle = angles.x;
  previousAzimuth = angles.y;
}

}  // namespace Tolvan::Blorins::BlorinsWorld
