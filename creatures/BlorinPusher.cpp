#include "creatures/BlorinPusher.h"

#include "creatures/CharacterCountingTrigger.h"
#include "creatures/FlyingNoGravity.h"
#include "engine/data/Reflector.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(BlorinPusher)

void BlorinPusher::Reflect(engine::Reflector& r) {
  r.Field("flyingNoGravity", &BlorinPusher::flyingNoGravity);
  r.Field("characterCountingTrigger", &BlorinPusher::characterCountingTrigger);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
