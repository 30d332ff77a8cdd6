#pragma once
#include "input/InputMapping.h"

namespace Tolvan::InputMapping {

class InputMap;

// A device that answers action and axis queries. Down: pressed in this frame; up: released in
// this frame; pressed: held.
template <class T>
class IInput {
 public:
  virtual ~IInput() = default;
  virtual void Init(const InputMap* inputMap) = 0;
  virtual bool IsButtonDown(InputAction action) = 0;
  virtual bool IsButtonDown(InputAction action, int joystickIdx) = 0;
  virtual bool IsButtonUp(InputAction action) = 0;
  virtual bool IsButtonUp(InputAction action, int joystickIdx) = 0;
  virtual bool IsButtonPressed(InputAction action) = 0;
  virtual bool IsButtonPressed(InputAction action, int joystickIdx) = 0;
  virtual float GetAxis(Axis axis) = 0;
  virtual float GetAxis(Axis axis, int joystickIdx) = 0;
  virtual bool IsInitialized() = 0;
};

}  // namespace Tolvan::InputMapping
