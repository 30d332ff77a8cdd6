/*
 * Registers the idle state whose walk and dance requests do nothing.
 */
#include "level/VirusSnotIdling.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VirusSnotIdling)

}  // namespace Tolvan::Blorins::BlorinsWorld
