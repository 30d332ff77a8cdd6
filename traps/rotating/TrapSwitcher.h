#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "traps/base/Trap.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class CharacterCountingTrigger;

// The flip platform: every shake of the device turns it a further half turn about its local x
// axis, and the creatures standing on it hop up and forward.
class TrapSwitcher : public Trap {
  ENGINE_TYPE(TrapSwitcher, Trap)

  static constexpr float STRENGTH_JUMP_VERT = 3.0f;
  static constexpr float STRENGTH_JUMP_HORZ = 2.0f;

  static void Reflect(engine::Reflector& r);

  void OnAccelerometerAngularVelocityChanged(const MsgEvtAccelGyroAngularVelocityChanged& data) override;

  float currentAngle() const { return _currentAngle; }
  float angleToSet() const { return _angleToSet; }

  bool moving = false;

 protected:
  void Update() override;

 private:
  engine::Ref<CharacterCountingTrigger> characterCounterTrigger;
  engine::Ref<engine::Rigidbody> body;
  // Degrees of one flip.
  float rotationStep = 180.0f;
  // Easing rate of the flip, per second.
  float rotationSpeed = 25.0f;
  float _currentAngle = 0.0f;
  float _angleToSet = 0.0f;
  bool _reportedNoBody = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
