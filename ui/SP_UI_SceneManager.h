#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The three end-of-level button sets. Each end button calls LoadLevel with -1 (previous level), 0
// (retry) or 1 (next level), or LoadHUB (menu).
class SP_UI_SceneManager : public engine::Behaviour {
  ENGINE_TYPE(SP_UI_SceneManager, engine::Behaviour)

  // Shows the last-level set on a win in the world's last level, the win set on another win, the
  // lose set on a loss. The other sets stay as they are.
  void EnableButtons(bool playerWon);
  void DisableButtons();
  void LoadLevel(int indexToAdd);
  void LoadHUB();

  // Whether each set is shown.
  bool youWinButtons = false;
  bool youLoseButtons = false;
  bool lastLevelButtons = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
