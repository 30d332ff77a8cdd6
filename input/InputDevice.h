#pragma once
#include <functional>
#include <map>

#include "input/IInput.h"
#include "input/InputMap.h"

namespace Tolvan::InputMapping {

// The phone as an input device: a tap in one of the four screen quadrants presses an action, a
// sideways roll presses an action or moves the axes. Its state is shared by every instance.
class InputDevice : public IInput<InputDevice> {
 public:
  using DeviceInput = Tolvan::InputMapping::DeviceInput;

  class TQuadrant {
   public:
    TQuadrant(bool down, bool left) : _down(down), _left(left) {}
    bool _down;
    bool _left;
    static const TQuadrant UpLeft, UpRight, DownLeft, DownRight;
  };
  using Acceleration = std::function<bool()>;

  // The screen's half width and height, taken once when the class is first used.
  static int halfWidth();
  static int halfHeight();
  static std::map<InputAction, const TQuadrant*> _buttonsMap;
  static std::map<InputAction, Acceleration> _accelerationMap;

  void Init(const InputMap* inputMap) override;
  void Deinit();
  bool IsButtonDown(InputAction action) override;
  bool IsButtonDown(InputAction action, int) override { return IsButtonDown(action); }
  bool IsButtonUp(InputAction action) override;
  bool IsButtonUp(InputAction action, int) override { return IsButtonUp(action); }
  bool IsButtonPressed(InputAction action) override;
  bool IsButtonPressed(InputAction action, int) override { return IsButtonPressed(action); }
  float GetAxis(Axis axis) override;
  float GetAxis(Axis axis, int) override { return GetAxis(axis); }
  bool IsInitialized() override { return !_buttonsMap.empty(); }

 private:
  enum class Test { Down, Up, Held };
  bool ActionTest(InputAction action, Test test);
  static bool QuadrantTest(const TQuadrant& q, Test test);
};

}  // namespace Tolvan::InputMapping
