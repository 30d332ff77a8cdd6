/*
 * Runs the in-level button panel and the switch between play and pause. The UI root calls in at
 * level load and start, and pause requests go back to that root, which holds the time scale and
 * the pause screen. Fast-forward goes the other way, down to the level's current substate, and
 * depends on the pause flag kept here.
 */
#include "ui/SP_UI_GameButtons.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "framework/core/NonPersistentSingleton.h"
#include "level/BlorinsLevel.h"
#include "level/GameState.h"
#include "level/GameSubstate.h"
#include "level/GameSubstates.h"
#include "level/LevelCommon.h"
#include "ui/SP_UI_InGame.h"
#include "ui/SP_UI_SceneManager.h"
#include "ui/framework/UI_Button.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_GameButtons)

void SP_UI_GameButtons::Reflect(engine::Reflector& r) {
  r.Field("panelAnimator", &SP_UI_GameButtons::panelAnimator);
  r.Field("buttonsPanel", &SP_UI_GameButtons::buttonsPanel);
  r.Field("pausePanel", &SP_UI_GameButtons::pausePanel);
  r.Field("pausePanelDebug", &SP_UI_GameButtons::pausePanelDebug);
  r.Field("restartButton", &SP_UI_GameButtons::restartButton);
  r.Field("restartButtonDebug", &SP_UI_GameButtons::restartButtonDebug);
}

void SP_UI_GameButtons::Awake() {
  engine::Behaviour::Awake();
  if (pausePanelDebug) engine::Object::Destroy(pausePanelDebug.get());
  // Only the reference is dropped here; the button object itself is not destroyed by this line.
  restartButtonDebug = nullptr;
}

void SP_UI_GameButtons::OnLevelLoaded() {
  if (buttonsPanel) buttonsPanel->SetActive(true);
  if (pausePanel) pausePanel->SetActive(false);
  if (restartButton) restartButton->SetDisabled();
  SetAnimationActive(true);
  // Ends any pause left over, and through the root also resumes the time scale and hides the pause
  // screen.
  TogglePause(false);
}

void SP_UI_GameButtons::OnLevelStarted() {
  if (restartButton) restartButton->SetEnabled();
  SetAnimationActive(true);
}

void SP_UI_GameButtons::OnLevelPreparedToEnd() { SetAnimationActive(false); }

void SP_UI_GameButtons::SetAnimationActive(bool b) { SP_UI_SceneManager::SetShown(panelAnimator.get(), b); }

void SP_UI_GameButtons::TogglePause(bool paused) {
  // The pause clears double speed from the time scale, and the fast-forward toggle comes back
  // released with the play panel: the request ends too, as the level's own pause ends it.
  if (paused) FastForward(false);
  // Set after the call above, because FastForward returns at once while this flag is true and the
  // speed request would stay on.
  bPaused = paused;
  SP_UI_InGame::Get()->OnGamePause(paused);
  if (buttonsPanel) buttonsPanel->SetActive(!paused);
  if (pausePanel) pausePanel->SetActive(paused);
}

// Walks from the level down to its current substate; if a link is missing, as before a substate
// exists, the request is dropped silently.
void SP_UI_GameButtons::FastForward(bool status) {
  if (bPaused) return;
  BlorinsLevel* level = NonPersistentSingleton<BlorinsLevel>::Get();
  LevelCommon* common = level ? level->levelCommon() : nullptr;
  GameState* state = common ? common->gameState() : nullptr;
  GameSubstates* substates = state ? state->gameSubstates() : nullptr;
  if (GameSubstate* current = substates ? substates->currentSubstate.get() : nullptr) current->TimeFasterEvent(status);
}

void SP_UI_GameButtons::GoToMenu() { SP_UI_InGame::Get()->GoToMenu(); }

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
