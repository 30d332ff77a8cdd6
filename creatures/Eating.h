#pragma once
#include "creatures/CharacterState.h"
#include "engine/core/Ref.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

// A virus eats a creature: its eat trigger is off meanwhile, and when the eating animation ends it
// walks on, or falls when it has no floor.
class Eating : public CharacterState {
  ENGINE_TYPE(Eating, CharacterState)

  static void Reflect(engine::Reflector& r);

  // Joins the exit of the animator state "Eating", for the virus's life.
  void Init() override;
  void OnStateExit() override;

  void ouch() override {}
  void walk() override;
  void gameFinished(bool win) override;

  // Stored by the machine just before the switch.
  engine::Ref<BlorinInGame> _blorinEaten;
  bool bKill = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The eat trigger's object of the virus, on or off.
  void SetEatTriggerActive(bool active);
};

}  // namespace Tolvan::Blorins::BlorinsWorld
