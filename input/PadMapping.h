#pragma once
#include <array>
#include <map>
#include <optional>
#include <string_view>

namespace Tolvan::InputMapping {

// Pad buttons of the Xbox-style pads and their engine key codes per joystick.
class XBOXPadMapping {
 public:
  enum class Buttons : int32_t { A = 0, B, X, Y, LB, RB, BACK, START, LeftStickClick, RightStickClick };
  static constexpr int kCount = 10;

  static std::array<std::map<Buttons, int>, 8> _buttonsByKeycode;
  // A map per joystick j, every button b mapped to 350 + 20 j + b.
  static void Init();
  static int GetKeyCodeOfButton(Buttons b);
  // 0 (no key) after a warning when the joystick's map lacks the button.
  static int GetKeyCodeOfButton(int joystickIdx, Buttons b);
  static std::string_view Name(Buttons b);
  static std::optional<Buttons> Parse(std::string_view name);
};

// Pad buttons of the DualShock-4-style pads and their engine key codes per joystick.
class DS4PadMapping {
 public:
  enum class Buttons : int32_t {
    SQUARE = 0, CROSS, CIRCLE, TRIANGLE, L1, R1, L2, R2, SHARE, OPTIONS, L3, R3, PS, PadPress, UP, RIGHT, DOWN, LEFT
  };
  static constexpr int kCount = 18;

  static std::array<std::map<Buttons, int>, 8> _buttonsByKeycode;
  static void Init();
  static int GetKeyCodeOfButton(Buttons b);
  // 0 (no key) after an error when the joystick's map lacks the button.
  static int GetKeyCodeOfButton(int joystickIdx, Buttons b);
  static std::string_view Name(Buttons b);
  static std::optional<Buttons> Parse(std::string_view name);
};

}  // namespace Tolvan::InputMapping
