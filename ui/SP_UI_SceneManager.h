#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The three end-of-level button sets, each shown while its animator's bool "Enabled" is true. The
// end buttons (SP_UI_EndButton) call LoadLevel with -1 (previous level), 0 (retry) or 1 (next
// level), or LoadHUB (menu).
class SP_UI_SceneManager : public engine::Behaviour {
  ENGINE_TYPE(SP_UI_SceneManager, engine::Behaviour)

  static constexpr const char* ANIM_BOOL_ENABLED = "Enabled";

  static void Reflect(engine::Reflector& r);

  // Shows the last-level set on a win in the world's last level, the win set on another win, the
  // lose set on a loss. The other sets stay as they are.
  void EnableButtons(bool playerWon);
  void DisableButtons();
  void LoadLevel(int indexToAdd);
  void LoadHUB();

  static bool IsShown(const engine::Animator* buttonSet);
  // A hidden set takes no touch, whatever its animation shows: its canvas group lets the pointer
  // through to the level below. The in-level button panel hides the same way.
  static void SetShown(engine::Animator* buttonSet, bool shown);

  engine::Ref<engine::Animator> youWinButtons;
  engine::Ref<engine::Animator> youLoseButtons;
  engine::Ref<engine::Animator> lastLevelButtons;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
