#include "level/GameState.h"

#include "cameras/CameraTravelingSubstate.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "framework/core/NonPersistentSingleton.h"
#include "level/BlorinsInGameManager.h"
#include "level/FastForwardHandler.h"
#include "level/GameSession.h"
#include "level/GameSubstates.h"
#include "level/ItemSeed.h"
#include "level/LevelCommon.h"
#include "level/SeedsInGameManager.h"
#include "level/VirusInGameManager.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(GameState)

GameState::GameState() = default;
GameState::~GameState() = default;

void GameState::Reflect(engine::Reflector& r) {
  r.Field("_winSfx", &GameState::_winSfx);
  r.Field("_loseSfx", &GameState::_loseSfx);
  r.Field("_levelTimer", &GameState::_levelTimer);
  r.Field("fastForwardHandler", &GameState::fastForwardHandler);
}

void GameState::Init() {
  if (BlorinsInGameManager* roster = blorinsInGameManager()) roster->Init();
  if (VirusInGameManager* viruses = virusInGameManager()) viruses->Init();
  const engine::Scene* scene = sceneObject()->scene();
  NonPersistentSingleton<GameSession>::Get()->numTotalSeeds =
      scene ? static_cast<int32_t>(scene->FindComponents<ItemSeed>(false).size()) : 0;
  propDefsCollected.clear();
  GameSubstates* substates = gameSubstates();
  if (!substates) return;
  substates->Init();
  // The intro's end starts play.
  if (auto* intro = substates->cameraTravelingSubstate()) substates->ChangeState(intro);
}

LevelCommon* GameState::levelCommon() { return _levelCommon.GetInParent(this); }
BlorinsInGameManager* GameState::blorinsInGameManager() { return _blorinsInGameManager.Get(this); }
VirusInGameManager* GameState::virusInGameManager() { return _virusInGameManager.Get(this); }
SeedsInGameManager* GameState::seedsInGameManager() { return _seedsInGameManager.Get(this); }
GameSubstates* GameState::gameSubstates() { return _gameSubstates.Get(this); }

}  // namespace Tolvan::Blorins::BlorinsWorld
