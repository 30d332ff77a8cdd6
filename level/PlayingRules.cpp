#include "level/PlayingRules.h"

namespace Tolvan::Blorins::BlorinsWorld {

PlayingRules::SpawnStep PlayingRules::Step(const SpawnClock& c) {
  SpawnStep step;
  step.spawnTimer = c.spawnTimer;
  if (c.tubes == 0) return step;
  step.raiseProgress = c.levelTimerCounting;
  if (c.unspawned <= 0 || !c.levelTimerCounting) return step;
  if (c.spawnTimer >= 0.0f) {
    step.spawnTimer -= c.deltaTime;
  } else if (!c.stopAllSpawning && !c.nextTubeFrozen) {
    step.burst = c.simultaneous ? c.tubes : 1;
    step.spawnTimer = c.spawnTime;
  }
  return step;
}

float PlayingRules::SpawnProgress(float spawnTimer, float spawnTime) {
  if (spawnTime <= 0.0f) return 1.0f;
  return 1.0f - spawnTimer / spawnTime;
}

int32_t PlayingRules::NextTube(int32_t lastSpawnTube, int32_t tubes) {
  const int32_t next = (lastSpawnTube + 1) % tubes;
  return next < 0 ? next + tubes : next;
}

PlayingRules::InPlay PlayingRules::AfterSpawn(InPlay inPlay) {
  ++inPlay.blorinsInGame;
  ++inPlay.blorinsSpawned;
  inPlay.stopAllSpawning = StopAllSpawning(inPlay);
  return inPlay;
}

PlayingRules::InPlay PlayingRules::AfterLeave(InPlay inPlay, float shortDelay) {
  --inPlay.blorinsInGame;
  inPlay.stopAllSpawning = StopAllSpawning(inPlay);
  if (inPlay.blorinsSpawned >= inPlay.minBlorins && inPlay.blorinsInGame < inPlay.minBlorins) inPlay.spawnTimer = shortDelay;
  return inPlay;
}

bool PlayingRules::StopAllSpawning(const InPlay& inPlay) {
  if (inPlay.maxBlorins <= 0) return inPlay.stopAllSpawning;
  return inPlay.blorinsInGame >= inPlay.maxBlorins;
}

bool PlayingRules::AllSeedsCollected(int32_t numRescuedSeeds, int32_t numTotalSeeds) {
  return numRescuedSeeds >= numTotalSeeds;
}

bool PlayingRules::IsPerfect(bool endless, int32_t numRescuedBlorins, int32_t numTotalBlorins, int32_t numRescuedSeeds,
                             int32_t numTotalSeeds) {
  return !endless && numRescuedBlorins >= numTotalBlorins && AllSeedsCollected(numRescuedSeeds, numTotalSeeds);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
