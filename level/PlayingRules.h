#pragma once
#include <cstdint>

namespace Tolvan::Blorins::BlorinsWorld {

// What the playing substate decides at each frame and each report, over plain records, so that
// every case can be checked on its own. The substate reads the roster, the tubes and the level
// settings into these records and carries out the result.
class PlayingRules {
 public:
  // The spawn step of one frame.
  struct SpawnClock {
    int32_t tubes = 0;
    // Creatures still to come out of the tubes.
    int32_t unspawned = 0;
    bool levelTimerCounting = false;
    float spawnTimer = 0.0f;
    float deltaTime = 0.0f;
    bool stopAllSpawning = false;
    // The tube that lets the next creature out has a character in its mouth.
    bool nextTubeFrozen = false;
    bool simultaneous = false;
    float spawnTime = 10.0f;
  };

  struct SpawnStep {
    float spawnTimer = 0.0f;
    // Creatures to let out this frame, at most; the burst ends early once nobody is left.
    int32_t burst = 0;
    bool raiseProgress = false;
  };

  // A timer at or above 0 counts down; below 0 the tick is due and happens unless spawning is
  // stopped or the next tube is frozen, which holds it to the first frame that is free.
  static SpawnStep Step(const SpawnClock& clock);

  // How far the spawn interval has run, 0 to 1; an interval of 0 is always complete.
  static float SpawnProgress(float spawnTimer, float spawnTime);

  // The tube after `lastSpawnTube`; a value out of range still names a tube.
  static int32_t NextTube(int32_t lastSpawnTube, int32_t tubes);

  // The creatures in play, the in-play limits and the spawn timer they may cut short.
  struct InPlay {
    int32_t blorinsInGame = 0;
    int32_t blorinsSpawned = 0;
    // 0: no limit.
    int32_t maxBlorins = 0;
    int32_t minBlorins = 0;
    bool stopAllSpawning = false;
    float spawnTimer = 0.0f;
  };

  // A creature came out of a tube.
  static InPlay AfterSpawn(InPlay inPlay);
  // A creature was rescued or died; too few left in play bring the next one after `shortDelay`.
  static InPlay AfterLeave(InPlay inPlay, float shortDelay);

  static bool AllSeedsCollected(int32_t numRescuedSeeds, int32_t numTotalSeeds);
  // Every creature and every seed rescued, in a level whose supply of creatures ends.
  static bool IsPerfect(bool endless, int32_t numRescuedBlorins, int32_t numTotalBlorins, int32_t numRescuedSeeds,
                        int32_t numTotalSeeds);

 private:
  static bool StopAllSpawning(const InPlay& inPlay);
};

}  // namespace Tolvan::Blorins::BlorinsWorld
