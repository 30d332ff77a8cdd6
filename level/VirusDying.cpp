/*
 * Registers VirusDying with the engine; the death itself is inherited from Dying.
 */
#include "level/VirusDying.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VirusDying)

}  // namespace Tolvan::Blorins::BlorinsWorld
