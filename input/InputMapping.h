/*
 * Shared vocabulary of the input code: the actions, axes and axis states, and the name lookup for
 * actions.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Tolvan::InputMapping {

enum class InputAction : uint8_t {
  Accept = 0, Back, Options, ResetLevel, NextLevel, VirusTestEvent1, Burundanga, HotSpot, Up, Down, Left, Right,
  DebugConsole, NetworkDebug, OptionsAlt, Tap_0, Tap_1, Slide_0, Slide_1, Gyro_R, Gyro_L, Elastic_R, Elastic_L,
  AllAtOnce, ShowIndicators, Pause
};
// Must equal the number of actions, the last being Pause at 25; it sizes the name table and bounds
// its index.
constexpr int kInputActionCount = 26;
std::string_view InputActionName(InputAction action);

enum class Axis : uint8_t { Horizontal = 0, Vertical, Trigger_L, Trigger_R, Horizontal_L, Horizontal_R, Vertical_L, Vertical_R };

enum class AxisState : int32_t { Idle = 0, Positive = 1, Negative = 2 };

}  // namespace Tolvan::InputMapping
