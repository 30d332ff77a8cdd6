#pragma once
#include "creatures/CharacterState.h"

namespace Tolvan::Blorins::BlorinsWorld {

// Dancing on an elevator or a danceable platform, carried by it, until an event moves it on.
class Dancing : public CharacterState {
  ENGINE_TYPE(Dancing, CharacterState)

  void dance() override {}
  void walk() override;
  void gameFinished(bool win) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
