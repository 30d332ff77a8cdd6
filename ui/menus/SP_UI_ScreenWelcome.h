#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "ui/framework/UI_Button.h"
#include "ui/framework/UI_ScreenBase.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The welcome screen: its start button leads on; held long enough, where the scene data allows it,
// it opens every world and level for the rest of the run.
class SP_UI_ScreenWelcome : public Tolvan::UI::UI_ScreenBase {
  ENGINE_TYPE(SP_UI_ScreenWelcome, Tolvan::UI::UI_ScreenBase)

 public:
  static constexpr const char* ANIM_STATE_COLORS_WIN = "colors_win";

  static void Reflect(engine::Reflector& r);

  void HandleUnlockAllPress();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void GoToDestination();

  engine::Ref<Tolvan::UI::UI_Button> startButton;
  bool allowUnlockingAll = false;
  float holdTimeToUnlockAll = 3.0f;
  float timeAccumulator = 0.0f;
  engine::Ref<engine::Animator> logoWithColorsAnimator;
  float normalizedTimeToStartAnim = 0.5f;
  engine::Ref<Tolvan::UI::UI_ScreenBase> destinationScreen;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
