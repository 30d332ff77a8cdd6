#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Collider;
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

// Hands itself to a creature in no-gravity flight that enters the volume heading within 45
// degrees of its target's forward direction, so that the flight lines up with the line from the
// block to the target.
class LandingBlockHorizontal : public engine::Behaviour {
  ENGINE_TYPE(LandingBlockHorizontal, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  void OnTriggerEnter(engine::Collider* other) override;

  engine::Ref<engine::Transform> target;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
