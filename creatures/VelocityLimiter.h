#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Reflector;
struct Collision;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

// On a solid body: a creature able to fly without gravity, and not flying, leaves the body no
// faster than maxVelocity, never moving up and falling at most at maxVerticalVelocity.
class VelocityLimiter : public engine::Behaviour {
  ENGINE_TYPE(VelocityLimiter, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  void LimitVelocity(const engine::Collision& collision);

 protected:
  // Scene data is in place by now: a negative fall allowance is reported once.
  void Awake() override;
  void OnCollisionExit(const engine::Collision& collision) override;

  float maxVelocity = 0.5f;
  // Read as 0 when negative.
  float maxVerticalVelocity = 0.0f;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
