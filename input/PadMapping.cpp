/*
 * Translates pad buttons between three forms: the enum value, its text name and the engine key
 * code for a given joystick. The templates hold the logic once, and the two pad classes supply
 * their own enum, name table and maps. Init must run before the per-joystick GetKeyCodeOfButton,
 * which reads the maps it fills; Name, Parse and the overload without a joystick work without it.
 */
#include "input/PadMapping.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/input/KeyCode.h"

namespace Tolvan::InputMapping {

namespace {
// Position in each table is the enum value, so names and enumerators must change together: "X" is
// at 2, like Buttons::X.
constexpr std::string_view kXboxNames[XBOXPadMapping::kCount] = {"A",  "B",    "X",     "Y",  "LB",
                                                                  "RB", "BACK", "START", "LeftStickClick",
                                                                  "RightStickClick"};
constexpr std::string_view kDs4Names[DS4PadMapping::kCount] = {"SQUARE", "CROSS",   "CIRCLE", "TRIANGLE", "L1", "R1",
                                                               "L2",     "R2",      "SHARE",  "OPTIONS",  "L3", "R3",
                                                               "PS",     "PadPress", "UP",    "RIGHT",    "DOWN", "LEFT"};

// N is deduced from the table, so the bound follows its length. A value outside it gives "?",
// which keeps the log lines below usable for a bad button.
template <class B, size_t N>
std::string_view NameOf(B b, const std::string_view (&names)[N]) {
  const int i = int(b);
  return i >= 0 && i < int(N) ? names[i] : std::string_view("?");
}

// Exact, case-sensitive match: "CROSS" gives button 1, "cross" gives nothing.
template <class B, size_t N>
std::optional<B> ParseName(std::string_view name, const std::string_view (&names)[N]) {
  for (size_t i = 0; i < N; ++i)
    if (names[i] == name) return B(i);
  return std::nullopt;
}

// Clears before filling, so Init can be repeated. Joystick 2's button 1 gets 350 + 20 * 2 + 1 =
// 391. Codes are spaced 20 apart per joystick, so N must not exceed 20 or neighbouring joysticks
// would share codes.
template <class B, int N>
void Fill(std::array<std::map<B, int>, 8>& maps) {
  for (int j = 0; j < 8; ++j) {
    maps[size_t(j)].clear();
    for (int b = 0; b < N; ++b) maps[size_t(j)][B(b)] = engine::KeyCode::JoystickButton(j, b);
  }
}

// Null means an index outside 0 to 7, a button not in the map, or maps not yet filled. The pointer
// leads into the static map, and the next Init makes it invalid.
template <class B>
const int* Lookup(const std::array<std::map<B, int>, 8>& maps, int joystickIdx, B b) {
  if (joystickIdx < 0 || joystickIdx >= 8) return nullptr;
  auto& map = maps[size_t(joystickIdx)];
  auto it = map.find(b);
  return it == map.end() ? nullptr : &it->second;
}
}  // namespace

// Keyed by button with the key code as value. Both pad kinds use the same code range, so Xbox X
// and DS4 CIRCLE, each button 2, are both 352 on joystick 0.
std::array<std::map<XBOXPadMapping::Buttons, int>, 8> XBOXPadMapping::_buttonsByKeycode;
std::array<std::map<DS4PadMapping::Buttons, int>, 8> DS4PadMapping::_buttonsByKeycode;

void XBOXPadMapping::Init() { Fill<Buttons, kCount>(_buttonsByKeycode); }
int XBOXPadMapping::GetKeyCodeOfButton(Buttons b) { return engine::KeyCode::AnyJoystickButton(int(b)); }
int XBOXPadMapping::GetKeyCodeOfButton(int joystickIdx, Buttons b) {
  if (const int* code = Lookup(_buttonsByKeycode, joystickIdx, b)) return *code;
  engine::Debug::LogWarning("Joystick " + std::to_string(joystickIdx) + " does not contain " + std::string(Name(b)));
  return engine::KeyCode::None;
}
std::string_view XBOXPadMapping::Name(Buttons b) { return NameOf(b, kXboxNames); }
std::optional<XBOXPadMapping::Buttons> XBOXPadMapping::Parse(std::string_view name) { return ParseName<Buttons>(name, kXboxNames); }

void DS4PadMapping::Init() { Fill<Buttons, kCount>(_buttonsByKeycode); }
int DS4PadMapping::GetKeyCodeOfButton(Buttons b) { return engine::KeyCode::AnyJoystickButton(int(b)); }
int DS4PadMapping::GetKeyCodeOfButton(int joystickIdx, Buttons b) {
  if (const int* code = Lookup(_buttonsByKeycode, joystickIdx, b)) return *code;
  engine::Debug::LogError("Joystick " + std::to_string(joystickIdx) + " does not contain " + std::string(Name(b)));
  return engine::KeyCode::None;
}
std::string_view DS4PadMapping::Name(Buttons b) { return NameOf(b, kDs4Names); }
std::optional<DS4PadMapping::Buttons> DS4PadMapping::Parse(std::string_view name) { return ParseName<Buttons>(name, kDs4Names); }

}  // namespace Tolvan::InputMapping
