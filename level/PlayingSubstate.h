#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "level/EndDecision.h"
#include "level/GameSubstate.h"
#include "level/PlayingRules.h"
#include "progress/GameProgressionBlorinsWorld.h"

class Timer;

namespace Tolvan::Blorins::BlorinsWorld {

class Character;
class ItemBase;
class ItemPowerup;
class BlorinsInGameManager;
class LevelConfig;
class TubeStart;

// The substate that is current while the level is played: lets the creatures out of the start
// tubes, counts rescues and deaths, adds the score parts and decides the end of the level.
class PlayingSubstate : public GameSubstate {
  ENGINE_TYPE(PlayingSubstate, GameSubstate)

  using ScoreConfig = GameProgressionBlorinsWorld::ScoreConfig;

  // Raised every frame while the level timer counts: how far the spawn interval has run, 0 to 1.
  static inline engine::Event<float> onSpawnTimerEvent;
  static inline engine::Event<> onLevelStartedEvent;
  static inline engine::Event<BlorinInGame*> onBlorinSpawnedEvent;
  static inline engine::Event<BlorinInGame*> onBlorinDeadEvent;
  static inline engine::Event<BlorinInGame*> onBlorinResurrectedEvent;
  static inline engine::Event<Virus*> onVirusSpawnedEvent;
  static inline engine::Event<Virus*> onVirusDeadEvent;
  static inline engine::Event<int32_t, BlorinInGame*> onBlorinRescuedEvent;
  static inline engine::Event<int32_t> onSeedRescuedEvent;
  static inline engine::Event<Character*, float> onExtraTimeCatchedEvent;
  static inline engine::Event<Character*, Character*> onExtraLifeCatchedEvent;
  static inline engine::Event<> onAntivirusCatchedEvent;
  static inline engine::Event<float> onAntivirusConsumedEvent;

  void Init() override;
  void BlorinOnPreExitEvent(BlorinInGame* blorinOnPreExit) override;
  void BlorinRescuedEvent(BlorinInGame* blorinRescued) override;
  void BlorinDeadEvent(BlorinInGame* blorinDead) override;
  void VirusSpawnedEvent(Virus* virusSpawned) override;
  void VirusDeadEvent(Virus* virusDead) override;
  void TimeFasterEvent(bool how) override;
  void SeedRescuedEvent() override;
  void LoseGameEvent(bool bLoseByVirus) override;

  virtual bool PlayerWon();
  virtual bool CanWinYet();
  bool CanWinWithNBlorins(int32_t n);
  bool AllSeedsCollected();

  // Lets the next creature out of the next start tube.
  void SpawnBlorin();
  void TurnOnNextStartTube();
  // Whether a creature is dead; the extra-life spawner offers its item only then.
  bool canAddExtraLife();
  // The oldest dead creature comes back as a new creature still to come; null when none is dead.
  BlorinInGame* AddExtraLife();
  int32_t GetBlorinsInGame() const { return blorinsInGame; }

  float minBlorinsSpawnDelay = 1.5f;
  bool stopAllSpawning = false;
  int32_t _lastSpawnTube = -1;
  float _spawnTimer = 0.0f;
  int32_t _numTotalBlorins = 0;
  int32_t _numRescuedBlorins = 0;
  int32_t _numDeadBlorins = 0;
  int32_t blorinsInGame = 0;
  int32_t blorinsSpawned = 0;
  int32_t maxBlorins = 0;
  int32_t minBlorins = 0;
  // Sorted by spawn order at initialisation.
  std::vector<engine::Ref<TubeStart>> startTubes;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // The roster, the start tubes and the finishing substates.
  int32_t UnspawnedCount();
  int32_t SpawnedCount();
  int32_t StartTubeCount();
  // A character is still in the tube's mouth.
  bool IsStartTubeFrozen(int32_t tube);
  void TurnStartTube(int32_t tube, bool on);
  // Activates the first creature still to come, places it at the tube and marks it Spawned.
  BlorinInGame* LetOutFirstUnspawned(int32_t tube);
  void ShadeAppearing(BlorinInGame* blorin);
  void MoveToRescued(BlorinInGame* blorin);
  void MoveToDead(BlorinInGame* blorin);
  // Its model's shape and the props the save does not hold yet.
  void CollectRescuedLooks(BlorinInGame* blorin);
  // Whether the creature carried a seed; when it did, the seed flies to the display.
  bool DeliverSeed(BlorinInGame* blorin);
  BlorinInGame* FirstSpawnedBlorin();
  bool IsHeadingToExit(BlorinInGame* blorin);
  void SwitchToTimeOut(bool won);
  void SwitchToLose();
  void SwitchToWin();

  void OnLevelTimeOut();
  // What a caught item does: a seed carried, a power-up's effect.
  void OnItemCatched(ItemBase* item, BlorinInGame* grabber);
  void OnItemConsumed(ItemBase* item);
  void OnPowerUpCatched(ItemPowerup* powerUp, BlorinInGame* grabber);
  void CheckGameFinished();
  void CheckLastBlorinOnPreExit();
  void CheckPerfect();
  void UpdateInPlayCount();
  PlayingRules::InPlay inPlay() const;
  void SetInPlay(const PlayingRules::InPlay& counts);
  void LogState();
  LevelConfig* levelConfig();
  BlorinsInGameManager* roster();
  Timer* levelTimer();
  const ScoreConfig& scoreConfig();
};

}  // namespace Tolvan::Blorins::BlorinsWorld
