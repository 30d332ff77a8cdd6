#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Camera;
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

// The tilt detector's overlay: a needle at the measured tilt and four marks at the switch and
// recover angles of either side, the switch marks shown while their side is armed.
class RotationalControllerVisualFeedback : public engine::Behaviour {
  ENGINE_TYPE(RotationalControllerVisualFeedback, engine::Behaviour)

  static constexpr size_t kMarks = 4;

  static void Reflect(engine::Reflector& r);

  void UpdateGUI(float angle, float switchAngle, int32_t lastDirection, bool canDoItL, bool canDoItR,
                 float angleToRecover);

  // The overlay's centre.
  engine::Ref<engine::RectTransform> parentRectTransform;
  // The needle.
  engine::Ref<engine::RectTransform> rayImageRectTransform;
  // +switch, -switch, +recover, -recover.
  std::vector<engine::Ref<engine::RectTransform>> switchAngleMarks;
  float marksRadius = 0.1f;

 private:
  engine::Ref<engine::Camera> _mainCamera;
  bool _reportedMissingParts = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
