#pragma once
#include "engine/core/Ref.h"
#include "framework/core/CompGetter.h"
#include "traps/toggle/TrapToggle.h"

namespace Tolvan::Blorins::BlorinsWorld {

class CharacterCountingBase;
class CharacterCountingTrigger;
class WayPoint;

// A door that closes only while nobody stands in its doorway and switches the way point through
// it: a closed door's way point is inactive for every creature. A door tapped shut with creatures
// inside stays open until the last of them has left, and then closes by itself.
class TrapDoor : public TrapToggle {
  ENGINE_TYPE(TrapDoor, TrapToggle)

  static void Reflect(engine::Reflector& r);

  void OnTapChanged(const MsgEvtTapChanged& data) override;

  // The way point through the doorway.
  engine::Ref<WayPoint> doorWaypoint;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // The blocks' move, then the door way point follows the target.
  void SetTarget(bool closed) override;

 private:
  // Opens at once, or closes once the doorway is empty.
  void DoorMovement(CharacterCountingBase* characterCounter);
  // The creatures in the doorway: the counter on the door or below it.
  CharacterCountingTrigger* characterCountingTrigger() { return _characterCountingTrigger.Get(this); }

  Tolvan::CompGetter<CharacterCountingTrigger> _characterCountingTrigger;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
