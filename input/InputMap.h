#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "input/InputMapping.h"
#include "input/PadMapping.h"

namespace engine {
class Reflector;
}

namespace Tolvan::InputMapping {

// The touch-and-tilt source of an action.
enum class DeviceInput : int32_t { None = 0, UpLeftTap, UpRightTap, DownLeftTap, DownRightTap, RollLeft, RollRight };

// The table of actions and what presses each on every device; a data asset of kind "InputMap".
class InputMap : public engine::Asset {
 public:
  ENGINE_TYPE(InputMap, engine::Asset)
  static void Reflect(engine::Reflector& r);

  struct ActionInput {
    InputAction _action = InputAction::Accept;
    std::string xbox;  // a name of XBOXPadMapping::Buttons
    std::string ps4;   // a name of DS4PadMapping::Buttons
    int _keyCode = 0;
    DeviceInput _deviceQuadrant = DeviceInput::None;
    static void Reflect(engine::Reflector& r);
  };

  struct ActionInputPreset {
    std::string _name;
    XBOXPadMapping::Buttons _xboxButton;
    DS4PadMapping::Buttons _DS4Button;
    int _keyCode;
  };

  std::vector<ActionInput> _inputs;

  static const ActionInputPreset _presetCross;
  static const ActionInputPreset _presetSquare;
  static const ActionInputPreset _presetTriangle;
  static const ActionInputPreset _presetCircle;
  static const std::array<ActionInputPreset, 4> _presets;
};

}  // namespace Tolvan::InputMapping
