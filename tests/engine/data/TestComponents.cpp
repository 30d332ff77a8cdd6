/*
 * Registers the test components, so that scene data can name their types.
 */
#include "tests/engine/data/TestComponents.h"

namespace datatest {
ENGINE_REGISTER(Mover)
ENGINE_REGISTER(Tracked)
ENGINE_REGISTER(Marker)
}  // namespace datatest
