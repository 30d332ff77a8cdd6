#include "level/ItemSpawnerParasite.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(ItemSpawnerParasite)

}  // namespace Tolvan::Blorins::BlorinsWorld
