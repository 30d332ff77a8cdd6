#pragma once
#include "engine/core/Ref.h"
#include "traps/base/Trap.h"

namespace Tolvan::Blorins::BlorinsWorld {

class RotationalController;

// The tilt rotator: the device's attitude, through its tilt detector, steps a body rotator; the
// development keys O and P step it +1 and -1.
class TrapGyroVertical : public Trap {
  ENGINE_TYPE(TrapGyroVertical, Trap)

  static constexpr int kStepUpKey = 'o';
  static constexpr int kStepDownKey = 'p';

  static void Reflect(engine::Reflector& r);

  // Measures the tilt about (0, 1, -1) from (0, -1, -1).
  void OnAccelerometerMoved(const MsgEvtAccelGyroChanged& data) override;

  engine::Ref<RotationalController> rotationalController;

 protected:
  void FixedUpdate() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
