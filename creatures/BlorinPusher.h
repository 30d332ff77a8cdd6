#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class CharacterCountingTrigger;
class FlyingNoGravity;

// A level marker tying a flight state to a counting volume; nothing acts on the pair.
class BlorinPusher : public engine::Behaviour {
  ENGINE_TYPE(BlorinPusher, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  engine::Ref<FlyingNoGravity> flyingNoGravity;
  engine::Ref<CharacterCountingTrigger> characterCountingTrigger;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
