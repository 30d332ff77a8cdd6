#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Reflector;
class Rigidbody;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

// A wheel under a conveyor belt, spun so that its rim runs at the belt's speed.
class ConveyorWheel : public engine::Behaviour {
  ENGINE_TYPE(ConveyorWheel, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  // Spin about the wheel's own x axis at linearVelocity over the radius, times scale.
  void setVelocity(float linearVelocity);

  engine::Ref<engine::Rigidbody> body;
  // A point on the rim: its distance from the wheel's centre is the radius.
  engine::Ref<engine::Transform> wheelLimit;
  float scale = 1.0f;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
