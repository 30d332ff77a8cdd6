#pragma once
#include "creatures/CharacterState.h"

namespace Tolvan::Blorins::BlorinsWorld {

// The state a virus event puts a virus in; it has no behaviour of its own.
class VirusEventState : public CharacterState {
  ENGINE_TYPE(VirusEventState, CharacterState)
};

}  // namespace Tolvan::Blorins::BlorinsWorld
