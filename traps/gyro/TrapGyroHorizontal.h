#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/CompGetter.h"
#include "traps/base/Trap.h"
#include "traps/gyro/TrapBodyRotator.h"

namespace Tolvan::Blorins::BlorinsWorld {

class WayPoint;

// The platform that the rotary dial turns in steps. It carries the creatures on it exactly along
// the circle it turns them through, and swings its two exit way points around with it, bent
// toward the nearest landing point.
class TrapGyroHorizontal : public Trap {
  ENGINE_TYPE(TrapGyroHorizontal, Trap)

  static void Reflect(engine::Reflector& r);

  // The combined traps' velocity plus this physics step of the circular motion.
  engine::Vector3 velocity(Character* character) override;
  // Effect 0 for a positive step, 1 otherwise, then one step in the record's direction.
  void OnAccelerometerTurned(const MsgEvtAccelGyroTurned& data) override;

  // The platform's rotating body, among its children.
  engine::Rigidbody* body() { return _body.Get(this); }

  engine::Ref<TrapBodyRotator> trapBodyRotator;
  engine::Ref<WayPoint> _frontWayPoint;
  engine::Ref<WayPoint> _backWayPoint;
  // Where a creature can land after leaving the platform.
  std::vector<engine::Ref<engine::Transform>> possibleLandingPoints;
  // Degrees an exit is bent at most.
  float maxWayPointRotation = 0.0f;
  // Degrees: a landing point further off an exit's direction is ignored.
  float maxSeekWayPointRotation = 0.0f;

 protected:
  void Update() override;

 private:
  // Places the exit along direction, bent toward the best landing point, at its present distance.
  void PlaceExit(WayPoint* exit, const engine::Vector3& direction);

  Tolvan::CompGetter<engine::Rigidbody> _body;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
