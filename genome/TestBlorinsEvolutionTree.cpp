/*
 * Registers the marker behaviour with the engine, without adding any logic.
 */
#include "genome/TestBlorinsEvolutionTree.h"

namespace Tolvan::Blorins {

ENGINE_REGISTER(TestBlorinsEvolutionTree)

}  // namespace Tolvan::Blorins
