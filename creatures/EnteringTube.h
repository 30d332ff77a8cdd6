#pragma once
#include "creatures/CharacterState.h"

namespace Tolvan::Blorins::BlorinsWorld {

// A player creature going into an exit tube: its exit animation plays, and on the tube's
// disappearing animation the creature shades out. It never leaves this state by itself.
class EnteringTube : public CharacterState {
  ENGINE_TYPE(EnteringTube, CharacterState)

  // The animator entered "DisappearPipe": the exit shading.
  void OnStateEnter() override;

  void stunt(float) override {}
  void ouch() override {}

 protected:
  void OnEnable() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
