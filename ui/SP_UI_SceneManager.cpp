/*
 * Switches the end-of-level button sets on and off and passes the player's choice on to
 * SP_UI_InGame. EnableButtons and DisableButtons both go through SetShown, which keeps a set's
 * animation and its touch handling in step. Both Load methods hide the sets before the scene
 * change is requested, so they stop taking input first.
 */
#include "ui/SP_UI_SceneManager.h"

#include "engine/data/Reflector.h"
#include "engine/ui/Canvas.h"
#include "level/GameSession.h"
#include "ui/SP_UI_InGame.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_SceneManager)

void SP_UI_SceneManager::Reflect(engine::Reflector& r) {
  r.Field("youWinButtons", &SP_UI_SceneManager::youWinButtons);
  r.Field("youLoseButtons", &SP_UI_SceneManager::youLoseButtons);
  r.Field("lastLevelButtons", &SP_UI_SceneManager::lastLevelButtons);
}

void SP_UI_SceneManager::EnableButtons(bool playerWon) {
  // The session is consulted on a win alone: losing the last level still shows the lose set.
  if (!playerWon)
    SetShown(youLoseButtons.get(), true);
  else if (NonPersistentSingleton<GameSession>::Get()->IslastLevel())
    SetShown(lastLevelButtons.get(), true);
  else
    SetShown(youWinButtons.get(), true);
}

void SP_UI_SceneManager::DisableButtons() {
  SetShown(youWinButtons.get(), false);
  SetShown(youLoseButtons.get(), false);
  SetShown(lastLevelButtons.get(), false);
}

void SP_UI_SceneManager::LoadLevel(int indexToAdd) {
  DisableButtons();
  NonPersistentSingleton<SP_UI_InGame>::Get()->LoadLevel(indexToAdd);
}

void SP_UI_SceneManager::LoadHUB() {
  DisableButtons();
  NonPersistentSingleton<SP_UI_InGame>::Get()->GoToMenu();
}

// Reads the animator's bool, not the canvas group; an unassigned set counts as hidden.
bool SP_UI_SceneManager::IsShown(const engine::Animator* buttonSet) {
  return buttonSet && buttonSet->GetBool(ANIM_BOOL_ENABLED);
}

void SP_UI_SceneManager::SetShown(engine::Animator* buttonSet, bool shown) {
  if (!buttonSet) return;
  buttonSet->SetBool(ANIM_BOOL_ENABLED, shown);
  // The canvas group is optional: without one, the animator bool is all that changes.
  if (auto* group = buttonSet->GetComponent<engine::CanvasGroup>()) {
    group->interactable = shown;
    group->blocksRaycasts = shown;
  }
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
