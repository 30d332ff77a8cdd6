#pragma once
#include <cstdint>

#include "cameras/TargetCameraTarget.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Collider;
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class TargetCameraConfig;

// A contact volume that retargets the level's target camera and changes its values as creatures
// pass. A value of -1 leaves the configuration's own: for the azimuth when equal to -1, for the
// others when not above it.
class TargetCameraTrigger : public TargetCameraTarget {
  ENGINE_TYPE(TargetCameraTrigger, TargetCameraTarget)

  enum class CameraTarget : int32_t { Blorin = 0, Transform = 1, None = 2 };

  static constexpr float kUnset = -1.0f;

  static void Reflect(engine::Reflector& r);

  // False when nothing may change: the mode Blorin with no creature in the scene.
  bool SetTarget(CameraTarget mode);
  void SetValues();

  // Shared by every trigger of the level; the next level's first trigger replaces it.
  static TargetCameraConfig* sharedConfig() { return targetCameraConfig.get(); }

  CameraTarget cameraTarget = CameraTarget::Blorin;
  engine::Ref<engine::Transform> target;
  bool removeTarget = false;
  float heightOffset = 0.0f;
  float springValue = kUnset;
  float rotationLerpSpeed = kUnset;

 protected:
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;

 private:
  static inline engine::Ref<TargetCameraConfig> targetCameraConfig;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
