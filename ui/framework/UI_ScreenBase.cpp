/*
 * Fades a menu screen in and out and sets its animators to match. FadeIn and FadeOut run their
 * step directly or through CoDelayed, and each step sets the animators first and then drives the
 * fader. The screen also collects the pop-up panels below it, so it can tell whether a pop-up is
 * showing, and it closes pop-ups when disabled.
 */
#include "ui/framework/UI_ScreenBase.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/data/Reflector.h"
#include "ui/framework/FadeUI.h"
#include "ui/framework/UI_GroupBase.h"
#include "ui/framework/UI_PopupWindowsPanel.h"

namespace Tolvan::UI {

void UI_ScreenBase::Reflect(engine::Reflector& r) {
  r.Field("fadeUI", &UI_ScreenBase::fadeUI);
  r.Field("fadeInDelay", &UI_ScreenBase::fadeInDelay);
  r.Field("fadeOutDelay", &UI_ScreenBase::fadeOutDelay);
  r.Field("animators", &UI_ScreenBase::animators);
}

void UI_ScreenBase::Awake() {
  engine::Behaviour::Awake();
  popupPanels.clear();
  for (UI_PopupWindowsPanel* panel : GetComponentsInChildren<UI_PopupWindowsPanel>(true)) {
    popupPanels.emplace_back(panel);
    // An active panel shows no pop-up by itself, because its own Awake switches its windows and
    // background off.
    panel->sceneObject()->SetActive(true);
  }
}

void UI_ScreenBase::OnEnable() {
  engine::Behaviour::OnEnable();
  // Starts the screen invisible so that the coming fade has something to raise. With a negative
  // delay the alpha is left alone.
  if (fadeUI && fadeInDelay >= 0.0f) fadeUI->SetAlpha(0.0f);
}

void UI_ScreenBase::OnDisable() {
  engine::Behaviour::OnDisable();
  // Reaches every enabled panel with an open pop-up, not just those of this screen.
  UI_PopupWindowsPanel::CloseAllPopupPanels();
}

void UI_ScreenBase::FadeIn() {
  // A delay of 2.5 waits that long, while -1 becomes a wait of 0 and still passes through the
  // routine. Without a fader the delay is ignored and the animators are set at once.
  if (fadeUI && fadeInDelay != 0.0f)
    StartRoutine(CoDelayed(std::max(fadeInDelay, 0.0f), true));
  else
    FadeInStep();
}

void UI_ScreenBase::FadeOut() {
  if (fadeUI && fadeOutDelay != 0.0f)
    StartRoutine(CoDelayed(std::max(fadeOutDelay, 0.0f), false));
  else
    FadeOutStep();
}

engine::Routine UI_ScreenBase::CoDelayed(float delay, bool fadeIn) {
  co_await engine::Wait::Seconds{delay};
  if (fadeIn)
    FadeInStep();
  else
    FadeOutStep();
}

void UI_ScreenBase::SetAnimators(bool enabled) {
  for (auto& a : animators)
    if (a && a->controller()) a->SetBool(ANIM_BOOL_ENABLED, enabled);
}

void UI_ScreenBase::FadeInStep() {
  SetAnimators(true);
  if (!fadeUI) return;
  // The sign of the delay is tested again here because CoDelayed received it already raised to 0.
  if (fadeInDelay >= 0.0f)
    fadeUI->FadeIn(0.0f);
  else
    fadeUI->ForceVisible();
}

void UI_ScreenBase::FadeOutStep() {
  SetAnimators(false);
  if (fadeUI) fadeUI->FadeOut(0.0f);
}

// The group is looked up on first use and kept. The result is null for a screen outside any group,
// so callers have to test it.
UI_GroupBase* UI_ScreenBase::GetScreenGroup() {
  if (!screenGroup) screenGroup = GetComponentInParent<UI_GroupBase>(true);
  return screenGroup.get();
}

bool UI_ScreenBase::IsFading() const { return fadeUI && fadeUI->isFading(); }

bool UI_ScreenBase::IsAnyPopupEnabled() const {
  return std::any_of(popupPanels.begin(), popupPanels.end(), [](const auto& p) { return p && p->IsAnyPopupActive(); });
}

ENGINE_REGISTER(UI_ScreenBase)

}  // namespace Tolvan::UI
