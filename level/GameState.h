#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "framework/core/CompGetter.h"
#include "framework/core/Timer.h"

namespace engine {
class Asset;
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinsInGameManager;
class FastForwardHandler;
class GameSubstates;
class LevelCommon;
class SeedsInGameManager;
class VirusInGameManager;

// The root of the level's play state, below the level's common services: it builds the level
// (creature and virus rosters, seed count, substates) and holds the level timer.
class GameState : public engine::Behaviour {
  ENGINE_TYPE(GameState, engine::Behaviour)

  // Out of line: the cached lookups need their complete types.
  GameState();
  ~GameState() override;

  static void Reflect(engine::Reflector& r);

  // Builds the roster, counts the seeds, sets up the substates and starts the intro.
  void Init();

  // The common services among this object and its ancestors, looked up once.
  LevelCommon* levelCommon();
  // Among this object and its descendants, inactive ones included.
  BlorinsInGameManager* blorinsInGameManager();
  VirusInGameManager* virusInGameManager();
  SeedsInGameManager* seedsInGameManager();
  GameSubstates* gameSubstates();
  Timer* levelTimer() { return _levelTimer.get(); }

  engine::Ref<engine::AudioClip> _winSfx;
  engine::Ref<engine::AudioClip> _loseSfx;
  engine::Ref<Timer> _levelTimer;
  engine::Ref<FastForwardHandler> fastForwardHandler;
  // Props brought by rescued creatures that the save does not hold as unlocked yet.
  std::vector<engine::Ref<engine::Asset>> propDefsCollected;

 private:
  CompGetter<LevelCommon> _levelCommon;
  CompGetter<BlorinsInGameManager> _blorinsInGameManager;
  CompGetter<VirusInGameManager> _virusInGameManager;
  CompGetter<SeedsInGameManager> _seedsInGameManager;
  CompGetter<GameSubstates> _gameSubstates;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
