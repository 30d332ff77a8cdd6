#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "traps/blocks/MovableBlockVelocity.h"

namespace engine {
class BoxCollider;
}

namespace Tolvan::Blorins::BlorinsWorld {

class CharacterCountingCollision;

// A ball that rolls between its targets along x or z: it travels as a velocity block and turns
// its sphere by the distance covered, so that it rolls without sliding. The bottom collider that
// holds it at rest is off while it rolls.
class MovableBallVelocity : public MovableBlockVelocity {
  ENGINE_TYPE(MovableBallVelocity, MovableBlockVelocity)

  enum class Axis : int32_t { X = 0, Z = 1 };
  static constexpr float DIAMETER_SPHERE = 3.0f;

  static void Reflect(engine::Reflector& r);

  // Which end the ball is at or heading for, as the tilt toggle's starting side: along z, 0 for
  // the target with the smaller z; along x, 0 for the target with the larger x (the closed one on
  // a tie either way), 1 for the other.
  int GetCurrentTargetAsInt() const;

  // Counts the creatures on the ball.
  engine::Ref<CharacterCountingCollision> countingCollision;
  Axis axis = Axis::X;
  engine::Ref<engine::Transform> sphereTransform;
  engine::Ref<engine::BoxCollider> bottomCollider;
  // The sphere's coordinate along the axis at the last roll.
  float previousPosition = 0.0f;
  // Degrees about the rolling axis at the last roll.
  float storedRotation = 0.0f;

 protected:
  void Awake() override;
  void OnStartMove() override;
  void OnStopMove() override;
  void HandleMovement(const engine::Vector3& directionVector) override;

 private:
  float AlongAxis(const engine::Vector3& position) const { return axis == Axis::Z ? position.z : position.x; }
};

}  // namespace Tolvan::Blorins::BlorinsWorld
