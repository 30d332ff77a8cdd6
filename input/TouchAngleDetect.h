#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

// The angle and length of a pointer drag; its state is static, measured by one call a frame.
class TouchAngleDetect : public engine::Behaviour {
 public:
  ENGINE_TYPE(TouchAngleDetect, engine::Behaviour)

  // Degrees: 0 for a drag straight up, positive toward +x.
  static float angle;
  static bool bDetecting;
  static void Calculate();
  static float SwipeDistanceX() { return swipeDistanceX; }
  static float SwipeDistanceY() { return swipeDistanceY; }

 private:
  static engine::Vector2 fp, lp;
  static float swipeDistanceX, swipeDistanceY;
};
