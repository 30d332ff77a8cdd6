#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Reflector;
}  // namespace engine

// The antivirus icon of the heads-up display: it grows when the antivirus is caught and stays
// lit while the stun it gave lasts.
class PowerupsUI : public engine::Behaviour {
  ENGINE_TYPE(PowerupsUI, engine::Behaviour)

  static constexpr const char* ANIM_BOOL_SCALED = "Scaled";
  static constexpr const char* ANIM_BOOL_ACTIVATED = "Activated";

  static void Reflect(engine::Reflector& r);

  PowerupsUI();
  ~PowerupsUI() override;

  void SetScaled(bool scaled);
  void SetActivated(float stunDuration);

  engine::Ref<engine::Animator> powerupIconAnimator;

 private:
  engine::Routine CoSetActivated(float stunDuration);
};
