#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "level/FinishingGameSubstate.h"

namespace Tolvan::Blorins::BlorinsWorld {

// The player lost: the creatures lose, the viruses win, and the camera moves to a losing creature.
class LoseGameSubstate : public FinishingGameSubstate {
  ENGINE_TYPE(LoseGameSubstate, FinishingGameSubstate)

 protected:
  void OnEnable() override;

 private:
  engine::Routine CoLoseGame();
  engine::Routine CoLoseCameraTraveling(engine::Ref<Character> character);
};

}  // namespace Tolvan::Blorins::BlorinsWorld
