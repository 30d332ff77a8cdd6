#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Collider;
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

// On a trigger volume: an airborne creature entering it has each velocity component scaled by its
// own factor; a creature on its feet is left alone.
class VelocityLimiterTrigger : public engine::Behaviour {
  ENGINE_TYPE(VelocityLimiterTrigger, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  float x = 1.0f;
  float y = 1.0f;
  float z = 1.0f;

 protected:
  void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
