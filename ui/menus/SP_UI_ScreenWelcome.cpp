/*
 * Leads from the welcome screen to the destination screen, by a click on the start button or by
 * holding it. Update measures the hold while the scene data allows it; a long enough hold sets the
 * progression's unlocked flag, which the level select reads as every level played.
 */
#include "ui/menus/SP_UI_ScreenWelcome.h"

#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "progress/GameProgressionSinglePlayer.h"
#include "ui/framework/UI_MenusBase.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

void SP_UI_ScreenWelcome::Reflect(engine::Reflector& r) {
  Tolvan::UI::UI_ScreenBase::Reflect(r);
  r.Field("startButton", &SP_UI_ScreenWelcome::startButton);
  r.Field("allowUnlockingAll", &SP_UI_ScreenWelcome::allowUnlockingAll);
  r.Field("holdTimeToUnlockAll", &SP_UI_ScreenWelcome::holdTimeToUnlockAll);
  r.Field("timeAccumulator", &SP_UI_ScreenWelcome::timeAccumulator);
  r.Field("logoWithColorsAnimator", &SP_UI_ScreenWelcome::logoWithColorsAnimator);
  r.Field("normalizedTimeToStartAnim", &SP_UI_ScreenWelcome::normalizedTimeToStartAnim);
  r.Field("destinationScreen", &SP_UI_ScreenWelcome::destinationScreen);
}

void SP_UI_ScreenWelcome::Awake() {
  Tolvan::UI::UI_ScreenBase::Awake();
  if (startButton) startButton->SetButtonAction([this] { GoToDestination(); });
}

void SP_UI_ScreenWelcome::OnEnable() {
  Tolvan::UI::UI_ScreenBase::OnEnable();
  if (logoWithColorsAnimator) logoWithColorsAnimator->Play(ANIM_STATE_COLORS_WIN, 0, normalizedTimeToStartAnim);
}

void SP_UI_ScreenWelcome::Update() {
  Tolvan::UI::UI_ScreenBase::Update();
  // HandleUnlockAllPress uses startButton without a check, so the test for it belongs here.
  if (allowUnlockingAll && startButton) HandleUnlockAllPress();
}

void SP_UI_ScreenWelcome::HandleUnlockAllPress() {
  if (!startButton->GetPressing()) {
    // Only an unbroken hold counts: with a limit of 3 seconds, two holds of 2 seconds unlock
    // nothing.
    timeAccumulator = 0.0f;
    return;
  }
  timeAccumulator += engine::Time::deltaTime();
  if (timeAccumulator < holdTimeToUnlockAll) return;
  if (auto* progression = GameProgressionSinglePlayer::Get()) progression->unlocked = true;
  startButton->TriggerEffectOnce();
  // Ends the measuring, or the next frame with the button still down would unlock and switch
  // screens again.
  allowUnlockingAll = false;
  GoToDestination();
}

void SP_UI_ScreenWelcome::GoToDestination() { Tolvan::UI::UI_MenusBase::Get()->SwitchToScreen(destinationScreen.get()); }

ENGINE_REGISTER(SP_UI_ScreenWelcome)

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
