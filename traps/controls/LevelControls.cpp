#include "traps/controls/LevelControls.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "level/FinishingGameSubstate.h"
#include "level/GameState.h"
#include "level/GameSubstates.h"
#include "level/LevelCommon.h"
#include "traps/base/PlayerColors.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(LevelControls)

namespace {

const char* WidgetTypeName(WidgetType type) {
  switch (type) {
    case WidgetType::Unassigned: return "Unassigned";
    case WidgetType::Slide: return "Slide";
    case WidgetType::Tap: return "Tap";
    case WidgetType::Spin: return "Spin";
    case WidgetType::Gyroscope: return "Gyroscope";
    case WidgetType::AccelBall: return "AccelBall";
    case WidgetType::AccelHorizon: return "AccelHorizon";
    case WidgetType::SwipeDirection: return "SwipeDirection";
    case WidgetType::GyroToggle: return "GyroToggle";
  }
  return "";
}

// The control class that drives traps of a widget kind; none for Unassigned and unknown kinds.
PlayerControl* AddControlFor(engine::SceneObject* object, WidgetType type) {
  switch (type) {
    case WidgetType::Slide: return object->AddComponent<SlideControl>();
    case WidgetType::Tap: return object->AddComponent<TapControl>();
    case WidgetType::Spin: return object->AddComponent<SpinControl>();
    case WidgetType::Gyroscope: return object->AddComponent<AccelerometerControl>();
    case WidgetType::AccelBall:
    case WidgetType::AccelHorizon: return object->AddComponent<AccelControl>();
    case WidgetType::SwipeDirection: return object->AddComponent<SwipeControl>();
    case WidgetType::GyroToggle: return object->AddComponent<GyroToggleControl>();
    case WidgetType::Unassigned: break;
  }
  return nullptr;
}

}  // namespace

void LevelControls::Reflect(engine::Reflector& r) { r.Field("makePair", &LevelControls::makePair); }

void LevelControls::Init() {
  // Looked up while the registry's object is active; it is switched off when the level ends.
  _levelCommon.GetInParent(this);
  CreateControls();
}

PlayerColors* LevelControls::GetPlayerColors() {
  LevelCommon* common = _levelCommon.GetInParent(this);
  return common ? common->GetPlayerColors() : nullptr;
}

void LevelControls::EndLevel() { playerControlsMap.clear(); }

void LevelControls::CreateControls() {
  traps.clear();
  for (Trap* trap : sceneObject()->scene()->FindComponents<Trap>(false)) traps.emplace_back(trap);

  int32_t highest = 0;
  for (const auto& trap : traps) highest = std::max(highest, trap->_controlId);
  playerControls.assign(static_cast<size_t>(highest) + 1, nullptr);

  for (const auto& trap : traps) {
    if (!trap->IsTrapEnabled() || trap->_controlId < 0) continue;
    const int32_t id = trap->_controlId;
    auto& slot = playerControls[static_cast<size_t>(id)];
    if (!slot) {
      auto* object = engine::SceneObject::Create("PlayerControl " + std::to_string(id), transform());
      PlayerControl* control = AddControlFor(object, trap->_controlType);
      if (!control) continue;
      control->type = trap->_controlType;
      control->traps.emplace_back(trap);
      slot = control;
    } else if (slot->type != trap->_controlType) {
      engine::Debug::LogWarning("Control Id " + std::to_string(id) + " has already type " +
                                WidgetTypeName(slot->type) + " but new trap " + trap->sceneObject()->name() +
                                " is type " + WidgetTypeName(trap->_controlType));
    } else {
      slot->traps.emplace_back(trap);
    }
  }
  CleanPlayerControls();
}

void LevelControls::CleanPlayerControls() {
  for (size_t i = 0; i < playerControls.size(); ++i) {
    if (playerControls[i]) continue;
    for (size_t j = i + 1; j < playerControls.size(); ++j) {
      if (!playerControls[j]) continue;
      playerControls[i] = playerControls[j];
      playerControls[j] = nullptr;
      break;
    }
  }
  while (!playerControls.empty() && !playerControls.back()) playerControls.pop_back();
}

void LevelControls::TakeControls(DeviceConnection& deviceConnection, int qty) {
  int taken = 0;
  for (size_t index = 0; index < playerControls.size() && taken < qty; ++index) {
    PlayerControl* control = playerControls[index];
    if (!control) continue;
    const bool held = std::any_of(playerControlsMap.begin(), playerControlsMap.end(),
                                  [control](const auto& entry) { return entry.second.get() == control; });
    if (held) continue;
    playerControlsMap[static_cast<int32_t>(index)] = control;
    deviceConnection.roles.push_back({static_cast<int16_t>(index), control->type});
    if (deviceConnection.roles.size() > 2) deviceConnection.roles.erase(deviceConnection.roles.begin());
    SetTrapColors(deviceConnection, *control);
    ++taken;
  }
}

void LevelControls::SetTrapColors(const DeviceConnection& deviceConnection, PlayerControl& control) {
  PlayerColors* colors = GetPlayerColors();
  if (!colors) {
    engine::Debug::LogWarning("[LevelControls::SetTrapColors] the level has no player colours; " +
                              control.sceneObject()->name() + " keeps its scene materials");
    return;
  }
  const int entry = deviceConnection.playerIndex + 1;
  control.trapMaterial = PlayerColors::At(colors->_trapMaterials, entry);
  control.trapLighterMaterial = PlayerColors::At(colors->_trapLighterMaterials, entry);
  control.trapDarkerMaterial = PlayerColors::At(colors->_trapDarkerMaterials, entry);
  control.trapEffectMaterial = PlayerColors::At(colors->_trapEffectMaterials, entry);
  control.SetColors();
}

bool LevelControls::MustProcessInput() {
  // The registry's own common services: asking the level singleton would make one in a scene
  // that has none.
  LevelCommon* common = _levelCommon.GetInParent(this);
  GameState* state = common ? common->gameState() : nullptr;
  const GameSubstates* substates = state ? state->gameSubstates() : nullptr;
  // Once the level has ended, a late tap or tilt must not move a trap.
  return !substates || !substates->IsInState<FinishingGameSubstate>();
}

PlayerControl* LevelControls::ControlFor(const MsgEvt& data) const {
  auto it = playerControlsMap.find(data.controlIndex);
  return it == playerControlsMap.end() ? nullptr : it->second.get();
}

void LevelControls::OnTapChanged(const MsgEvtTapChanged& data) {
  if (!MustProcessInput()) return;
  if (PlayerControl* control = ControlFor(data)) control->OnTapChanged(data);
}

void LevelControls::OnWheelSpun(const MsgEvtWheelSpun& data) {
  if (!MustProcessInput()) return;
  if (PlayerControl* control = ControlFor(data)) control->OnWheelSpun(data);
}

void LevelControls::OnSpringManipulated(const MsgEvtSpringManipulated& data) {
  if (!MustProcessInput()) return;
  if (PlayerControl* control = ControlFor(data)) control->OnSpringManipulated(data);
}

void LevelControls::OnAccelerometerMoved(const MsgEvtAccelGyroChanged& data) {
  if (!MustProcessInput()) return;
  if (PlayerControl* control = ControlFor(data)) control->OnAccelerometerMoved(data);
}

void LevelControls::OnAccelerometerTurned(const MsgEvtAccelGyroTurned& data) {
  if (!MustProcessInput()) return;
  if (PlayerControl* control = ControlFor(data)) control->OnAccelerometerTurned(data);
}

void LevelControls::OnAccelerometerAngularVelocityChanged(const MsgEvtAccelGyroAngularVelocityChanged& data) {
  if (!MustProcessInput()) return;
  if (PlayerControl* control = ControlFor(data)) control->OnAccelerometerAngularVelocityChanged(data);
}

void LevelControls::OnSwipeMoved(const MsgEvtSwipeMoved& data) {
  if (PlayerControl* control = ControlFor(data)) control->OnSwipeMoved(data);
}

void LevelControls::OnGyroToggleChanged(const MsgEvtGyroToggleChanged& data) {
  if (PlayerControl* control = ControlFor(data)) control->OnGyroToggleChanged(data);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
