/*
 * Answers action queries from taps in screen quadrants and from sideways tilt. Init sorts the
 * input map's rows into two static tables, one for quadrants and one for tilt tests, and the three
 * button queries all go through ActionTest. Because the tables are static, one instance's Init or
 * Deinit changes the answers of all instances.
 */
#include "input/InputDevice.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"

namespace Tolvan::InputMapping {

// The arguments are down, then left, so up-left is false, true.
const InputDevice::TQuadrant InputDevice::TQuadrant::UpLeft{false, true};
const InputDevice::TQuadrant InputDevice::TQuadrant::UpRight{false, false};
const InputDevice::TQuadrant InputDevice::TQuadrant::DownLeft{true, true};
const InputDevice::TQuadrant InputDevice::TQuadrant::DownRight{true, false};

// Points at the four constants above, so the table owns nothing and clearing it frees no quadrant.
std::map<InputAction, const InputDevice::TQuadrant*> InputDevice::_buttonsMap;
std::map<InputAction, InputDevice::Acceleration> InputDevice::_accelerationMap;

int InputDevice::halfWidth() {
  // Measured on the first call and then fixed; a later change of screen size is not followed. An
  // odd width rounds down, 1081 giving 540.
  static const int half = engine::Screen::width() / 2;
  return half;
}
int InputDevice::halfHeight() {
  static const int half = engine::Screen::height() / 2;
  return half;
}

void InputDevice::Init(const InputMap* inputMap) {
  // Called for their side effect: the screen is measured now and not at the first tap.
  halfWidth();
  halfHeight();
  // A null map adds no rows and leaves the tables as they are.
  if (inputMap)
    for (const InputMap::ActionInput& row : inputMap->_inputs) {
      // An action keeps one quadrant, the last row winning, but may have a tilt row as well, since
      // that goes into the other table.
      switch (row._deviceQuadrant) {
        case DeviceInput::UpLeftTap: _buttonsMap[row._action] = &TQuadrant::UpLeft; break;
        case DeviceInput::UpRightTap: _buttonsMap[row._action] = &TQuadrant::UpRight; break;
        case DeviceInput::DownLeftTap: _buttonsMap[row._action] = &TQuadrant::DownLeft; break;
        case DeviceInput::DownRightTap: _buttonsMap[row._action] = &TQuadrant::DownRight; break;
        case DeviceInput::RollLeft:
          _accelerationMap[row._action] = [] { return engine::Input::acceleration().x < -0.5f; };
          break;
        case DeviceInput::RollRight:
          _accelerationMap[row._action] = [] { return engine::Input::acceleration().x > 0.5f; };
          break;
        case DeviceInput::None: break;
      }
    }
  // QuadrantTest reads mouse button 0 and the mouse position, so touches must be presented as a
  // mouse.
  engine::Input::SetSimulateMouseWithTouches(true);
}

// Empties the tables for all instances, after which IsInitialized is false.
void InputDevice::Deinit() {
  _buttonsMap.clear();
  _accelerationMap.clear();
}

bool InputDevice::QuadrantTest(const TQuadrant& q, Test test) {
  const bool button = test == Test::Down   ? engine::Input::GetMouseButtonDown(0)
                      : test == Test::Up   ? engine::Input::GetMouseButtonUp(0)
                                           : engine::Input::GetMouseButton(0);
  if (!button) return false;
  const glm::vec3 p = engine::Input::mousePosition();
  // The middle line belongs to the right and upper halves: with a half width of 540, x = 539 is
  // left and x = 540 is right.
  const bool leftOk = q._left ? p.x < float(halfWidth()) : p.x >= float(halfWidth());
  const bool downOk = q._down ? p.y < float(halfHeight()) : p.y >= float(halfHeight());
  return leftOk && downOk;
}

bool InputDevice::ActionTest(InputAction action, Test test) {
  auto quadrant = _buttonsMap.find(action);
  if (quadrant == _buttonsMap.end()) {
    engine::Debug::LogError("Button '" + std::string(InputActionName(action)) + "' is not mapped for device.");
    return false;
  }
  // The tap is asked first, and the tilt only when the tap does not match.
  if (QuadrantTest(*quadrant->second, test)) return true;
  auto roll = _accelerationMap.find(action);
  return roll != _accelerationMap.end() && roll->second();
}

bool InputDevice::IsButtonDown(InputAction action) { return ActionTest(action, Test::Down); }
bool InputDevice::IsButtonUp(InputAction action) { return ActionTest(action, Test::Up); }
bool InputDevice::IsButtonPressed(InputAction action) { return ActionTest(action, Test::Held); }

// Reduces the tilt to -1, 0 or 1, the same for either axis. The limit is lower than for tilt
// actions: at x = 0.3 the axis reads 1, yet RollRight, which needs more than 0.5, is not pressed.
float InputDevice::GetAxis(Axis) {
  const float x = engine::Input::acceleration().x;
  if (x <= -0.25f) return -1.0f;
  if (x >= 0.25f) return 1.0f;
  return 0.0f;
}

}  // namespace Tolvan::InputMapping
