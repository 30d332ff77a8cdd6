/*
 * Checks the spawn clock, tube order, in-play limits and perfect score as plain calculations, with
 * no engine or scene. PlayingRules hands back results and the tests carry them on: a run over time
 * writes the returned spawnTimer into its clock before the next 1/30 s step. The clock and the
 * in-play counts are separate values, joined where a test copies a switch across. Repeated float
 * subtraction drifts, so long waits are checked as ranges of frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "level/PlayingRules.h"

namespace {

using Tolvan::Blorins::BlorinsWorld::PlayingRules;
using Clock = PlayingRules::SpawnClock;
using InPlay = PlayingRules::InPlay;

// One frame of the stepped clock.
constexpr float kFrame = 1.0f / 30.0f;

// A level that is played: the level timer counts, one tube, four creatures to come.
Clock Playing() {
  // spawnTimer and spawnTime keep their defaults, which the step cases show to be 0 and 10
  // seconds; the holding switches keep theirs too.
  Clock c;
  c.tubes = 1;
  c.unspawned = 4;
  c.levelTimerCounting = true;
  c.deltaTime = kFrame;
  return c;
}

// Steps the spawn clock until a tick lets creatures out; the frames it took, the ticking one
// included, or -1 when none came within `limit`.
int FramesUntilTick(Clock& c, int limit) {
  // Works on the caller's clock, so a later call goes on where this one stopped. unspawned is not
  // lowered, so ticks here do not run out of creatures. From 0, frame 1 moves the timer to -1/30
  // without a burst and frame 2 ticks, which returns 2.
  for (int frame = 1; frame <= limit; ++frame) {
    const PlayingRules::SpawnStep step = PlayingRules::Step(c);
    c.spawnTimer = step.spawnTimer;
    if (step.burst > 0) return frame;
  }
  return -1;
}

struct StepCase {
  std::string name;
  Clock clock;
  float spawnTimer;
  int burst;
  bool raiseProgress;
};

Clock With(Clock c, float spawnTimer) {
  c.spawnTimer = spawnTimer;
  return c;
}

// Held cases start at -0.5, already due, so a burst of 0 comes from the hold and not from time
// still left. The paused case starts at 3, where a countdown would show as 3 - 1/30. A held tick
// still reports progress; a paused timer or a level without tubes does not.
TEST(PlayingRulesTest, SpawnStepCountsDownThenTicksUnlessHeld) {
  Clock stopped = With(Playing(), -0.5f);
  stopped.stopAllSpawning = true;
  Clock frozen = With(Playing(), -0.5f);
  frozen.nextTubeFrozen = true;
  Clock paused = With(Playing(), 3.0f);
  paused.levelTimerCounting = false;
  Clock nobodyLeft = With(Playing(), -0.5f);
  nobodyLeft.unspawned = 0;
  Clock noTubes = With(Playing(), -0.5f);
  noTubes.tubes = 0;
  Clock simultaneous = With(Playing(), -0.5f);
  simultaneous.tubes = 3;
  simultaneous.simultaneous = true;
  Clock quick = With(Playing(), -0.5f);
  quick.spawnTime = 1.0f;
  const std::vector<StepCase> cases = {
      {"the timer starts at 0 and counts down first", Playing(), -kFrame, 0, true},
      {"counting down", With(Playing(), 3.0f), 3.0f - kFrame, 0, true},
      {"due: one creature and the whole interval", With(Playing(), -kFrame), 10.0f, 1, true},
      {"the interval comes from the level", quick, 1.0f, 1, true},
      {"the in-play maximum holds the due tick", stopped, -0.5f, 0, true},
      {"a frozen next tube holds the due tick", frozen, -0.5f, 0, true},
      {"a paused level timer holds the clock and its event", paused, 3.0f, 0, false},
      {"nobody left to come stops the clock", nobodyLeft, -0.5f, 0, true},
      {"without tubes nothing happens, no event either", noTubes, -0.5f, 0, false},
      {"simultaneous: one creature per tube", simultaneous, 10.0f, 3, true},
  };
  for (const auto& c : cases) {
    const PlayingRules::SpawnStep step = PlayingRules::Step(c.clock);
    EXPECT_FLOAT_EQ(step.spawnTimer, c.spawnTimer) << c.name;
    EXPECT_EQ(step.burst, c.burst) << c.name;
    EXPECT_EQ(step.raiseProgress, c.raiseProgress) << c.name;
  }
}

// Ten seconds are 300 frames, and a tick needs the timer below zero when the frame begins, so it
// falls a frame or two after the 300th; the bounds leave room for rounding.
TEST(PlayingRulesTest, FirstCreatureAtTheSecondStepThenEveryInterval) {
  Clock c = Playing();
  EXPECT_EQ(FramesUntilTick(c, 400), 2);
  // The next one after 10 s: not within 290 frames (9.67 s), within 20 more.
  Clock held = c;
  // Runs on a copy, so these frames are not taken off the wait measured next.
  EXPECT_EQ(FramesUntilTick(held, 290), -1);
  const int interval = FramesUntilTick(c, 400);
  EXPECT_GT(interval, 290);
  EXPECT_LE(interval, 310);
  EXPECT_GE(PlayingRules::SpawnProgress(c.spawnTimer, c.spawnTime), 0.0f);
  EXPECT_LE(PlayingRules::SpawnProgress(c.spawnTimer, c.spawnTime), 1.0f);
}

struct ProgressCase {
  float spawnTimer;
  float spawnTime;
  float progress;
};

// Progress is the share already waited: 5 of 10 s left gives 1 - 5/10 = 0.5. It is not capped, so
// one frame overdue on 1 s gives 1 + 1/30. For an interval of 0 or less it is fixed at 1; 2 of -1
// would otherwise come to 3.
TEST(PlayingRulesTest, SpawnProgressRunsFromZeroToOne) {
  const std::vector<ProgressCase> cases = {
      {10.0f, 10.0f, 0.0f}, {5.0f, 10.0f, 0.5f}, {0.0f, 10.0f, 1.0f}, {-kFrame, 1.0f, 1.0f + kFrame},
      // An interval of 0 lets a creature out at every tick: always a full interval, never NaN.
      {0.0f, 0.0f, 1.0f},   {-kFrame, 0.0f, 1.0f}, {2.0f, -1.0f, 1.0f},
  };
  for (const auto& c : cases) {
    const float progress = PlayingRules::SpawnProgress(c.spawnTimer, c.spawnTime);
    EXPECT_FALSE(std::isnan(progress)) << c.spawnTimer << " of " << c.spawnTime;
    EXPECT_FLOAT_EQ(progress, c.progress) << c.spawnTimer << " of " << c.spawnTime;
  }
}

// The timer swings between -1/30 and 0 here, as one frame counts down and the next ticks and
// restores 0. Four frames meet both values twice. t == t is false only for NaN.
TEST(PlayingRulesTest, ZeroSpawnIntervalReportsAFullInterval) {
  Clock c = Playing();
  c.spawnTime = 0.0f;
  for (int frame = 0; frame < 4; ++frame) {
    const PlayingRules::SpawnStep step = PlayingRules::Step(c);
    c.spawnTimer = step.spawnTimer;
    ASSERT_TRUE(step.raiseProgress);
    const float t = PlayingRules::SpawnProgress(c.spawnTimer, c.spawnTime);
    EXPECT_TRUE(t == t && t <= 1.0f + 1e-6f) << t;
  }
}

struct TubeCase {
  int last;
  int tubes;
  int next;
};

// The results match (last + 1) modulo tubes with a negative remainder raised by tubes: -2 of 3
// gives -1, then 2.
TEST(PlayingRulesTest, TubeIndexOutOfRangeStillNamesATube) {
  const std::vector<TubeCase> cases = {
      {-1, 1, 0}, {0, 1, 0}, {-1, 2, 0}, {0, 2, 1}, {1, 2, 0}, {-1, 3, 0}, {0, 3, 1}, {1, 3, 2}, {2, 3, 0},
      // A public index set out of range still names one of the tubes.
      {-7, 3, 0}, {-4, 3, 0}, {-2, 3, 2}, {5, 3, 0}, {11, 3, 0},
  };
  for (const auto& c : cases) {
    const int next = PlayingRules::NextTube(c.last, c.tubes);
    EXPECT_GE(next, 0) << c.last;
    EXPECT_LT(next, c.tubes) << c.last;
    EXPECT_EQ(next, c.next) << c.last << " of " << c.tubes;
  }
}

TEST(PlayingRulesTest, SimultaneousTickLetsOneOutPerTubeInOrder) {
  Clock c = Playing();
  c.tubes = 3;
  c.simultaneous = true;
  // The playing substate lets out up to a burst while creatures are left, each from the tube
  // after the last one.
  int lastSpawnTube = -1;
  std::vector<int> spawnTubes;
  auto frames = [&](int n) {
    for (int frame = 0; frame < n; ++frame) {
      const PlayingRules::SpawnStep step = PlayingRules::Step(c);
      // Checks unspawned too, since a burst may exceed what is left: the first tick takes 4 down
      // to 1, and the second lets out just that one, from tube 0 after tube 2.
      for (int i = 0; i < step.burst && c.unspawned > 0; ++i) {
        lastSpawnTube = PlayingRules::NextTube(lastSpawnTube, c.tubes);
        spawnTubes.push_back(lastSpawnTube);
        --c.unspawned;
      }
      c.spawnTimer = step.spawnTimer;
    }
  };
  frames(2);
  EXPECT_EQ(spawnTubes, (std::vector<int>{0, 1, 2}));
  frames(310);
  EXPECT_EQ(spawnTubes, (std::vector<int>{0, 1, 2, 0}));
  frames(310);
  EXPECT_EQ(spawnTubes.size(), 4u);
}

// The held tick is kept, not dropped: the timer stays below zero, so the first frame with the tube
// free lets a creature out without a new interval.
TEST(PlayingRulesTest, OccupiedNextTubeHoldsTheTick) {
  Clock c = Playing();
  c.tubes = 2;
  c.nextTubeFrozen = PlayingRules::NextTube(-1, c.tubes) == 0;
  ASSERT_TRUE(c.nextTubeFrozen);
  EXPECT_EQ(FramesUntilTick(c, 5), -1);
  EXPECT_LT(c.spawnTimer, 0.0f);
  c.nextTubeFrozen = false;
  EXPECT_EQ(FramesUntilTick(c, 1), 1);
  // Out of tube 0, which goes dark; tube 1 is lit for the next one.
  const int out = PlayingRules::NextTube(-1, c.tubes);
  EXPECT_EQ(out, 0);
  EXPECT_EQ(PlayingRules::NextTube(out, c.tubes), 1);
}

InPlay Limits(int max, int min) {
  InPlay p;
  p.maxBlorins = max;
  p.minBlorins = min;
  return p;
}

// The second tick needs 30 frames for its 1 s interval and one or two more to get below zero and
// fire, hence 33. The 90 held frames span three intervals, so a tick that was merely late would
// show.
TEST(PlayingRulesTest, InPlayMaximumHoldsTheTickUntilOneLeaves) {
  Clock c = Playing();
  c.spawnTime = 1.0f;
  // Two ticks within 2 + 33 frames, each letting one out; the second reaches the maximum.
  const int first = FramesUntilTick(c, 400);
  InPlay p = PlayingRules::AfterSpawn(Limits(2, 0));
  EXPECT_FALSE(p.stopAllSpawning);
  const int second = FramesUntilTick(c, 400);
  p = PlayingRules::AfterSpawn(p);
  EXPECT_LE(first + second, 2 + 33);
  EXPECT_EQ(p.blorinsSpawned, 2);
  EXPECT_TRUE(p.stopAllSpawning);
  c.stopAllSpawning = p.stopAllSpawning;
  EXPECT_EQ(FramesUntilTick(c, 90), -1);
  EXPECT_LT(c.spawnTimer, 0.0f);
  p = PlayingRules::AfterLeave(p, 1.5f);
  EXPECT_FALSE(p.stopAllSpawning);
  c.stopAllSpawning = p.stopAllSpawning;
  EXPECT_EQ(FramesUntilTick(c, 1), 1);
}

// spawn picks AfterSpawn or AfterLeave; the fields after it are the expected result.
struct InPlayCase {
  std::string name;
  InPlay before;
  bool spawn;
  int blorinsInGame;
  int blorinsSpawned;
  bool stopAllSpawning;
  float spawnTimer;
};

InPlay Counts(int inGame, int spawned, int max, int min, bool stop, float timer) {
  InPlay p = Limits(max, min);
  p.blorinsInGame = inGame;
  p.blorinsSpawned = spawned;
  p.stopAllSpawning = stop;
  p.spawnTimer = timer;
  return p;
}

// A spawn raises both counts, a leave lowers just blorinsInGame. With a maximum set, the switch is
// worked out afresh from the count, so a spawn can clear it too. A leave sets the timer to the
// delay when fewer than the minimum remain and at least that many were let out: 2 in play, 2 let
// out and a minimum of 2 leave 1, so 8 becomes 1.5.
TEST(PlayingRulesTest, InPlayCountsKeepTheLimits) {
  const std::vector<InPlayCase> cases = {
      {"a spawn counts in play and let out", Counts(0, 0, 0, 0, false, 4.0f), true, 1, 1, false, 4.0f},
      {"a spawn reaching the maximum stops spawning", Counts(1, 1, 2, 0, false, 4.0f), true, 2, 2, true, 4.0f},
      {"a spawn below the maximum lets spawning go on", Counts(0, 3, 2, 0, true, 4.0f), true, 1, 4, false, 4.0f},
      {"without a maximum spawning is never stopped", Counts(7, 7, 0, 0, false, 4.0f), true, 8, 8, false, 4.0f},
      {"without a maximum the switch is left alone", Counts(1, 1, 0, 0, true, 4.0f), false, 0, 1, true, 4.0f},
      {"leaving below the maximum lets spawning go on", Counts(2, 2, 2, 0, true, 4.0f), false, 1, 2, false, 4.0f},
      // Only one was let out: the minimum is not yet reached, so the timer stays.
      {"the minimum not yet let out keeps the timer", Counts(1, 1, 0, 2, false, 8.0f), false, 0, 1, false, 8.0f},
      {"too few in play bring the next one sooner", Counts(2, 2, 0, 2, false, 8.0f), false, 1, 2, false, 1.5f},
      {"the short delay also replaces a shorter wait", Counts(2, 3, 0, 2, false, 0.2f), false, 1, 3, false, 1.5f},
      {"enough in play keep the timer", Counts(3, 3, 0, 2, false, 8.0f), false, 2, 3, false, 8.0f},
  };
  for (const auto& c : cases) {
    const InPlay after = c.spawn ? PlayingRules::AfterSpawn(c.before) : PlayingRules::AfterLeave(c.before, 1.5f);
    EXPECT_EQ(after.blorinsInGame, c.blorinsInGame) << c.name;
    EXPECT_EQ(after.blorinsSpawned, c.blorinsSpawned) << c.name;
    EXPECT_EQ(after.stopAllSpawning, c.stopAllSpawning) << c.name;
    EXPECT_FLOAT_EQ(after.spawnTimer, c.spawnTimer) << c.name;
  }
}

struct PerfectCase {
  std::string name;
  bool endless;
  int rescued;
  int total;
  int rescuedSeeds;
  int totalSeeds;
  bool perfect;
};

// Both counts must reach their totals, so 0 of 0 passes and a level without seeds can still be
// perfect.
TEST(PlayingRulesTest, PerfectNeedsEveryCreatureAndEverySeed) {
  const std::vector<PerfectCase> cases = {
      {"all creatures, all seeds", false, 4, 4, 2, 2, true},
      {"all creatures, no seeds in the level", false, 4, 4, 0, 0, true},
      {"a seed missing", false, 4, 4, 1, 2, false},
      {"a creature missing", false, 3, 4, 2, 2, false},
      {"three rescued one dead", false, 3, 4, 0, 0, false},
      {"an endless level has no perfect", true, 4, 4, 2, 2, false},
      {"a level without creatures", false, 0, 0, 0, 0, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlayingRules::IsPerfect(c.endless, c.rescued, c.total, c.rescuedSeeds, c.totalSeeds), c.perfect)
        << c.name;
  }
}

TEST(PlayingRulesTest, AllSeedsCollectedOnceTheRescuedReachTheTotal) {
  EXPECT_TRUE(PlayingRules::AllSeedsCollected(0, 0));
  EXPECT_TRUE(PlayingRules::AllSeedsCollected(2, 2));
  EXPECT_TRUE(PlayingRules::AllSeedsCollected(3, 2));
  EXPECT_FALSE(PlayingRules::AllSeedsCollected(1, 2));
}

}  // namespace
