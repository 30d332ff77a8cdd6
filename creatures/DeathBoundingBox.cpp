/*
 * Registers the marker type with the engine and adds no behaviour.
 */
#include "creatures/DeathBoundingBox.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(DeathBoundingBox)

}  // namespace Tolvan::Blorins::BlorinsWorld
