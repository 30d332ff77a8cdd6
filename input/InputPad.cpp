/*
 * Answers action and axis queries from maps built at initialisation. InitChecked goes through the
 * joysticks, sorts each into Xbox or DS4 by its name and resolves the table's rows into key codes;
 * Query then looks an action up in one pad's map and in the keyboard map. Until the first
 * initialisation the maps are empty, so queries give false or 0. A pad connected later has no map
 * until InitChecked runs again.
 */
#include "input/InputPad.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "input/PadMapping.h"

using namespace Tolvan::InputMapping;

bool InputPad::InitChecked(const InputMap* inputMap) {
  const std::vector<std::string> names = engine::Input::GetJoystickNames();
  // The per-joystick key code lookups below read the maps these two calls fill, so they have to
  // come first.
  XBOXPadMapping::Init();
  DS4PadMapping::Init();
  _keyButtonsMap.clear();
  for (auto& pad : _padButtonsMap) pad.reset();
  for (auto& axes : _axisMap) axes.reset();
  static const std::vector<InputMap::ActionInput> none;
  const auto& rows = inputMap ? inputMap->_inputs : none;
  // With two rows for one action, the later row's key replaces the earlier one's.
  for (const auto& row : rows) _keyButtonsMap[row._action] = row._keyCode;
  bool ok = true;
  for (size_t i = 0; i < 8 && i < names.size(); ++i) {
    const std::string& name = names[i];
    // An empty name leaves its slot without a map, and the joysticks after it keep their own
    // index.
    if (name.empty()) continue;
    engine::Debug::Log("Pad '" + name + " (" + std::to_string(i) + ")' detected.");
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // A name with neither word in it, in any letter case, is treated as a DS4 pad.
    const bool xbox = lower.find("gamepad") != std::string::npos || lower.find("xbox") != std::string::npos;
    auto& map = _padButtonsMap[i].emplace();
    for (const auto& row : rows) {
      if (xbox) {
        auto button = XBOXPadMapping::Parse(row.xbox);
        if (!button) {
          engine::Debug::LogError("'" + row.xbox + "' is not a button of XBOXPadMapping.Buttons.");
          // A bad name drops only this row for this pad; the remaining rows are still mapped.
          ok = false;
          continue;
        }
        // Row "X" on joystick 1 parses to button 2, which gives 350 + 20 * 1 + 2 = 372.
        map[row._action] = XBOXPadMapping::GetKeyCodeOfButton(int(i), *button);
      } else {
        auto button = DS4PadMapping::Parse(row.ps4);
        if (!button) {
          engine::Debug::LogError("'" + row.ps4 + "' is not a button of DS4PadMapping.Buttons.");
          ok = false;
          continue;
        }
        map[row._action] = DS4PadMapping::GetKeyCodeOfButton(int(i), *button);
      }
    }
    // The axis names hold no joystick number, so pads of one kind read the same engine axis.
    _axisMap[i] = xbox ? std::map<Axis, std::string>{{Axis::Horizontal, "Horizontal"}, {Axis::Vertical, "Vertical"}}
                       : std::map<Axis, std::string>{{Axis::Horizontal, "HorizontalDS4Pad"},
                                                     {Axis::Vertical, "VerticalDS4Pad"}};
  }
  return ok;
}

int InputPad::FirstPad() const {
  for (int i = 0; i < 8; ++i)
    if (_padButtonsMap[size_t(i)]) return i;
  return -1;
}

// Index -1, which FirstPad gives when there is no pad, skips the pad part and leaves the keyboard
// to answer.
bool InputPad::Query(InputAction action, int joystickIdx, Test test) const {
  auto pressed = [test](int key) {
    return test == Test::Down ? engine::Input::GetKeyDown(key)
           : test == Test::Up ? engine::Input::GetKeyUp(key)
                              : engine::Input::GetKey(key);
  };
  bool pad = false;
  if (joystickIdx >= 0 && joystickIdx < 8 && _padButtonsMap[size_t(joystickIdx)]) {
    const auto& map = *_padButtonsMap[size_t(joystickIdx)];
    // An action without a row presses nothing.
    auto it = map.find(action);
    pad = it != map.end() && it->second != 0 && pressed(it->second);
  }
  auto key = _keyButtonsMap.find(action);
  const bool keyboard = key != _keyButtonsMap.end() && key->second != 0 && pressed(key->second);
  return pad || keyboard;
}

bool InputPad::IsButtonDown(InputAction action, int joystickIdx) { return Query(action, joystickIdx, Test::Down); }
bool InputPad::IsButtonUp(InputAction action, int joystickIdx) { return Query(action, joystickIdx, Test::Up); }
bool InputPad::IsButtonPressed(InputAction action, int joystickIdx) { return Query(action, joystickIdx, Test::Held); }

float InputPad::GetAxis(Axis axis, int joystickIdx) {
  if (joystickIdx < 0 || joystickIdx >= 8 || !_axisMap[size_t(joystickIdx)]) return 0.0f;
  if (axis != Axis::Horizontal && axis != Axis::Vertical) return 0.0f;
  const auto& map = *_axisMap[size_t(joystickIdx)];
  auto it = map.find(axis);
  return it == map.end() ? 0.0f : engine::Input::GetAxis(it->second);
}
