#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "traps/base/Trap.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class CharacterCountingTrigger;

// A block that each turn of the rotary dial turns a quarter turn about x, so that it alternates
// between lying and standing. Standing up throws the creatures of the jump volumes set for that
// turn direction to their targets.
class TrapRotatingBlock : public Trap {
  ENGINE_TYPE(TrapRotatingBlock, Trap)

  // A jump volume and where it throws its creatures.
  struct TriggerAndTarget {
    static void Reflect(engine::Reflector& r);

    engine::Ref<CharacterCountingTrigger> counterTrigger;
    engine::Ref<engine::Transform> jumpTarget;
    // The turn direction, +1 or -1, for which this volume throws.
    int32_t rotationDirection = 0;
  };

  static void Reflect(engine::Reflector& r);

  void OnAccelerometerTurned(const MsgEvtAccelGyroTurned& data) override;

  // Read by the velocity limiters on the block's colliders.
  bool moving() const { return _moving; }
  bool vertical() const { return _vertical; }
  float currentAngle() const { return _currentAngle; }
  float angleToSet() const { return _angleToSet; }

 protected:
  void Update() override;

 private:
  void HandleBlorinJumping(int32_t direction);
  void SetRotation(float angle);

  engine::Ref<engine::Rigidbody> body;
  std::vector<TriggerAndTarget> triggersAndTargets;
  // Degrees of one turn.
  float rotationStep = 90.0f;
  // Easing rate of the turn, per second.
  float rotationSpeed = 10.0f;
  // Seconds a thrown creature flies.
  float jumpTime = 1.2f;
  bool _vertical = false;
  float _currentAngle = 0.0f;
  float _angleToSet = 0.0f;
  bool _moving = false;
  bool _reportedNoBody = false;
  bool _reportedBadEntry = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
