#include "ui/SP_UI_SceneManager.h"

#include "level/GameSession.h"
#include "ui/SP_UI_InGame.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_SceneManager)

void SP_UI_SceneManager::EnableButtons(bool playerWon) {
  if (!playerWon)
    youLoseButtons = true;
  else if (NonPersistentSingleton<GameSession>::Get()->IslastLevel())
    lastLevelButtons = true;
  else
    youWinButtons = true;
}

void SP_UI_SceneManager::DisableButtons() {
  youWinButtons = false;
  youLoseButtons = false;
  lastLevelButtons = false;
}

void SP_UI_SceneManager::LoadLevel(int indexToAdd) {
  DisableButtons();
  NonPersistentSingleton<SP_UI_InGame>::Get()->LoadLevel(indexToAdd);
}

void SP_UI_SceneManager::LoadHUB() {
  DisableButtons();
  NonPersistentSingleton<SP_UI_InGame>::Get()->GoToMenu();
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
