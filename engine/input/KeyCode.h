#pragma once

namespace engine {

// The engine's key codes: printable keys are their lower-case character, joystick buttons are
// 330 + b for button b of any joystick and 350 + 20 j + b for button b of joystick j + 1.
namespace KeyCode {
constexpr int None = 0;
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Alpha0 = 48;
constexpr int A = 97;
constexpr int D = 100;
constexpr int J = 106;
constexpr int P = 112;
constexpr int S = 115;
constexpr int UpArrow = 273;
constexpr int DownArrow = 274;
constexpr int RightArrow = 275;
constexpr int LeftArrow = 276;
constexpr int Mouse0 = 323;
constexpr int JoystickButton0 = 330;
constexpr int Joystick1Button0 = 350;
constexpr int kButtonsPerJoystick = 20;
constexpr int kJoysticks = 8;
constexpr int kLast = Joystick1Button0 + kButtonsPerJoystick * kJoysticks - 1;

// Button b of joystick j + 1 (j from 0).
constexpr int JoystickButton(int joystick, int button) {
  return Joystick1Button0 + kButtonsPerJoystick * joystick + button;
}
constexpr int AnyJoystickButton(int button) { return JoystickButton0 + button; }
}  // namespace KeyCode

}  // namespace engine
