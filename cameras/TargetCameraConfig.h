#pragma once
#include "cameras/CameraConfig.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Reflector;
class SpringJoint;
class Transform;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class PlayingSubstate;
class RailCamera;

// The configuration of a level filmed by a target camera: while the level is played the rig looks
// at one target from a distance, height, elevation and azimuth, and the set eases to new angles.
// Its creation step removes the rail camera behaviour; the rail camera object, its spring joint
// and the intro's flight stay.
class TargetCameraConfig : public CameraConfig {
  ENGINE_TYPE(TargetCameraConfig, CameraConfig)

  static void Reflect(engine::Reflector& r);

  TargetCameraConfig();
  ~TargetCameraConfig() override;

  // The fallback target when none is given.
  void SetTarget(engine::Transform* targetToSet);
  void SetFallbackTarget(engine::Transform* targetToSet);
  void MoveToFallbackTarget();
  // Moves the set's pivot while the rail camera object and the camera parent keep their places.
  void MoveCameraSet(const engine::Vector3& destination);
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
  bool Playing();

  engine::Ref<engine::Transform> fallbackTarget;
  engine::Ref<RailCamera> railCamera;
  engine::Ref<engine::SpringJoint> springJoint;
  engine::Ref<engine::Transform> cameraSetTransform;
  engine::Ref<engine::Transform> railCameraTransform;
  engine::Ref<engine::Transform> cameraParentTransform;
  engine::Ref<PlayingSubstate> playingSubstate;
  float previousAngle = 0.0f;
  float previousAzimuth = 0.0f;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
