#include "level/LevelCommon.h"

#include "cameras/MainCamera.h"
#include "creatures/PathManager.h"
#include "creatures/PathMapper.h"
#include "engine/core/SceneObject.h"
#include "framework/services/EffectsManager.h"
#include "level/BlorinsLevel.h"
#include "level/GameState.h"
#include "level/GameSubstates.h"
#include "traps/controls/LevelControls.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(LevelCommon)

LevelCommon::LevelCommon() = default;
LevelCommon::~LevelCommon() = default;

BlorinsLevel* LevelCommon::blorinsLevel() { return _blorinsLevel.GetInParent(this); }
GameState* LevelCommon::gameState() { return _gameState.Get(this); }
PathManager* LevelCommon::pathManager() { return _pathManager.Get(this); }
PathMapper* LevelCommon::pathMapper() { return _pathMapper.Get(this); }
LevelControls* LevelCommon::levelControls() { return _levelControls.Get(this); }

void LevelCommon::Init() {
  // Hubs without controls or play state (camera or path rigs) initialise what they have.
  if (LevelControls* controls = levelControls()) controls->Init();
  if (GameState* state = gameState()) state->Init();
}

void LevelCommon::PrepareSceneToFinishLevel() {
  if (LevelControls* controls = levelControls()) controls->sceneObject()->SetActive(false);
  if (BlorinsLevel* level = blorinsLevel()) level->FinishingLevel();
}

void LevelCommon::WiningLevel(BlorinInGame* lastBlorin) {
  if (engine::SceneObject* camera = mainCamera()) EffectsManager::Launch("Confeti_curtain", camera->transform());
  if (BlorinsLevel* level = blorinsLevel()) level->WinningLevel(lastBlorin);
  PrepareSceneToFinishLevel();
}

void LevelCommon::LosingLevel(engine::Transform* lastBlorinTrans) {
  if (BlorinsLevel* level = blorinsLevel()) level->LosingLevel(lastBlorinTrans);
}

void LevelCommon::Pause() {
  if (GameSubstate* current = gameState()->gameSubstates()->currentSubstate.get()) current->TimeFasterEvent(false);
}

PlayerColors* LevelCommon::GetPlayerColors() {
  BlorinsLevel* level = blorinsLevel();
  return level ? level->GetPlayerColors() : nullptr;
}

engine::SceneObject* LevelCommon::mainCamera() {
  if (!_mainCamera) _mainCamera = FindMainCamera();
  return _mainCamera.get();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
