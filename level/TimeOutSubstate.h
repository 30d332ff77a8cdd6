#pragma once
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "level/FinishingGameSubstate.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

// The level timer ran out: everybody stops, and after a pause the level goes on to the win or the
// lose substate.
class TimeOutSubstate : public FinishingGameSubstate {
  ENGINE_TYPE(TimeOutSubstate, FinishingGameSubstate)

  static void Reflect(engine::Reflector& r);

  static inline engine::Event<> onTimeOutEvent;

  float _timeBeforeShowGameResult = 3.0f;
  // Set by the end decision just before the switch: the rescued creatures reach the win fraction.
  bool won = false;

 protected:
  void OnEnable() override;

 private:
  engine::Routine CoTimeOut();
  // Asks the character to idle every frame until it does.
  void IdleUntilIdling(Character* character);
};

}  // namespace Tolvan::Blorins::BlorinsWorld
