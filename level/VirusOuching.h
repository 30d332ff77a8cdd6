#pragma once
#include "creatures/Ouching.h"

namespace Tolvan::Blorins::BlorinsWorld {

// The virus's ouching slot: its stun duration is the length of the stun an ouch gives a virus.
// Should it ever be current, the virus can neither eat nor be stunned meanwhile.
class VirusOuching : public Ouching {
  ENGINE_TYPE(VirusOuching, Ouching)

  void stunt(float) override {}
  void gameFinished(bool win) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
