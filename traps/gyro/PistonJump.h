#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Collider;
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

// Makes a creature that touches the piston row hop back onto the row's axis line.
class PistonJump : public engine::Behaviour {
  ENGINE_TYPE(PistonJump, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  // A hop jumpHeight high that lands the creature on the line; anything else is ignored.
  void HandleJump(engine::Collider* collider);

  float jumpHeight = 0.7f;
  // Two points on the row's axis line.
  engine::Ref<engine::Transform> pointA;
  engine::Ref<engine::Transform> pointB;

 private:
  // Set once a hop without a flight time was reported.
  bool _reportedNoHop = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
