/*
 * Measures a drag of button 0 from the press point to the current pointer. The results are static
 * and change only on frames where the button is held after the press frame.
 */
#include "input/TouchAngleDetect.h"

#include <cmath>

#include "engine/input/Input.h"

ENGINE_REGISTER(TouchAngleDetect)

float TouchAngleDetect::angle = 0.0f;
bool TouchAngleDetect::bDetecting = false;
engine::Vector2 TouchAngleDetect::fp{0.0f};
engine::Vector2 TouchAngleDetect::lp{0.0f};
float TouchAngleDetect::swipeDistanceX = 0.0f;
float TouchAngleDetect::swipeDistanceY = 0.0f;

void TouchAngleDetect::Calculate() {
  const engine::Vector2 pointer(engine::Input::mousePosition());
  if (engine::Input::GetMouseButtonUp(0)) bDetecting = false;
  if (engine::Input::GetMouseButtonDown(0)) {
    // A press moves both points but leaves angle and the distances from the last drag, so check
    // bDetecting before reading them.
    fp = lp = pointer;
    bDetecting = false;
  } else if (engine::Input::GetMouseButton(0)) {
    lp = pointer;
    swipeDistanceX = std::fabs(lp.x - fp.x);
    swipeDistanceY = std::fabs(lp.y - fp.y);
    // With x as the first argument, zero lies on +y: a drag of (100, 100) gives 45 degrees, (-100,
    // 0) gives -90.
    angle = std::atan2(lp.x - fp.x, lp.y - fp.y) * 57.29578f;
    bDetecting = true;
  }
}
