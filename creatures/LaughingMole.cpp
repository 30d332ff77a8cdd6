#include "creatures/LaughingMole.h"

#include "creatures/CharacterStates.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(LaughingMole)

void LaughingMole::enterPipe() {
  if (characterStates) characterStates->setState(characterStates->enteringTube.get());
}

}  // namespace Tolvan::Blorins::BlorinsWorld
