#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/core/CompGetter.h"
#include "level/LevelCommon.h"
#include "traps/base/MsgEvt.h"
#include "traps/base/Trap.h"
#include "traps/controls/DeviceConnection.h"
#include "traps/controls/PlayerControl.h"

namespace engine {
class Reflector;
}

class PlayerColors;

namespace Tolvan::Blorins::BlorinsWorld {

// The level's control registry. At level start it groups the enabled traps of the scene by
// control id into one control each, in id order with the gaps closed; the players then take the
// controls. While the level plays it routes each control-event record, by its controlIndex, to the
// taken control at that index.
class LevelControls : public engine::Behaviour {
  ENGINE_TYPE(LevelControls, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  // Builds the controls; runs before the level's game state is built.
  virtual void Init();
  // No control receives records any more.
  virtual void EndLevel();

  void CreateControls();
  // Hands up to qty controls that no player holds yet to the player, in list order.
  void TakeControls(DeviceConnection& deviceConnection, int qty);

  void OnTapChanged(const MsgEvtTapChanged& data);
  void OnWheelSpun(const MsgEvtWheelSpun& data);
  void OnSpringManipulated(const MsgEvtSpringManipulated& data);
  void OnAccelerometerMoved(const MsgEvtAccelGyroChanged& data);
  void OnAccelerometerTurned(const MsgEvtAccelGyroTurned& data);
  void OnAccelerometerAngularVelocityChanged(const MsgEvtAccelGyroAngularVelocityChanged& data);
  void OnSwipeMoved(const MsgEvtSwipeMoved& data);
  void OnGyroToggleChanged(const MsgEvtGyroToggleChanged& data);
  void Pause() {}
  // The level's player colours; none when the registry is not under a level's common services
  // or the session's world has none.
  PlayerColors* GetPlayerColors();

  // The controls in ascending control-id order; a control's position here is its index.
  std::vector<engine::Ref<PlayerControl>> playerControls;
  bool makePair = false;

 protected:
  // False once a finishing substate is current; then only swipe and tilt-toggle records pass.
  virtual bool MustProcessInput();

  // The controls handed to players, by index; records are routed through it.
  std::map<int32_t, engine::Ref<PlayerControl>> playerControlsMap;
  // Every trap found at set-up.
  std::vector<engine::Ref<Trap>> traps;
  // The level's common services, looked up in the parents once.
  Tolvan::CompGetter<LevelCommon> _levelCommon;

 private:
  // Moves each filled slot into the first empty one before it and drops the empty tail.
  void CleanPlayerControls();
  // The control takes the player's materials (entry playerIndex + 1) and colours its traps.
  void SetTrapColors(const DeviceConnection& deviceConnection, PlayerControl& control);
  // The taken control at the record's index, or none.
  PlayerControl* ControlFor(const MsgEvt& data) const;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
