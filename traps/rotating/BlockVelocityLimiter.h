#pragma once
#include "engine/core/Behaviour.h"
#include "framework/core/CompGetter.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class Character;
class Trap;

// On the colliders of moving blocks: caps the speed of the creatures that touch them while the
// block moves, and of those that leave it, so that a moving block flings nobody.
class BlockVelocityLimiter : public engine::Behaviour {
  ENGINE_TYPE(BlockVelocityLimiter, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  // True while the trap among the parents is moving.
  bool TrapMoving();
  // Caps the creature's speed when it may be capped.
  void Limit(Character* character);

  // While a creature's contact stays: limited while the trap moves (toggles and rotating blocks).
  void OnCollisionStay(const engine::Collision& collision) override;
  // A creature's contact ended: limited.
  void OnCollisionExit(const engine::Collision& collision) override;

  float maxVelocity = 0.5f;
  // The upward speed a capped creature keeps is none and its downward speed at most this.
  float maxVerticalVelocity = 0.0f;

 private:
  Tolvan::CompGetter<Trap> _trap;
  bool _reportedNegativeVertical = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
