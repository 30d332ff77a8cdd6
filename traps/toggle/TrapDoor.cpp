#include "traps/toggle/TrapDoor.h"

#include "creatures/CharacterCountingTrigger.h"
#include "creatures/WayPoint.h"
#include "engine/data/Reflector.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TrapDoor)

void TrapDoor::Reflect(engine::Reflector& r) {
  TrapToggle::Reflect(r);
  r.Field("doorWaypoint", &TrapDoor::doorWaypoint);
}

void TrapDoor::Awake() {
  TrapToggle::Awake();
  _type = PlatformType::Door;
}

void TrapDoor::OnEnable() {
  TrapToggle::OnEnable();
  if (CharacterCountingTrigger* trigger = characterCountingTrigger()) {
    trigger->onCharacterCounterEnter.Remove(this, &TrapDoor::DoorMovement);
    trigger->onCharacterCounterExit.Remove(this, &TrapDoor::DoorMovement);
    trigger->onCharacterCounterEnter.Add(this, &TrapDoor::DoorMovement);
    trigger->onCharacterCounterExit.Add(this, &TrapDoor::DoorMovement);
  }
  if (doorWaypoint) doorWaypoint->_active = !closed;
}

void TrapDoor::OnDisable() {
  if (CharacterCountingTrigger* trigger = characterCountingTrigger()) {
    trigger->onCharacterCounterEnter.Remove(this, &TrapDoor::DoorMovement);
    trigger->onCharacterCounterExit.Remove(this, &TrapDoor::DoorMovement);
  }
  TrapToggle::OnDisable();
}

void TrapDoor::OnTapChanged(const MsgEvtTapChanged& data) {
  if (!data.justPressed || !CanChangeState()) return;
  closed = !closed;
  DoorMovement(characterCountingTrigger());
  LaunchInputEffect();
}

void TrapDoor::DoorMovement(CharacterCountingBase* characterCounter) {
  if (!closed)
    SetTarget(false);
  else if (!characterCounter || characterCounter->GetCharactersCount() == 0)
    SetTarget(true);
}

void TrapDoor::SetTarget(bool closed) {
  TrapToggle::SetTarget(closed);
  if (doorWaypoint) doorWaypoint->_active = !closed;
}

}  // namespace Tolvan::Blorins::BlorinsWorld
