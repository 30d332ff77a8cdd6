#pragma once
#include "traps/toggle/TrapToggle.h"

namespace Tolvan::Blorins::BlorinsWorld {

// A tap-driven bridge with a cool-down: after each toggle a further one is accepted only once
// sleepTime seconds of game time have passed.
class TrapBridge : public TrapToggle {
  ENGINE_TYPE(TrapBridge, TrapToggle)

  static void Reflect(engine::Reflector& r);

  engine::Vector3 velocity(Character* character) override;
  bool CanChangeState() override;
  // One effect, chosen by the first block; it also starts the cool-down of the toggle.
  void LaunchInputEffect() override;
  using Trap::LaunchInputEffect;

  // Seconds of game time between toggles.
  float sleepTime = 0.0f;
  // Game time of the last toggle.
  float lastActivatedTime = 0.0f;

 protected:
  void Awake() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
