#pragma once
#include "cameras/CameraConfig.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace engine {
class Reflector;
class SpringJoint;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class RailCamera;

// The camera configuration of a target camera level: while the level is played the rig looks at
// one target from `distance` behind it, raised by `heightOffset`, and the set turns smoothly to
// the elevation `angle` and the azimuth `azimuth` (which the rotating level steps). The rail
// camera behaviour is removed at creation; its object, spring joint and tweens stay.
class TargetCameraConfig : public CameraConfig {
  ENGINE_TYPE(TargetCameraConfig, CameraConfig)

  static void Reflect(engine::Reflector& r);

  TargetCameraConfig();
  ~TargetCameraConfig() override;

  // None falls back to the fallback target.
  void SetTarget(engine::Transform* targetToSet);
  void SetFallbackTarget(engine::Transform* targetToSet);
  void MoveToFallbackTarget();
  // Moves the set's pivot; the rail camera object and the camera parent keep their world places.
  void MoveCameraSet(const engine::Vector3& destination);
  // Takes the set's current angles about x and y as the eased ones.
  void GetCameraSetAngles();

  float previousAngleValue() const { return previousAngle; }
  float previousAzimuthValue() const { return previousAzimuth; }

  engine::Ref<engine::Transform> target;
  float distance = 20.0f;
  float angle = 30.0f;
  float azimuth = -125.0f;
  float heightOffset = 0.0f;
  float springValue = 3.0f;
  float rotationLerpSpeed = 0.25f;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // Whether the level's playing substate runs.
  bool IsPlaying();

  engine::Ref<engine::Transform> fallbackTarget;
  engine::Ref<RailCamera> railCamera;
  engine::Ref<engine::SpringJoint> springJoint;
  engine::Ref<engine::Transform> cameraSetTransform;
  engine::Ref<engine::Transform> railCameraTransform;
  engine::Ref<engine::Transform> cameraParentTransform;
  float previousAngle = 0.0f;
  float previousAzimuth = 0.0f;
  bool _rigErrorLogged = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
