#pragma once
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/UI_PopupWindow.h"

namespace engine {
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// A new sticker with its jingle; its button appears after a pause and closes the pop-ups after the
// sticker's animation.
class SP_UI_PopupWindow_StickersReward : public Tolvan::UI::UI_PopupWindow {
  ENGINE_TYPE(SP_UI_PopupWindow_StickersReward, Tolvan::UI::UI_PopupWindow)

 public:
  static constexpr const char* ANIM_TRIGGER_TRIGGER = "Trigger";
  static constexpr const char* ANIM_BOOL_ENABLED = "Enabled";

  static void Reflect(engine::Reflector& r);

  void SetButtonActive(bool active);
  void CloseAllPopups();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine CoShowButton();
  engine::Routine CoClose();

  engine::Ref<engine::Animator> stickerAnimator;
  engine::Ref<engine::Animator> buttonAnimator;
  float buttonAppearDelay = 3.0f;
  float screenFadeOutDelay = 2.0f;
  engine::Ref<engine::AudioClip> newStickerSfx;
  // Scene data: the button that closes the pop-ups.
  engine::Ref<engine::Button> closeAllButton;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
