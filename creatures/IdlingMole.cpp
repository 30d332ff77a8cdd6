#include "creatures/IdlingMole.h"

#include "creatures/CharacterStates.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(IdlingMole)

void IdlingMole::enterPipe() {
  if (characterStates) characterStates->setState(characterStates->enteringTube.get());
}

}  // namespace Tolvan::Blorins::BlorinsWorld
