#include "tests/traps/TrapKindsWorld.h"

namespace trapkinds {

ENGINE_REGISTER(CreatureTrigger)

}  // namespace trapkinds
