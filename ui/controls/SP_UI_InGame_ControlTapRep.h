#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "ui/controls/SP_UI_InGame_ControlTap.h"

namespace Tolvan::Blorins::BlorinsWorld {
class TrapFan;
}

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The tap button of a fan: its icon spins with the rate the player taps at.
class SP_UI_InGame_ControlTapRep : public SP_UI_InGame_ControlTap {
  ENGINE_TYPE(SP_UI_InGame_ControlTapRep, SP_UI_InGame_ControlTap)

 public:
  static void Reflect(engine::Reflector& r);

  static constexpr float UI_ROTATION_MULTIPLIER = 0.5f;

  void Initialise(int initialState) override;

  engine::Ref<engine::Animator> rotateAnimator;
  engine::Ref<TrapFan> fanTrap;

 protected:
  void Update() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
