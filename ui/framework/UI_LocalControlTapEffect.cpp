/*
 * Awake fetches the animator from this object, Start subscribes to the assigned handler, and the
 * two callbacks then set and clear the animator's bool.
 */
#include "ui/framework/UI_LocalControlTapEffect.h"

#include "engine/animation/Animator.h"
#include "engine/data/Reflector.h"
#include "ui/framework/UI_ButtonHandler.h"

void UI_LocalControlTapEffect::Reflect(engine::Reflector& r) {
  r.Field("buttonHandler", &UI_LocalControlTapEffect::buttonHandler);
}

void UI_LocalControlTapEffect::Awake() {
  engine::Behaviour::Awake();
  buttonAnimator = GetComponent<engine::Animator>();
}

void UI_LocalControlTapEffect::Start() {
  engine::Behaviour::Start();
  // Without a handler nothing is subscribed and the effect stays idle.
  if (!buttonHandler) return;
  buttonHandler->onPointerDownEvent.Add(this, &UI_LocalControlTapEffect::OnPointerDown);
  // Only down and up are followed, so a pointer that leaves while held does not clear the bool
  // until up arrives.
  buttonHandler->onPointerUpEvent.Add(this, &UI_LocalControlTapEffect::OnPointerUp);
}

void UI_LocalControlTapEffect::OnPointerDown() {
  if (buttonAnimator) buttonAnimator->SetBool(ANIM_BOOL_PRESSED, true);
}

void UI_LocalControlTapEffect::OnPointerUp() {
  if (buttonAnimator) buttonAnimator->SetBool(ANIM_BOOL_PRESSED, false);
}

ENGINE_REGISTER(UI_LocalControlTapEffect)
