#pragma once
#include "creatures/CharacterState.h"

namespace Tolvan::Blorins::BlorinsWorld {

// The snot virus's event state; it has no behaviour of its own.
class VirusSnotEventState : public CharacterState {
  ENGINE_TYPE(VirusSnotEventState, CharacterState)
};

}  // namespace Tolvan::Blorins::BlorinsWorld
