/*
 * Ties the action table to the engine's data system: Reflect lists the fields by key, and the
 * registered loader is DataAssetReader's Load for this type. The four presets are separate
 * constants that pair a button of each pad kind with a keyboard key. The table's own rows hold
 * button names as strings instead, which InputPad parses when it is initialised.
 */
#include "input/InputMap.h"

#include "engine/data/AssetDatabase.h"
#include "engine/data/Reflector.h"
#include "engine/input/KeyCode.h"
#include "framework/core/DataAssetReader.h"

namespace Tolvan::InputMapping {

ENGINE_REGISTER_LOADER(InputMap, &Tolvan::DataAssetReader::Load<InputMap>)

void InputMap::ActionInput::Reflect(engine::Reflector& r) {
  r.Field("_action", &ActionInput::_action);
  r.Field("xbox", &ActionInput::xbox);
  r.Field("ps4", &ActionInput::ps4);
  r.Field("_keyCode", &ActionInput::_keyCode);
  r.Field("_deviceQuadrant", &ActionInput::_deviceQuadrant);
}

void InputMap::Reflect(engine::Reflector& r) { r.Field("_inputs", &InputMap::_inputs); }

const InputMap::ActionInputPreset InputMap::_presetCross{"CROSS-XBOXA-Space", XBOXPadMapping::Buttons::A,
                                                         DS4PadMapping::Buttons::CROSS, engine::KeyCode::Space};
const InputMap::ActionInputPreset InputMap::_presetSquare{"SQUARE-XBOXX-A", XBOXPadMapping::Buttons::X,
                                                          DS4PadMapping::Buttons::SQUARE, engine::KeyCode::A};
const InputMap::ActionInputPreset InputMap::_presetTriangle{"TRIANGLE-XBOXY-S", XBOXPadMapping::Buttons::Y,
                                                            DS4PadMapping::Buttons::TRIANGLE, engine::KeyCode::S};
const InputMap::ActionInputPreset InputMap::_presetCircle{"CIRCLE-XBOXB-D", XBOXPadMapping::Buttons::B,
                                                          DS4PadMapping::Buttons::CIRCLE, engine::KeyCode::D};
// Copies the four presets above. Constants in one source file are initialised in the order they
// are defined, so this array has to stay below them or it would copy strings not yet constructed.
const std::array<InputMap::ActionInputPreset, 4> InputMap::_presets = {_presetCross, _presetSquare, _presetTriangle,
                                                                       _presetCircle};

}  // namespace Tolvan::InputMapping
