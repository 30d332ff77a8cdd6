#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Reflector;
struct Collision;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

// On a solid body: a creature leaving it faster than maxVelocity keeps its direction at that speed.
class VelocityLimiterOnCollisionExit : public engine::Behaviour {
  ENGINE_TYPE(VelocityLimiterOnCollisionExit, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  // Read as 0 when negative.
  float maxVelocity = 0.0f;

 protected:
  void OnCollisionExit(const engine::Collision& collision) override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
