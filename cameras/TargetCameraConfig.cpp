#include "cameras/TargetCameraConfig.h"

#include "cameras/LevelCamera.h"
#include "cameras/RailCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "level/PlayingSubstate.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TargetCameraConfig)

namespace {
const engine::Vector3 kUp{0.0f, 1.0f, 0.0f};
}

TargetCameraConfig::TargetCameraConfig() = default;
TargetCameraConfig::~TargetCameraConfig() = default;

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

void TargetCameraConfig::Awake() {
  CameraConfig::Awake();
  LevelCamera* camera = levelCamera();
  if (!camera) return;
  if (!railCamera) railCamera = camera->railCamera();
  RailCamera* rail = railCamera.get();
  if (rail) {
    if (!springJoint) springJoint = rail->springJoint();
    if (!railCameraTransform) railCameraTransform = rail->transform();
  }
  if (!cameraSetTransform && railCameraTransform) cameraSetTransform = railCameraTransform->parent();
  if (!cameraParentTransform && cameraSetTransform && cameraSetTransform->childCount() > 1)
    cameraParentTransform = cameraSetTransform->GetChild(1);
  if (rail) engine::Object::Destroy(rail);
}

void TargetCameraConfig::Start() {
  CameraConfig::Start();
  GetCameraSetAngles();
  if (engine::Transform* t = target.get()) MoveCameraSet(t->position());
}

void TargetCameraConfig::Update() {
  CameraConfig::Update();
  engine::Transform* t = target.get();
  if (!t || !Playing()) return;
  if (engine::SpringJoint* joint = springJoint.get()) joint->spring = springValue;
  if (engine::Transform* railObject = railCameraTransform.get())
    railObject->SetPosition(t->position() - railObject->forward() * distance + kUp * heightOffset);
  if (angle != previousAngle || azimuth != previousAzimuth) {
    const float step = engine::Time::deltaTime() * rotationLerpSpeed;
    previousAngle = engine::Lerp(previousAngle, angle, step);
    previousAzimuth = engine::Lerp(previousAzimuth, azimuth, step);
    if (engine::Transform* set = cameraSetTransform.get()) set->SetRotation(engine::Euler(previousAngle, previousAzimuth, 0.0f));
  }
}

bool TargetCameraConfig::Playing() {
  if (!playingSubstate)
    if (engine::Scene* scene = sceneObject()->scene()) {
      auto found = scene->FindComponents<PlayingSubstate>(true);
      if (!found.empty()) playingSubstate = found.front();
    }
  PlayingSubstate* playing = playingSubstate.get();
  return playing && playing->isActiveAndEnabled();
}

void TargetCameraConfig::SetTarget(engine::Transform* targetToSet) { target = targetToSet ? targetToSet : fallbackTarget.get(); }

void TargetCameraConfig::SetFallbackTarget(engine::Transform* targetToSet) { fallbackTarget = targetToSet; }

void TargetCameraConfig::MoveToFallbackTarget() {
  engine::Transform* fallback = fallbackTarget.get();
  if (!fallback) return;
  const engine::Vector3 lift = kUp * heightOffset;
  if (engine::Transform* railObject = railCameraTransform.get())
    railObject->SetPosition(fallback->position() - railObject->forward() * distance + lift);
  if (engine::Transform* parent = cameraParentTransform.get())
    parent->SetPosition(fallback->position() - parent->forward() * distance + lift);
}

void TargetCameraConfig::MoveCameraSet(const engine::Vector3& destination) {
  engine::Transform* set = cameraSetTransform.get();
  if (!set) return;
  const engine::Vector3 delta = destination - set->position();
  set->SetPosition(set->position() + delta);
  if (engine::Transform* railObject = railCameraTransform.get()) railObject->SetPosition(railObject->position() - delta);
  if (engine::Transform* parent = cameraParentTransform.get()) parent->SetPosition(parent->position() - delta);
}

void TargetCameraConfig::GetCameraSetAngles() {
  engine::Transform* set = cameraSetTransform.get();
  if (!set) return;
  const engine::Vector3 euler = engine::EulerAngles(set->rotation());
  previousAngle = euler.x;
  previousAzimuth = euler.y;
}

}  // namespace Tolvan::Blorins::BlorinsWorld
