/*
 * Passes a stunned mole straight on to the enteringTube state, calling CharacterState's OnEnable
 * and not VirusStunned's.
 */
#include "level/VirusMoleStunned.h"

#include "creatures/CharacterStates.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VirusMoleStunned)

void VirusMoleStunned::OnEnable() {
  CharacterState::OnEnable();
  if (characterStates) characterStates->setState(characterStates->enteringTube.get());
}

}  // namespace Tolvan::Blorins::BlorinsWorld
