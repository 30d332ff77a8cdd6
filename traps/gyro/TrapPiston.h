#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "traps/base/Trap.h"
#include "traps/gyro/TrapBodyRotator.h"

namespace Tolvan::Blorins::BlorinsWorld {

// The piston row that the rotary dial turns in steps about its axis.
class TrapPiston : public Trap {
  ENGINE_TYPE(TrapPiston, Trap)

  static void Reflect(engine::Reflector& r);

  // The step's effect, then one step in the record's direction.
  void OnAccelerometerTurned(const MsgEvtAccelGyroTurned& data) override;
  // Nothing while the row still turns; otherwise effect 0 when the previous accepted step went
  // positive, effect 1 when it did not.
  void LaunchInputEffect() override;
  using Trap::LaunchInputEffect;

  engine::Ref<engine::Rigidbody> body;
  // Radians per second.
  float maxAngularSpeed = 10.0f;
  engine::Ref<TrapBodyRotator> trapBodyRotator;
  // Its children are the pistons, in row order.
  engine::Ref<engine::Transform> pistonsParent;

 protected:
  // The input effects play at the two ends of the row.
  void Awake() override;

 private:
  // A new anchor half a unit below the piston, turned about world up like it.
  engine::Transform* MakeEffectAnchor(const engine::Transform* piston);
};

}  // namespace Tolvan::Blorins::BlorinsWorld
