#include <algorithm>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/LevelRig.h"
#include "engine/core/Core.h"
#include "framework/core/Timer.h"
#include "level/BlorinsInGameManager.h"
#include "level/BlorinsLevel.h"
#include "level/FastForwardHandler.h"
#include "level/GameSession.h"
#include "level/GameState.h"
#include "level/GameSubstates.h"
#include "level/LevelCommon.h"
#include "level/LevelConfig.h"
#include "level/PlayingSubstate.h"
#include "traps/controls/LevelControls.h"

namespace {

using namespace Tolvan::Blorins::BlorinsWorld;

// Creatures are only compared by identity here.
BlorinInGame* Token(int i) {
  static int tokens[64];
  return reinterpret_cast<BlorinInGame*>(&tokens[i]);
}

// A playing substate over a scripted roster and set of tubes; the end switches go to `finish`.
class ScriptedPlaying : public PlayingSubstate {
  ENGINE_TYPE(ScriptedPlaying, PlayingSubstate)

 public:
  int unspawned = 4;
  int spawned = 0;
  int tubes = 1;
  std::set<int> frozen;
  std::vector<bool> lit = std::vector<bool>(8, false);
  std::vector<int> spawnTubes;
  std::vector<std::string> switches;
  std::set<BlorinInGame*> carryingSeed;
  bool headingToExit = false;
  int nextToken = 0;
  GameSubstate* finish = nullptr;

 protected:
  int32_t UnspawnedCount() override { return unspawned; }
  int32_t SpawnedCount() override { return spawned; }
  int32_t StartTubeCount() override { return tubes; }
  bool IsStartTubeFrozen(int32_t tube) override { return frozen.count(tube) > 0; }
  void TurnStartTube(int32_t tube, bool on) override { lit.at(tube) = on; }
  BlorinInGame* LetOutFirstUnspawned(int32_t tube) override {
    if (unspawned == 0) return nullptr;
    --unspawned;
    ++spawned;
    spawnTubes.push_back(tube);
    return Token(nextToken++);
  }
  void ShadeAppearing(BlorinInGame*) override {}
  void CollectRescuedLooks(BlorinInGame*) override {}
  void MoveToRescued(BlorinInGame*) override { --spawned; }
  void MoveToDead(BlorinInGame*) override { --spawned; }
  bool DeliverSeed(BlorinInGame* blorin) override { return carryingSeed.count(blorin) > 0; }
  BlorinInGame* FirstSpawnedBlorin() override { return spawned > 0 ? Token(std::max(nextToken - 1, 0)) : nullptr; }
  bool IsHeadingToExit(BlorinInGame*) override { return headingToExit; }
  void SwitchToTimeOut(bool won) override { End(won ? "timeout won" : "timeout lost"); }
  void SwitchToLose() override { End("lose"); }
  void SwitchToWin() override { End("win"); }

 private:
  void End(const std::string& what) {
    switches.push_back(what);
    gameSubstates()->ChangeState(finish);
  }
};

class PlayingSubstateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::LevelRigOptions options;
    options.space = false;
    options.levelTimer = true;
    options.substates = [this](testsupport::LevelRig& rig) {
      playing = rig.AddSubstate<ScriptedPlaying>("Playing");
      playing->finish = rig.AddSubstate<GameSubstate>("Finish");
    };
    const testsupport::LevelRig rig(options);
    config = rig.config;
    state = rig.state;
    timer = rig.timer;
    holder = rig.holder;

    PlayingSubstate::onSpawnTimerEvent.Add(this, [this](float t) { spawnTimerEvents.push_back(t); });
    PlayingSubstate::onBlorinRescuedEvent.Add(this, [this](int32_t n, BlorinInGame*) {
      events.push_back("rescued " + std::to_string(n));
    });
    PlayingSubstate::onSeedRescuedEvent.Add(this, [this](int32_t n) { events.push_back("seed " + std::to_string(n)); });
    PlayingSubstate::onLevelStartedEvent.Add(this, [this] { events.push_back("started"); });
  }

  void TearDown() override {
    PlayingSubstate::onSpawnTimerEvent.RemoveKey(this);
    PlayingSubstate::onBlorinRescuedEvent.RemoveKey(this);
    PlayingSubstate::onSeedRescuedEvent.RemoveKey(this);
    PlayingSubstate::onLevelStartedEvent.RemoveKey(this);
  }

  void Start() {
    holder->Init();
    holder->ChangeState(playing);
  }

  GameSubstate* current() { return holder->currentSubstate.get(); }
  GameSession* session() { return Tolvan::NonPersistentSingleton<GameSession>::Get(); }

  engine::Engine engine;
  LevelConfig* config = nullptr;
  GameState* state = nullptr;
  Timer* timer = nullptr;
  GameSubstates* holder = nullptr;
  ScriptedPlaying* playing = nullptr;
  std::vector<float> spawnTimerEvents;
  std::vector<std::string> events;
};

TEST_F(PlayingSubstateTest, ActivationFixesTheTotalAndStartsTheLevelTimer) {
  config->_levelTime = 90.0f;
  playing->unspawned = 5;
  Start();
  EXPECT_EQ(playing->_numTotalBlorins, 5);
  EXPECT_TRUE(timer->IsCounting());
  EXPECT_FLOAT_EQ(timer->time, 90.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"started"}));
}

TEST_F(PlayingSubstateTest, InitLightsOnlyTheFirstTubeAndReadsTheLimits) {
  playing->tubes = 3;
  playing->lit = std::vector<bool>(8, true);
  config->maxBlorinsInPlay = 3;
  config->minBlorinsInPlay = 2;
  holder->Init();
  EXPECT_TRUE(playing->lit[0]);
  EXPECT_FALSE(playing->lit[1]);
  EXPECT_FALSE(playing->lit[2]);
  EXPECT_EQ(playing->maxBlorins, 3);
  EXPECT_EQ(playing->minBlorins, 2);
}

TEST_F(PlayingSubstateTest, FirstCreatureAtTheSecondStepThenEveryInterval) {
  Start();
  engine.Step();
  EXPECT_EQ(playing->spawned, 0);
  engine.Step();
  EXPECT_EQ(playing->spawned, 1);
  EXPECT_EQ(playing->blorinsInGame, 1);
  engine.RunFrames(290);  // 9.67 s of the 10 s interval
  EXPECT_EQ(playing->spawned, 1);
  engine.RunFrames(20);
  EXPECT_EQ(playing->spawned, 2);
  ASSERT_FALSE(spawnTimerEvents.empty());
  EXPECT_GE(spawnTimerEvents.back(), 0.0f);
  EXPECT_LE(spawnTimerEvents.back(), 1.0f);
}

TEST_F(PlayingSubstateTest, InPlayMaximumHoldsTheTickUntilOneLeaves) {
  config->maxBlorinsInPlay = 2;
  config->_spawnTime = 1.0f;
  Start();
  engine.RunFrames(2 + 33);
  EXPECT_EQ(playing->spawned, 2);
  EXPECT_TRUE(playing->stopAllSpawning);
  engine.RunFrames(90);
  EXPECT_EQ(playing->spawned, 2);
  EXPECT_LT(playing->_spawnTimer, 0.0f);
  playing->BlorinDeadEvent(Token(0));
  EXPECT_FALSE(playing->stopAllSpawning);
  engine.Step();
  EXPECT_EQ(playing->spawnTubes.size(), 3u);
}

TEST_F(PlayingSubstateTest, TooFewInPlayBringsTheNextCreatureSooner) {
  config->minBlorinsInPlay = 2;
  Start();
  engine.RunFrames(2);
  playing->_spawnTimer = 8.0f;
  // Only one was let out: the minimum is not yet reached, so the timer stays.
  playing->BlorinRescuedEvent(Token(0));
  EXPECT_FLOAT_EQ(playing->_spawnTimer, 8.0f);
  playing->blorinsSpawned = 2;
  playing->blorinsInGame = 2;
  playing->BlorinDeadEvent(Token(0));
  EXPECT_FLOAT_EQ(playing->_spawnTimer, 1.5f);
}

TEST_F(PlayingSubstateTest, SimultaneousTickLetsOneOutPerTubeInOrder) {
  config->_spawnMode = LevelConfig::SpawnMode::Simultaneous;
  playing->tubes = 3;
  Start();
  engine.RunFrames(2);
  EXPECT_EQ(playing->spawnTubes, (std::vector<int>{0, 1, 2}));
  engine.RunFrames(310);
  EXPECT_EQ(playing->spawnTubes, (std::vector<int>{0, 1, 2, 0}));
  engine.RunFrames(310);
  EXPECT_EQ(playing->spawnTubes.size(), 4u);
  EXPECT_EQ(playing->blorinsSpawned, 4);
}

TEST_F(PlayingSubstateTest, OccupiedNextTubeHoldsTheTick) {
  playing->tubes = 2;
  playing->frozen = {0};
  Start();
  engine.RunFrames(5);
  EXPECT_EQ(playing->spawned, 0);
  playing->frozen.clear();
  engine.Step();
  EXPECT_EQ(playing->spawnTubes, (std::vector<int>{0}));
  EXPECT_TRUE(playing->lit[1]);
  EXPECT_FALSE(playing->lit[0]);
}

TEST_F(PlayingSubstateTest, TubeIndexOutOfRangeStillNamesATube) {
  playing->tubes = 3;
  playing->unspawned = 5;
  Start();
  for (int last : {-7, -4, -2, 5, 11}) {
    playing->_lastSpawnTube = last;
    playing->SpawnBlorin();
    ASSERT_FALSE(playing->spawnTubes.empty());
    EXPECT_GE(playing->spawnTubes.back(), 0) << last;
    EXPECT_LT(playing->spawnTubes.back(), 3) << last;
  }
  EXPECT_EQ(playing->spawnTubes, (std::vector<int>{0, 0, 2, 0, 0}));
}

TEST_F(PlayingSubstateTest, LevelWithoutTubesOnlyEndsByTheTimer) {
  playing->tubes = 0;
  config->_levelTime = 1.0f;
  Start();
  playing->SpawnBlorin();
  playing->TurnOnNextStartTube();
  engine.RunFrames(20);
  EXPECT_EQ(playing->spawned, 0);
  EXPECT_TRUE(spawnTimerEvents.empty());
  EXPECT_TRUE(playing->switches.empty());
  engine.RunFrames(20);
  EXPECT_EQ(playing->switches, (std::vector<std::string>{"timeout lost"}));
  EXPECT_EQ(current(), playing->finish);
}

TEST_F(PlayingSubstateTest, ZeroSpawnIntervalReportsAFullInterval) {
  config->_spawnTime = 0.0f;
  Start();
  engine.RunFrames(4);
  ASSERT_FALSE(spawnTimerEvents.empty());
  for (float t : spawnTimerEvents) EXPECT_TRUE(t == t && t <= 1.0f + 1e-6f) << t;
}

TEST_F(PlayingSubstateTest, SpawnWithNobodyLeftCountsNothing) {
  playing->unspawned = 0;
  Start();
  playing->SpawnBlorin();
  EXPECT_EQ(playing->blorinsSpawned, 0);
  EXPECT_EQ(playing->blorinsInGame, 0);
}

TEST_F(PlayingSubstateTest, ThreeRescuedOneDeadWinsAndScores) {
  playing->unspawned = 0;
  playing->spawned = 4;
  Start();
  playing->BlorinRescuedEvent(Token(1));
  playing->BlorinDeadEvent(Token(2));
  playing->BlorinRescuedEvent(Token(3));
  EXPECT_TRUE(playing->switches.empty());
  playing->BlorinRescuedEvent(Token(4));
  EXPECT_EQ(playing->switches, (std::vector<std::string>{"win"}));
  EXPECT_EQ(session()->score.blorins, 150);
  EXPECT_EQ(session()->score.perfect, 0);
  // Reports after the end reach the finishing substate and change nothing.
  current()->BlorinDeadEvent(Token(5));
  EXPECT_EQ(playing->_numDeadBlorins, 1);
}

TEST_F(PlayingSubstateTest, ThirdDeathOfFiveIsLost) {
  playing->unspawned = 0;
  playing->spawned = 5;
  Start();
  playing->BlorinDeadEvent(Token(1));
  playing->BlorinDeadEvent(Token(2));
  EXPECT_TRUE(playing->switches.empty());
  playing->BlorinDeadEvent(Token(3));
  EXPECT_EQ(playing->switches, (std::vector<std::string>{"lose"}));
}

TEST_F(PlayingSubstateTest, OneOfFiveReachesAFifth) {
  config->_minimumBlorinsRescuedToWin = 0.2f;
  playing->unspawned = 0;
  playing->spawned = 5;
  Start();
  playing->BlorinRescuedEvent(Token(1));
  for (int i = 2; i <= 5; ++i) playing->BlorinDeadEvent(Token(i));
  EXPECT_EQ(playing->switches, (std::vector<std::string>{"win"}));
  EXPECT_TRUE(playing->PlayerWon());
}

TEST_F(PlayingSubstateTest, LastCreatureHeadingToAnExitIsCountedAtOnce) {
  playing->unspawned = 0;
  playing->spawned = 2;
  playing->nextToken = 2;
  Start();
  playing->BlorinRescuedEvent(Token(0));
  playing->headingToExit = true;
  playing->BlorinOnPreExitEvent(Token(1));
  EXPECT_EQ(playing->_numRescuedBlorins, 2);
  EXPECT_EQ(session()->score.blorins, 100);
  EXPECT_EQ(playing->switches, (std::vector<std::string>{"win"}));
}

TEST_F(PlayingSubstateTest, LastCreatureRuleWaitsWhileOthersMayCome) {
  playing->unspawned = 1;
  playing->spawned = 1;
  playing->nextToken = 1;
  playing->headingToExit = true;
  Start();
  playing->BlorinOnPreExitEvent(Token(0));
  EXPECT_EQ(playing->_numRescuedBlorins, 0);
  playing->unspawned = 0;
  playing->headingToExit = false;
  playing->BlorinOnPreExitEvent(Token(0));
  EXPECT_EQ(playing->_numRescuedBlorins, 0);
  EXPECT_TRUE(playing->switches.empty());
}

TEST_F(PlayingSubstateTest, SeedComesBeforeTheRescueAndCompletesThePerfect) {
  session()->numTotalSeeds = 1;
  playing->unspawned = 0;
  playing->spawned = 1;
  playing->carryingSeed = {Token(7)};
  Start();
  events.clear();
  playing->BlorinRescuedEvent(Token(7));
  EXPECT_EQ(events, (std::vector<std::string>{"seed 1", "rescued 1"}));
  EXPECT_EQ(session()->score.seeds, 10);
  EXPECT_EQ(session()->score.perfect, 1000);
  EXPECT_EQ(session()->score.GetTotal(), 1060);
}

TEST_F(PlayingSubstateTest, EndlessLevelEndsOnlyByTheTimer) {
  config->_endlessBlorins = true;
  playing->unspawned = 0;
  playing->spawned = 2;
  Start();
  playing->BlorinRescuedEvent(Token(1));
  playing->BlorinDeadEvent(Token(2));
  EXPECT_TRUE(playing->switches.empty());
  EXPECT_EQ(session()->score.perfect, 0);
  timer->time = 0.0f;
  playing->LoseGameEvent(false);
  // One of two rescued reaches the half.
  EXPECT_EQ(playing->switches, (std::vector<std::string>{"timeout won"}));
}

// Every creature an endless roster supplies counts in the total, the refills too, so the rescues
// never outnumber it and the timer's decision weighs them against all of them. A refill after
// play has ended changes nothing.
// The level's total is its roster when play starts; an endless level's refills do not raise the
// share of rescues that wins it at its time-out.
TEST_F(PlayingSubstateTest, AnEndlessRefillLeavesTheTotalOfTheFirstRoster) {
  config->_endlessBlorins = true;
  playing->unspawned = 0;
  playing->spawned = 2;
  Start();
  EXPECT_EQ(playing->_numTotalBlorins, 2);
  BlorinsInGameManager::onEndlessRefillEvent.Raise(4);
  EXPECT_EQ(playing->_numTotalBlorins, 2);
  playing->BlorinRescuedEvent(Token(1));
  playing->BlorinRescuedEvent(Token(2));
  timer->time = 0.0f;
  playing->LoseGameEvent(false);
  EXPECT_EQ(playing->switches, (std::vector<std::string>{"timeout won"}));
}

TEST_F(PlayingSubstateTest, KilledVirusScores) {
  Start();
  playing->VirusDeadEvent(nullptr);
  playing->VirusDeadEvent(nullptr);
  EXPECT_EQ(session()->numKilledViruses, 2);
  EXPECT_EQ(session()->score.killedViruses, 200);
}

TEST_F(PlayingSubstateTest, DoubleSpeedRequestReachesTheHandler) {
  auto* handler = engine::SceneObject::Create("FastForward")->AddComponent<FastForwardHandler>();
  state->fastForwardHandler = handler;
  Start();
  playing->TimeFasterEvent(true);
  EXPECT_TRUE(handler->run);
  playing->TimeFasterEvent(false);
  EXPECT_FALSE(handler->run);
}

TEST_F(PlayingSubstateTest, TraceDumpsTheState) {
  engine::LogCapture log;
  playing->trace = true;
  playing->unspawned = 0;
  playing->spawned = 2;
  Start();
  playing->BlorinDeadEvent(Token(1));
  EXPECT_TRUE(log.Contains("BLORIN DEAD"));
  EXPECT_TRUE(log.Contains("----GameState----"));
  EXPECT_TRUE(log.Contains("[GameState] CheckGameFinished"));
}

}  // namespace
