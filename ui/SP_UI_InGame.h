#pragma once
#include <vector>

#include "framework/core/CompGetter.h"
#include "framework/core/NonPersistentSingleton.h"
#include "traps/controls/DeviceConnection.h"
#include "ui/LoseUI.h"
#include "ui/SP_UI_GameButtons.h"
#include "ui/SP_UI_GameTutorials.h"
#include "ui/SP_UI_Messages.h"
#include "ui/SP_UI_SceneManager.h"
#include "ui/SP_UI_Score.h"
#include "ui/SP_UI_TouchScreen.h"
#include "ui/UI_GameState.h"
#include "ui/UI_GameTime.h"
#include "ui/UI_PauseScreen.h"
#include "ui/controls/SP_UI_TrapControls.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The UI root of a level scene. It follows the level's life through the level events and passes
// each step to its parts in a fixed order, and carries out the end buttons' choices through the
// game session. It must be active before the level object wakes, which raises the level-loaded
// event at the end of its wake-up, and it prepares the heads-up display when it is created, before
// the roster's creatures are reported.
class SP_UI_InGame : public NonPersistentSingleton<SP_UI_InGame> {
  ENGINE_TYPE(SP_UI_InGame, NonPersistentSingleton<SP_UI_InGame>)

  static void Reflect(engine::Reflector& r);

  // Handlers of the level events.
  void OnLevelLoaded();
  void OnLevelStarted();
  void OnLevelPreparedToEnd();
  void OnLevelFinished(bool playerWon);

  // -1 the previous level, 0 the same level again (no fly-over, no start button), 1 the next one.
  void LoadLevel(int indexToAdd);
  void LoadHUB();
  void GoToMenu();
  // The in-level pause works through the time scale alone.
  void OnGamePause(bool paused);
  // The win score screen's pause, for buttons bound in scene data.
  void OnPause();
  // Prepares the heads-up display; run when the root is created.
  void Init();

  // Four local players take one control each: player k the control at index k.
  void TakeControls();
  void HandleInitialActivations();

  // Among the root's children, inactive ones included.
  SP_UI_TrapControls* controls();
  SP_UI_GameButtons* buttons();
  SP_UI_SceneManager* sceneManager();
  SP_UI_TouchScreen* touchScreen();
  UI_GameState* gameState();
  UI_GameTime* gameTime();
  UI_PauseScreen* pauseScreen();
  SP_UI_Messages* messages();
  SP_UI_GameTutorials* tutorials();
  SP_UI_Score* youWin();
  LoseUI* youLose();

  // Empty until the level has loaded.
  std::vector<DeviceConnection> deviceConnections;
  // Logs each level event the root receives.
  bool trace = false;

 protected:
  // Registers the scene's root, then Init.
  void ClaimInstance() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static constexpr int kNumLocalPlayers = 4;

  void Subscribe();
  void Unsubscribe();
  void Trace(const char* step, const char* detail = "") const;

  CompGetter<SP_UI_TrapControls> _controls;
  CompGetter<SP_UI_GameButtons> _buttons;
  CompGetter<SP_UI_SceneManager> _sceneManager;
  CompGetter<SP_UI_TouchScreen> _touchScreen;
  CompGetter<UI_GameState> _gameState;
  CompGetter<UI_GameTime> _gameTime;
  CompGetter<UI_PauseScreen> _pauseScreen;
  CompGetter<SP_UI_Messages> _messages;
  CompGetter<SP_UI_GameTutorials> _tutorials;
  CompGetter<SP_UI_Score> _youWin;
  CompGetter<LoseUI> _youLose;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
