#include "level/BlorinsLevel.h"

#include "cameras/CameraConfig.h"
#include "cameras/LevelCamera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "level/BlorinInGame.h"
#include "level/GameSession.h"
#include "level/GameState.h"
#include "level/GameSubstates.h"
#include "level/LevelCommon.h"
#include "level/LevelConfig.h"
#include "level/LevelSpace.h"
#include "level/PlayingSubstate.h"
#include "traps/base/PlayerColors.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(BlorinsLevel)

BlorinsLevel::BlorinsLevel() = default;
BlorinsLevel::~BlorinsLevel() = default;

LevelConfig* BlorinsLevel::levelConfig() { return _levelConfig.Get(this); }
LevelCommon* BlorinsLevel::levelCommon() { return _levelCommon.Get(this); }
CameraConfig* BlorinsLevel::cameraConfig() { return _cameraConfig.Get(this); }
LevelSpace* BlorinsLevel::levelSpace() { return _levelSpace.Get(this); }

PlayingSubstate* BlorinsLevel::playingSubstate() {
  LevelCommon* common = levelCommon();
  GameState* state = common ? common->gameState() : nullptr;
  GameSubstates* substates = state ? state->gameSubstates() : nullptr;
  return substates ? substates->playingSubstate() : nullptr;
}

void BlorinsLevel::ClaimInstance() {
  NonPersistentSingleton<BlorinsLevel>::ClaimInstance();
  if (_beingDestroyed) return;
  // In a loading scene the level is built once every other object has woken: the content root
  // has collected its lists and the listeners of the loaded event are subscribed.
  engine::Scene* scene = sceneObject()->scene();
  if (scene && scene->isAwakening()) {
    engine::SceneManager::sceneLoaded().Add(this, &BlorinsLevel::OnSceneLoaded);
    return;
  }
  InitLevel();
}

void BlorinsLevel::OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode) {
  if (scene != sceneObject()->scene()) return;
  engine::SceneManager::sceneLoaded().Remove(this, &BlorinsLevel::OnSceneLoaded);
  InitLevel();
}

void BlorinsLevel::InitLevel() {
  // A hub made on demand by Get() holds no level to build.
  if (LevelCommon* common = levelCommon()) common->Init();
  onLevelLoadedEvent.Raise();
}

void BlorinsLevel::PrepareSceneToFinishLevel() {
  levelCommon()->PrepareSceneToFinishLevel();
  onLevelPreparedToEndEvent.Raise();
}

void BlorinsLevel::FinishingLevel() {
  if (LevelSpace* space = levelSpace()) space->OnLevelFinishing();
}

LevelCamera* BlorinsLevel::levelCamera() {
  CameraConfig* cameras = cameraConfig();
  return cameras ? cameras->levelCamera() : nullptr;
}

void BlorinsLevel::WinningLevel(BlorinInGame* lastBlorin) {
  if (LevelCamera* camera = levelCamera()) camera->WiningLevel(lastBlorin);
}

void BlorinsLevel::LosingLevel(engine::Transform* lastBlorinTrans) {
  if (LevelCamera* camera = levelCamera()) camera->LosingLevel(lastBlorinTrans);
}

void BlorinsLevel::LevelFinished(bool playerWon) {
  NonPersistentSingleton<GameSession>::Get()->LevelFinished();
  if (LevelCamera* camera = levelCamera()) camera->LevelFinished(playerWon);
  if (playerWon)
    if (LevelSpace* space = levelSpace()) space->sceneObject()->SetActive(false);
  onLevelEndEvent.Raise(playerWon);
}

void BlorinsLevel::Pause() {
  levelCommon()->Pause();
  levelSpace()->OnGamePaused();
  onGamePauseEvent.Raise(true);
}

void BlorinsLevel::Resume() {
  levelSpace()->OnGameResumed();
  onGamePauseEvent.Raise(false);
}

PlayerColors* BlorinsLevel::GetPlayerColors() {
  // Asked while the level is being built: a session is looked for, never made, so that asking
  // changes nothing in the scene.
  GameSession* session = nullptr;
  for (engine::Scene* scene : {sceneObject()->scene(), engine::SceneManager::dontDestroyOnLoadScene()}) {
    const auto found = scene ? scene->FindComponents<GameSession>(true) : std::vector<GameSession*>{};
    if (!found.empty()) {
      session = found.front();
      break;
    }
  }
  WorldServer* world = session ? session->world.get() : nullptr;
  // The world's colours are an asset of any kind; only a colour set serves.
  return world ? dynamic_cast<PlayerColors*>(world->playerColors.get()) : nullptr;
}

}  // namespace Tolvan::Blorins::BlorinsWorld
