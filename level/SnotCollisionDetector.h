#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Reflector;
class Transform;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class SnotProjectile;

// A detector volume of a projectile; its kinds decide what ends the flight.
class SnotCollisionDetector : public engine::Behaviour {
  ENGINE_TYPE(SnotCollisionDetector, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  // Ends the flight, with the impact effect at impactTrans when it has an object.
  void Explode(engine::Transform* impactTrans);

  engine::Ref<SnotProjectile> snotProjectile;
};

// Kills the creature it touches.
class SnotBlorinDetector : public SnotCollisionDetector {
  ENGINE_TYPE(SnotBlorinDetector, SnotCollisionDetector)

 protected:
  void OnTriggerEnter(engine::Collider* other) override;
};

// Stops at solid moving things other than the shooter; static geometry lets it through.
class SnotObstacleDetector : public SnotCollisionDetector {
  ENGINE_TYPE(SnotObstacleDetector, SnotCollisionDetector)

 protected:
  void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
