/*
 * Registers VirusEventState with the engine; what it does comes from CharacterState.
 */
#include "level/VirusEventState.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VirusEventState)

}  // namespace Tolvan::Blorins::BlorinsWorld
