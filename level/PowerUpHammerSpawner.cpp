/*
 * Registers the spawner type; its spawn condition stands inline in the header.
 */
#include "level/PowerUpHammerSpawner.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(PowerUpHammerSpawner)

}  // namespace Tolvan::Blorins::BlorinsWorld
