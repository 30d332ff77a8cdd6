/*
 * Makes unlocking a prop a two-tap action and passes the click on an unlocked prop to the base
 * button. A first tap on a locked prop arms the button through SetButtonOverlay, and a second one
 * before the countdown in Update runs out unlocks it. The save game decides what is locked, while
 * the customize screen holds the number of unlocks left.
 */
#include "ui/hub/SP_UI_Button_Props.h"

#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "progress/GameProgressionSinglePlayer.h"
#include "ui/hub/SP_UI_ScreenCustomizeProps.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

void SP_UI_Button_Props::Reflect(engine::Reflector& r) {
  Tolvan::UI::UI_Button::Reflect(r);
  r.Field("lockImage", &SP_UI_Button_Props::lockImage);
  r.Field("buttonOverlayAnimator", &SP_UI_Button_Props::buttonOverlayAnimator);
  r.Field("showTime", &SP_UI_Button_Props::showTime);
  r.Field("propDef", &SP_UI_Button_Props::propDef);
}

void SP_UI_Button_Props::Awake() {
  Tolvan::UI::UI_Button::Awake();
  if (!screenCustomizeProps) screenCustomizeProps = GetComponentInParent<SP_UI_ScreenCustomizeProps>(true);
}

void SP_UI_Button_Props::SetPropDef(PropDef* prop) {
  propDef = prop;
  if (prop) SetContentIcon(prop->icon.get());
  SetLockImage();
}

void SP_UI_Button_Props::SetLockImage() {
  GameProgressionSinglePlayer* progression = GameProgressionSinglePlayer::Get();
  const bool unlocked = progression && propDef && progression->IsPropUnlockedOnSaveGame(propDef.get());
  if (lockImage) lockImage->SetActive(!unlocked);
}

void SP_UI_Button_Props::SetButtonOverlay(bool active) {
  if (buttonOverlayAnimator && buttonOverlayAnimator->controller())
    buttonOverlayAnimator->SetBool(ANIM_BOOL_ENABLED, active);
  // Arming does not depend on the animator: without one, the flag and the countdown still work.
  clickedOnce = active;
  timeAccumulator = active ? showTime : 0.0f;
}

void SP_UI_Button_Props::OnPointerClick() {
  if (!Interactable()) return;
  GameProgressionSinglePlayer* progression = GameProgressionSinglePlayer::Get();
  // The erase entry has no prop: it is never locked.
  if (!propDef || (progression && progression->IsPropUnlockedOnSaveGame(propDef.get()))) {
    Tolvan::UI::UI_Button::OnPointerClick();
    return;
  }
  if (!screenCustomizeProps || !progression) return;
  // Tested before the armed state, so a button armed earlier cannot unlock once the count is used
  // up.
  if (screenCustomizeProps->unlocksRemaining <= 0) {
    screenCustomizeProps->OnNoUnlocksAvailable();
    return;
  }
  if (!clickedOnce) {
    SetButtonOverlay(true);
    return;
  }
  progression->UnlockProp(propDef.get());
  // Has to follow UnlockProp, because SetLockImage asks the save game again.
  SetLockImage();
  SetButtonOverlay(false);
  TriggerEffectOnce();
  Tolvan::UI::UI_Button::OnPointerClick();
  screenCustomizeProps->OnPropUnlocked();
}

void SP_UI_Button_Props::Update() {
  Tolvan::UI::UI_Button::Update();
  if (!clickedOnce) return;
  // With a showTime of 2, a second tap within about two seconds unlocks; after that the overlay
  // closes and the next tap arms again.
  timeAccumulator -= engine::Time::deltaTime();
  if (timeAccumulator <= 0.0f) SetButtonOverlay(false);
}

ENGINE_REGISTER(SP_UI_Button_Props)

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
