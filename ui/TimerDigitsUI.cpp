/*
 * Extends the inherited digit row with AnimateUI, which sets the extra-time trigger on the
 * animator, or does nothing without one.
 */
#include "ui/TimerDigitsUI.h"

#include "engine/animation/Animator.h"
#include "engine/data/Reflector.h"

ENGINE_REGISTER(TimerDigitsUI)

TimerDigitsUI::TimerDigitsUI() = default;
TimerDigitsUI::~TimerDigitsUI() = default;

void TimerDigitsUI::Reflect(engine::Reflector& r) {
  DigitsUI::Reflect(r);
  r.Field("animator", &TimerDigitsUI::animator);
}

void TimerDigitsUI::AnimateUI() {
  if (engine::Animator* a = animator.get()) a->SetTrigger(ANIM_TRIGGER_EXTRA_TIME);
}
