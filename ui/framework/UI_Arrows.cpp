/*
 * Passes the state of a scroll view's two arrows on to an animator and two buttons. Awake sets the
 * animation speeds from the configured times, and the owner then reports which sides have more
 * content and supplies the click actions. The animator and the buttons are optional.
 */
#include "ui/framework/UI_Arrows.h"

#include "engine/data/Reflector.h"

void UI_Arrows::Reflect(engine::Reflector& r) {
  r.Field("arrowsAnimator", &UI_Arrows::arrowsAnimator);
  r.Field("showArrowsTime", &UI_Arrows::showArrowsTime);
  r.Field("hideArrowsTime", &UI_Arrows::hideArrowsTime);
  r.Field("leftArrowButton", &UI_Arrows::leftArrowButton);
  r.Field("rightArrowButton", &UI_Arrows::rightArrowButton);
}

void UI_Arrows::Awake() {
  engine::Behaviour::Awake();
  if (!arrowsAnimator) return;
  // The animator wants a rate, so each time is inverted: 2.5 gives 0.4 and 0.7 gives about 1.43.
  // Both times must be above zero.
  arrowsAnimator->SetFloat(ANIM_FLOAT_SPEED, 1.0f / showArrowsTime);
  arrowsAnimator->SetFloat(ANIM_FLOAT_IDLE, 1.0f / hideArrowsTime);
}

void UI_Arrows::SetShowArrowsTime(float value) {
  if (arrowsAnimator) arrowsAnimator->SetFloat(ANIM_FLOAT_SPEED, value);
}

void UI_Arrows::SetHideArrowsTime(float value) {
  if (arrowsAnimator) arrowsAnimator->SetFloat(ANIM_FLOAT_IDLE, value);
}

void UI_Arrows::SetArrowsActive(bool leftArrow, bool rightArrow) {
  if (arrowsAnimator) {
    arrowsAnimator->SetBool(ANIM_BOOL_LEFT, leftArrow);
    arrowsAnimator->SetBool(ANIM_BOOL_RIGHT, rightArrow);
  }
  // The button follows the arrow's visibility, so a hidden arrow cannot be clicked.
  if (leftArrowButton) leftArrowButton->interactable = leftArrow;
  if (rightArrowButton) rightArrowButton->interactable = rightArrow;
}

void UI_Arrows::SetLeftArrowAction(std::function<void()> action) {
  // The action is added under this object as owner; without a button it is discarded.
  if (leftArrowButton) leftArrowButton->onClick.Add(static_cast<const engine::Object*>(this), std::move(action));
}

void UI_Arrows::SetRightArrowAction(std::function<void()> action) {
  if (rightArrowButton) rightArrowButton->onClick.Add(static_cast<const engine::Object*>(this), std::move(action));
}

void UI_Arrows::RestartAnimator() {
  if (arrowsAnimator) arrowsAnimator->Rebind();
}

ENGINE_REGISTER(UI_Arrows)
