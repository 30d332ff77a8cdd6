#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>

#include "input/IInput.h"
#include "input/InputMap.h"

// The gamepad-and-keyboard device: up to eight pads and the keyboard answer the action and axis
// queries from the same table as the touch device.
class InputPad : public Tolvan::InputMapping::IInput<InputPad> {
 public:
  using InputAction = Tolvan::InputMapping::InputAction;
  using Axis = Tolvan::InputMapping::Axis;
  enum class Type : uint8_t { XBOX = 0, PS4 = 1 };

  std::array<std::optional<std::map<InputAction, int>>, 8> _padButtonsMap;
  std::map<InputAction, int> _keyButtonsMap;
  std::array<std::optional<std::map<Axis, std::string>>, 8> _axisMap;

  // False, after an error line, when a row names a pad button that does not exist.
  bool InitChecked(const Tolvan::InputMapping::InputMap* inputMap);
  void Init(const Tolvan::InputMapping::InputMap* inputMap) override { InitChecked(inputMap); }
  bool IsButtonDown(InputAction action) override { return IsButtonDown(action, FirstPad()); }
  bool IsButtonDown(InputAction action, int joystickIdx) override;
  bool IsButtonUp(InputAction action) override { return IsButtonUp(action, FirstPad()); }
  bool IsButtonUp(InputAction action, int joystickIdx) override;
  bool IsButtonPressed(InputAction action) override { return IsButtonPressed(action, FirstPad()); }
  bool IsButtonPressed(InputAction action, int joystickIdx) override;
  float GetAxis(Axis axis) override { return GetAxis(axis, FirstPad()); }
  float GetAxis(Axis axis, int joystickIdx) override;
  bool IsInitialized() override { return true; }

  // The lowest joystick index with a pad; -1 when there is none.
  int FirstPad() const;

 private:
  enum class Test { Down, Up, Held };
  bool Query(InputAction action, int joystickIdx, Test test) const;
};
