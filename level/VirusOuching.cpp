/*
 * Switches a virus's eat trigger and stun off while this state is enabled, and passes the end of
 * the level on to the state machine.
 */
#include "level/VirusOuching.h"

#include "creatures/CharacterStates.h"
#include "level/Virus.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VirusOuching)

void VirusOuching::OnEnable() {
  Ouching::OnEnable();
  if (auto* virus = dynamic_cast<Virus*>(character())) {
    virus->SetEatTriggerActive(false);
    virus->SetStunEnabled(false);
  }
}

void VirusOuching::OnDisable() {
  Ouching::OnDisable();
  if (auto* virus = dynamic_cast<Virus*>(character())) {
    // Both are switched on outright, whatever they were before OnEnable.
    virus->SetEatTriggerActive(true);
    virus->SetStunEnabled(true);
  }
}

void VirusOuching::gameFinished(bool win) {
  if (characterStates) characterStates->doGameFinished(win);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
