#include "level/Virus.h"

#include "engine/core/TypeInfo.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(Virus)

}  // namespace Tolvan::Blorins::BlorinsWorld
