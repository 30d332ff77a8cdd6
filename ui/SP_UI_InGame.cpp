/*
 * Connects a level's life to its UI. Static level events arrive here and are handed to the parts
 * one after the other, while button choices travel back through this root to the game session and
 * the time scaler. Parts are looked up through getters and skipped when null, so a scene may leave
 * some out. Subscriptions follow enabling and disabling, and a duplicate root that is being
 * destroyed neither subscribes nor prepares the display.
 */
#include "ui/SP_UI_InGame.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "framework/core/TimeScaler.h"
#include "input/InputManager.h"
#include "level/BlorinsLevel.h"
#include "level/GameSession.h"
#include "level/LevelCommon.h"
#include "level/PlayingSubstate.h"
#include "traps/controls/LevelControls.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

ENGINE_REGISTER(SP_UI_InGame)

void SP_UI_InGame::Reflect(engine::Reflector& r) { r.Field("trace", &SP_UI_InGame::trace); }

void SP_UI_InGame::OnEnable() {
  NonPersistentSingleton<SP_UI_InGame>::OnEnable();
  // A second root of the scene is on its way out: the level's steps must reach its parts once.
  if (!_beingDestroyed) Subscribe();
}

void SP_UI_InGame::OnDisable() {
  Unsubscribe();
  NonPersistentSingleton<SP_UI_InGame>::OnDisable();
}

void SP_UI_InGame::OnDestroy() {
  // The events outlive the scene: a root of a finished level is never called again.
  Unsubscribe();
  NonPersistentSingleton<SP_UI_InGame>::OnDestroy();
}

void SP_UI_InGame::Subscribe() {
  // Makes a repeated call harmless: each handler ends up registered once.
  Unsubscribe();
  BlorinsLevel::onLevelLoadedEvent.Add(this, &SP_UI_InGame::OnLevelLoaded);
  PlayingSubstate::onLevelStartedEvent.Add(this, &SP_UI_InGame::OnLevelStarted);
  BlorinsLevel::onLevelPreparedToEndEvent.Add(this, &SP_UI_InGame::OnLevelPreparedToEnd);
  BlorinsLevel::onLevelEndEvent.Add(this, &SP_UI_InGame::OnLevelFinished);
}

void SP_UI_InGame::Unsubscribe() {
  BlorinsLevel::onLevelLoadedEvent.Remove(this, &SP_UI_InGame::OnLevelLoaded);
  PlayingSubstate::onLevelStartedEvent.Remove(this, &SP_UI_InGame::OnLevelStarted);
  BlorinsLevel::onLevelPreparedToEndEvent.Remove(this, &SP_UI_InGame::OnLevelPreparedToEnd);
  BlorinsLevel::onLevelEndEvent.Remove(this, &SP_UI_InGame::OnLevelFinished);
}

namespace {
// A part the scene left out is skipped.
void SetPartActive(engine::Component* part, bool active) {
  // Switches the whole scene object, so other components on it go on or off with the part.
  if (part) part->sceneObject()->SetActive(active);
}
}  // namespace

void SP_UI_InGame::ClaimInstance() {
  // The base call comes first because the check below needs its outcome: a root that lost the
  // claim must not prepare the display.
  NonPersistentSingleton<SP_UI_InGame>::ClaimInstance();
  if (!_beingDestroyed) Init();
}

void SP_UI_InGame::Init() {
  if (UI_GameState* display = gameState()) display->Init();
}

void SP_UI_InGame::OnLevelLoaded() {
  Trace("OnLevelLoaded");
  TakeControls();
  // Activation precedes the calls below, so parts switched off at the end of an earlier level are
  // active again when they get their step.
  HandleInitialActivations();
  if (SP_UI_TrapControls* panel = controls()) panel->OnLevelLoaded();
  // This calls back into the root: the buttons' TogglePause(false) reaches OnGamePause, which
  // resumes time and tells the trap controls panel. Hence that panel gets its own level-loaded
  // step before.
  if (SP_UI_GameButtons* gameButtons = buttons()) gameButtons->OnLevelLoaded();
  // The scene manager's object is active from the load on, but its buttons stay disabled until
  // OnLevelFinished.
  if (SP_UI_SceneManager* manager = sceneManager()) manager->DisableButtons();
  if (SP_UI_TouchScreen* touch = touchScreen()) touch->OnLevelLoaded();
  if (UI_GameState* display = gameState()) display->OnLevelLoaded();
  if (UI_GameTime* time = gameTime()) time->OnLevelLoaded();
  if (SP_UI_GameTutorials* cards = tutorials()) cards->OnLevelLoaded();
  if (SP_UI_Messages* hints = messages()) hints->HandleShowMessage();
}

void SP_UI_InGame::OnLevelStarted() {
  Trace("OnLevelStarted");
  // Enables the restart button, which the level-loaded step had disabled.
  if (SP_UI_GameButtons* gameButtons = buttons()) gameButtons->OnLevelStarted();
  if (SP_UI_TouchScreen* touch = touchScreen()) touch->OnLevelStarted();
  if (UI_GameTime* time = gameTime()) time->OnLevelStarted();
  if (UI_GameState* display = gameState()) display->OnLevelStarted();
}

// Runs on the level event and again from LoadLevel, so one level can pass here twice. Any step
// added must bear being repeated.
void SP_UI_InGame::OnLevelPreparedToEnd() {
  Trace("OnLevelPreparedToEnd");
  // Nothing in this class turns input back on.
  if (InputMapping::InputManager* input = InputMapping::InputManager::instance.get()) input->EnableInput(false);
  // The ending plays at normal speed even when the game was paused.
  NonPersistentSingleton<TimeScaler>::Get()->Resume();
  if (SP_UI_TrapControls* panel = controls()) panel->OnLevelPreparedToEnd();
  if (SP_UI_GameButtons* gameButtons = buttons()) gameButtons->SetAnimationActive(false);
  if (SP_UI_TouchScreen* touch = touchScreen()) touch->OnLevelPreparedToEnd();
  if (UI_GameState* display = gameState()) display->OnLevelPreparedToEnd();
}

void SP_UI_InGame::OnLevelFinished(bool playerWon) {
  Trace("OnLevelFinished", playerWon ? " won" : " lost");
  if (UI_GameTime* time = gameTime()) {
    // The timer gets its final step while its object is still active, and is hidden afterwards.
    time->OnLevelFinished();
    SetPartActive(time, false);
  }
  if (SP_UI_SceneManager* manager = sceneManager()) manager->EnableButtons(playerWon);
  // Exactly one result screen is switched on: for a loss, youWin goes off and youLose on, and the
  // scene manager has received false for its buttons.
  SetPartActive(youWin(), playerWon);
  SetPartActive(youLose(), !playerWon);
  SetPartActive(gameState(), false);
}

void SP_UI_InGame::LoadLevel(int indexToAdd) {
  // A retry can come in the middle of play, where no end event has prepared the level, so the
  // closing steps are run here before the session starts anything.
  OnLevelPreparedToEnd();
  GameSession* session = NonPersistentSingleton<GameSession>::Get();
  switch (indexToAdd) {
    case -1:
      session->StartPrevious();
      break;
    case 0:
      session->StartGame(true, false);
      break;
    case 1:
      session->StartNext();
      break;
    default:
      engine::Debug::LogWarning("[SP_UI_InGame::LoadLevel] " + std::to_string(indexToAdd) +
                                " is not -1, 0 or 1. No level is loaded");
      break;
  }
  // Prevents a second choice on the end buttons once one has been taken.
  if (SP_UI_SceneManager* manager = sceneManager()) manager->DisableButtons();
  if (LoseUI* lose = youLose()) lose->FadeOut();
}

void SP_UI_InGame::LoadHUB() { GoToMenu(); }

void SP_UI_InGame::GoToMenu() { NonPersistentSingleton<GameSession>::Get()->GoToMenu(); }

// Also called with false at level load, without a pause before it, so the resume path must work on
// a game that is already running.
void SP_UI_InGame::OnGamePause(bool paused) {
  TimeScaler* scaler = NonPersistentSingleton<TimeScaler>::Get();
  if (paused)
    scaler->Pause();
  else
    scaler->Resume();
  if (SP_UI_TrapControls* panel = controls()) panel->OnPause(paused);
  SetPartActive(pauseScreen(), paused);
}

// Separate from OnGamePause: it leaves the time scale alone and speaks to the win screen only.
void SP_UI_InGame::OnPause() {
  if (SP_UI_Score* win = youWin()) win->Pause();
}

void SP_UI_InGame::TakeControls() {
  // Without this, a second level-loaded step would add four more connections to the old ones.
  deviceConnections.clear();
  BlorinsLevel* level = NonPersistentSingleton<BlorinsLevel>::Get();
  LevelCommon* common = level->levelCommon();
  LevelControls* controls = common ? common->levelControls() : nullptr;
  for (int player = 0; player < kNumLocalPlayers; ++player) {
    // The reference holds for this turn of the loop; the next emplace_back may reallocate the
    // vector and move its elements.
    DeviceConnection& connection = deviceConnections.emplace_back();
    connection.playerIndex = player;
    // Without level controls the four connections still exist, with player indexes 0 to 3, but
    // none has taken a control.
    if (controls) controls->TakeControls(connection, 1);
  }
}

// Sets the state for play and undoes what OnLevelFinished left behind: the display and timer
// return, while the pause and both result screens are hidden.
void SP_UI_InGame::HandleInitialActivations() {
  SetPartActive(controls(), true);
  SetPartActive(buttons(), true);
  SetPartActive(sceneManager(), true);
  SetPartActive(touchScreen(), true);
  SetPartActive(gameState(), true);
  SetPartActive(gameTime(), true);
  SetPartActive(pauseScreen(), false);
  SetPartActive(tutorials(), true);
  SetPartActive(messages(), true);
  SetPartActive(youWin(), false);
  SetPartActive(youLose(), false);
}

// These getters can return null, so test each result before use, as the handlers above do.
SP_UI_TrapControls* SP_UI_InGame::controls() { return _controls.Get(this); }
SP_UI_GameButtons* SP_UI_InGame::buttons() { return _buttons.Get(this); }
SP_UI_SceneManager* SP_UI_InGame::sceneManager() { return _sceneManager.Get(this); }
SP_UI_TouchScreen* SP_UI_InGame::touchScreen() { return _touchScreen.Get(this); }
UI_GameState* SP_UI_InGame::gameState() { return _gameState.Get(this); }
UI_GameTime* SP_UI_InGame::gameTime() { return _gameTime.Get(this); }
UI_PauseScreen* SP_UI_InGame::pauseScreen() { return _pauseScreen.Get(this); }
SP_UI_Messages* SP_UI_InGame::messages() { return _messages.Get(this); }
SP_UI_GameTutorials* SP_UI_InGame::tutorials() { return _tutorials.Get(this); }
SP_UI_Score* SP_UI_InGame::youWin() { return _youWin.Get(this); }
LoseUI* SP_UI_InGame::youLose() { return _youLose.Get(this); }
void SP_UI_InGame::Trace(const char* step, const char* detail) const {
  // The text is built only when tracing is on. A won level logs "[SP_UI_InGame::OnLevelFinished]
  // won"; the space comes from the detail string.
  if (trace) engine::Debug::Log(std::string("[SP_UI_InGame::") + step + "]" + detail);
}

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
