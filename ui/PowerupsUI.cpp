/*
 * Drives two animator bools of one icon; activation sets the second for the given seconds and then
 * clears both.
 */
#include "ui/PowerupsUI.h"

#include "engine/animation/Animator.h"
#include "engine/data/Reflector.h"

ENGINE_REGISTER(PowerupsUI)

PowerupsUI::PowerupsUI() = default;
PowerupsUI::~PowerupsUI() = default;

void PowerupsUI::Reflect(engine::Reflector& r) { r.Field("powerupIconAnimator", &PowerupsUI::powerupIconAnimator); }

void PowerupsUI::SetScaled(bool scaled) {
  engine::Animator* icon = powerupIconAnimator.get();
  if (!icon) return;
  icon->SetBool(ANIM_BOOL_SCALED, scaled);
  // A change of size in either direction also ends the activated look, so SetActivated has to come
  // after SetScaled.
  icon->SetBool(ANIM_BOOL_ACTIVATED, false);
}

void PowerupsUI::SetActivated(float stunDuration) { StartRoutine(CoSetActivated(stunDuration)); }

engine::Routine PowerupsUI::CoSetActivated(float stunDuration) {
  if (engine::Animator* icon = powerupIconAnimator.get()) icon->SetBool(ANIM_BOOL_ACTIVATED, true);
  co_await engine::Wait::Seconds{stunDuration};
  SetScaled(false);
}
