/*
 * Registers the snot virus's event state type with the engine.
 */
#include "level/VirusSnotEventState.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VirusSnotEventState)

}  // namespace Tolvan::Blorins::BlorinsWorld
