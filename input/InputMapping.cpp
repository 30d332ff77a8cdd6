/*
 * Turns an action into its printable name by indexing a table.
 */
#include "input/InputMapping.h"

namespace Tolvan::InputMapping {

// The names must follow the enum's order, since the value is the index: 8 gives "Up". A value
// outside 0 to 25 gives "?".
std::string_view InputActionName(InputAction action) {
  static constexpr std::string_view names[kInputActionCount] = {
      "Accept",    "Back",    "Options", "ResetLevel", "NextLevel", "VirusTestEvent1", "Burundanga",
      "HotSpot",   "Up",      "Down",    "Left",       "Right",     "DebugConsole",    "NetworkDebug",
      "OptionsAlt", "Tap_0",  "Tap_1",   "Slide_0",    "Slide_1",   "Gyro_R",          "Gyro_L",
      "Elastic_R", "Elastic_L", "AllAtOnce", "ShowIndicators", "Pause"};
  const int i = int(action);
  return i >= 0 && i < kInputActionCount ? names[i] : std::string_view("?");
}

}  // namespace Tolvan::InputMapping
