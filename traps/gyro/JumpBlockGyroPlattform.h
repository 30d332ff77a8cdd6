#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class TrapGyroHorizontal;

// The jump zone at a gyro platform's edge: a grounded creature walking out through it jumps to
// the platform's nearest landing point when one is close enough, and otherwise hops on ahead.
class JumpBlockGyroPlattform : public engine::Behaviour {
  ENGINE_TYPE(JumpBlockGyroPlattform, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  void OnTriggerEnter(engine::Collider* other) override;

  // The platform whose landing points the zone uses.
  engine::Ref<TrapGyroHorizontal> acPlatformController;
  // A landing point further than this is not jumped to.
  float minDistance = 0.0f;
  // Seconds.
  float jumpingTime = 1.0f;

 private:
  // Set once a jumping time of zero or less was reported.
  bool _reportedNoJumpTime = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
