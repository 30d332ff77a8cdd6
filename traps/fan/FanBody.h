#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Reflector;
class Rigidbody;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

// A fan's rotor: a free-spinning body that is kicked whenever it turns too slowly and driven harder
// the faster the player taps.
class FanBody : public engine::Behaviour {
  ENGINE_TYPE(FanBody, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  // Continuous torques about the rotor's up axis: a kick below the least spin, then one that
  // grows with the tap frequency.
  void SetVelocity(float frequency);

  engine::Ref<engine::Rigidbody> body;
  // Rad/s; raised once at start by a random amount up to 1, so rotors do not turn in step.
  float minAngularVelocity = 2.0f;
  float scale = 1.0f;
  float maxAngularVelocity = 50.0f;

 protected:
  void Start() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
