/*
 * Plays the reward's sound and times its button with two routines. OnEnable starts CoShowButton,
 * which turns the button off, waits and turns it on; a tap on closeAllButton starts CoClose, which
 * turns it off again, triggers the sticker's animation, waits and closes the panel. Both steer the
 * button through one flag of its animator.
 */
#include "ui/hub/SP_UI_PopupWindow_StickersReward.h"

#include "engine/data/Reflector.h"
#include "framework/services/AudioManager.h"
#include "framework/services/MainSystem.h"
#include "ui/framework/UI_PopupWindowsPanel.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

void SP_UI_PopupWindow_StickersReward::Reflect(engine::Reflector& r) {
  Tolvan::UI::UI_PopupWindow::Reflect(r);
  r.Field("stickerAnimator", &SP_UI_PopupWindow_StickersReward::stickerAnimator);
  r.Field("buttonAnimator", &SP_UI_PopupWindow_StickersReward::buttonAnimator);
  r.Field("buttonAppearDelay", &SP_UI_PopupWindow_StickersReward::buttonAppearDelay);
  r.Field("screenFadeOutDelay", &SP_UI_PopupWindow_StickersReward::screenFadeOutDelay);
  r.Field("newStickerSfx", &SP_UI_PopupWindow_StickersReward::newStickerSfx);
  r.Field("closeAllButton", &SP_UI_PopupWindow_StickersReward::closeAllButton);
}

void SP_UI_PopupWindow_StickersReward::Awake() {
  Tolvan::UI::UI_PopupWindow::Awake();
  if (closeAllButton) closeAllButton->onClick.Add(this, &SP_UI_PopupWindow_StickersReward::CloseAllPopups);
}

void SP_UI_PopupWindow_StickersReward::OnEnable() {
  Tolvan::UI::UI_PopupWindow::OnEnable();
  // Without an audio manager or a clip the pop-up opens silently.
  if (AudioManager* audio = MainSystem::audioManager(); audio && newStickerSfx)
    audio->PlayMusic(newStickerSfx.get(), 0.0f, false, 0.0f, false);
  StartRoutine(CoShowButton());
}

void SP_UI_PopupWindow_StickersReward::SetButtonActive(bool active) {
  if (buttonAnimator && buttonAnimator->controller()) buttonAnimator->SetBool(ANIM_BOOL_ENABLED, active);
}

engine::Routine SP_UI_PopupWindow_StickersReward::CoShowButton() {
  SetButtonActive(false);
  // With the default of 3, the button comes up three seconds after the pop-up opens.
  co_await engine::Wait::Seconds{buttonAppearDelay};
  SetButtonActive(true);
}

void SP_UI_PopupWindow_StickersReward::CloseAllPopups() { StartRoutine(CoClose()); }

engine::Routine SP_UI_PopupWindow_StickersReward::CoClose() {
  SetButtonActive(false);
  if (stickerAnimator && stickerAnimator->controller()) stickerAnimator->SetTrigger(ANIM_TRIGGER_TRIGGER);
  // Leaves the sticker's animation time to play; closing the panel straight away would cut it
  // short.
  co_await engine::Wait::Seconds{screenFadeOutDelay};
  SetPopupWindowAnimation(false);
  if (popupWindowsPanel) popupWindowsPanel->ClosePopupPanel();
}

ENGINE_REGISTER(SP_UI_PopupWindow_StickersReward)

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
