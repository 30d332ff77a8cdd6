#include "level/GameState.h"

#include "cameras/CameraTravelingSubstate.h"
#include "engine/data/Reflector.h"
#include "framework/core/NonPersistentSingleton.h"
#include "level/BlorinsInGameManager.h"
#include "level/FastForwardHandler.h"
#include "level/GameSession.h"
#include "level/GameSubstates.h"
#include "level/LevelCommon.h"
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
  // No seed item kind exists yet: a level holds no seeds to collect.
  NonPersistentSingleton<GameSession>::Get()->numTotalSeeds = 0;
  propDefsCollected.clear();
  GameSubstates* substates = gameSubstates();
  if (!substates) return;
  substates->Init();
  // The intro's end starts play.
  if (auto* intro = substates->GetComponentInChildren<CameraTravelingSubstate>(true)) substates->ChangeState(intro);
}

LevelCommon* GameState::levelCommon() { return _levelCommon.GetInParent(this); }
BlorinsInGameManager* GameState::blorinsInGameManager() { return _blorinsInGameManager.Get(this); }
VirusInGameManager* GameState::virusInGameManager() { return _virusInGameManager.Get(this); }
GameSubstates* GameState::gameSubstates() { return _gameSubstates.Get(this); }

}  // namespace Tolvan::Blorins::BlorinsWorld
