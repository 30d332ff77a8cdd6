/*
 * Drives the playing substate by calling its event methods directly and watches what it counts,
 * scores and switches to. A test calls Build, sets the config, puts creatures into the roster and
 * then calls Start, because the total and the limits are taken at that point. The creatures stay
 * inactive, so nobody is rescued or dies unless a test reports it. Results come back on two paths:
 * static events land in events and spawnTimerEvents, and the end of play lands in switches through
 * the noting substates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LevelRig.h"
#include "creatures/PathFinder.h"
#include "creatures/WayPoint.h"
#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/Timer.h"
#include "level/BlorinInGame.h"
#include "level/BlorinsInGameManager.h"
#include "level/BlorinsLevel.h"
#include "level/FastForwardHandler.h"
#include "level/GameSession.h"
#include "level/GameState.h"
#include "level/GameSubstates.h"
#include "level/LevelConfig.h"
#include "level/LoseGameSubstate.h"
#include "level/PlayingSubstate.h"
#include "level/TimeOutSubstate.h"
#include "level/TubeStart.h"
#include "level/WinGameSubstate.h"

namespace {

using namespace Tolvan::Blorins::BlorinsWorld;

// Finishing substates that only note that play ended with them; their sinks ignore every report
// as the real ones do.
class NotedTimeOut : public TimeOutSubstate {
  ENGINE_TYPE(NotedTimeOut, TimeOutSubstate)

 public:
  // Points at the fixture's list; Build sets it, and that must happen before this substate is
  // enabled, as OnEnable writes through it.
  std::vector<std::string>* switches = nullptr;

 protected:
  // Replaces the base class's OnEnable, whose body does not run. won is read here, so it must be
  // settled before the switch enables this object.
  void OnEnable() override { switches->push_back(won ? "timeout won" : "timeout lost"); }
};

class NotedLose : public LoseGameSubstate {
  ENGINE_TYPE(NotedLose, LoseGameSubstate)

 public:
  std::vector<std::string>* switches = nullptr;

 protected:
  void OnEnable() override { switches->push_back("lose"); }
};

class NotedWin : public WinGameSubstate {
  ENGINE_TYPE(NotedWin, WinGameSubstate)

 public:
  std::vector<std::string>* switches = nullptr;

 protected:
  void OnEnable() override { switches->push_back("win"); }
};

// The playing substate in a level built in code: its level timer, the roster with hand-made
// creatures that never wake, `tubes` start tubes with a particle system each, and finishing
// substates that note the switch.
class PlayingSubstateTest : public ::testing::Test {
 protected:
  // The rescued, seed and started reports share one list so that their order can be compared; the
  // timer event, which carries a float, has its own.
  void SetUp() override {
    PlayingSubstate::onSpawnTimerEvent.Add(this, [this](float t) { spawnTimerEvents.push_back(t); });
    PlayingSubstate::onBlorinRescuedEvent.Add(this, [this](int32_t n, BlorinInGame*) {
      events.push_back("rescued " + std::to_string(n));
    });
    PlayingSubstate::onSeedRescuedEvent.Add(this, [this](int32_t n) { events.push_back("seed " + std::to_string(n)); });
    PlayingSubstate::onLevelStartedEvent.Add(this, [this] { events.push_back("started"); });
  }

  // The events are static and outlive the fixture, while the handlers hold this; left in place,
  // they would write into a destroyed object when a later test raises them.
  void TearDown() override {
    PlayingSubstate::onSpawnTimerEvent.RemoveKey(this);
    PlayingSubstate::onBlorinRescuedEvent.RemoveKey(this);
    PlayingSubstate::onSeedRescuedEvent.RemoveKey(this);
    PlayingSubstate::onLevelStartedEvent.RemoveKey(this);
  }

  // The two callbacks fill the level in while the rig is being made. What the tests need later is
  // copied out at the end, as the rig object itself is gone when Build returns.
  void Build(int tubes = 1) {
    testsupport::LevelRigOptions options;
    options.space = tubes > 0;
    options.content = [this, tubes](testsupport::LevelRig& rig) {
      for (int i = 0; i < tubes; ++i) {
        auto* tube = engine::SceneObject::Create("Tube" + std::to_string(i), rig.content->transform())->AddComponent<TubeStart>();
        tube->spawnOrder = i;
        auto* particles = engine::SceneObject::Create("Glow", tube->transform())->AddComponent<engine::ParticleSystem>();
        tube->particleSystems = {particles};
        glows.push_back(particles);
      }
    };
    options.levelTimer = true;
    options.substates = [this](testsupport::LevelRig& rig) {
      roster = engine::SceneObject::Create("Roster", rig.state->transform())->AddComponent<BlorinsInGameManager>();
      playing = rig.AddSubstate<PlayingSubstate>("Playing");
      timeOut = rig.AddSubstate<NotedTimeOut>("TimeOut");
      lose = rig.AddSubstate<NotedLose>("Lose");
      win = rig.AddSubstate<NotedWin>("Win");
      // One shared list, so a test that expects a single entry also proves that no other ending
      // was entered.
      timeOut->switches = lose->switches = win->switches = &switches;
    };
    const testsupport::LevelRig rig(options);
    config = rig.config;
    state = rig.state;
    timer = rig.timer;
    holder = rig.holder;
  }

  // `count` hand-made creatures in that roster state; they stay asleep, so only their place in the
  // roster and what the test gives them count.
  std::vector<BlorinInGame*> Creatures(int count, BlorinInGameState where) {
    std::vector<BlorinInGame*> made;
    for (int i = 0; i < count; ++i) {
      auto* object = engine::SceneObject::Create("Blorin" + std::to_string(creatures.size()));
      // Switched off before the component is added, so that adding it does not wake it.
      object->SetActive(false);
      auto* blorin = object->AddComponent<BlorinInGame>();
      roster->OnBlorinInGameStateChanged(object, where);
      creatures.push_back(blorin);
      made.push_back(blorin);
    }
    return made;
  }

  static WayPoint* ExitWayPoint() {
    auto* exitPoint = engine::SceneObject::Create("Exit")->AddComponent<WayPoint>();
    exitPoint->_type = WayPoint::Type::Exit;
    return exitPoint;
  }

  // Configuration and creatures must be in place by now: Init reads the in-play limits, and the
  // change to the playing substate takes the total from the roster and starts the timer.
  void Start() {
    holder->Init();
    holder->ChangeState(playing);
  }

  int InState(BlorinInGameState where) const { return roster->GetNumBlorinsInState(where); }
  GameSubstate* current() { return holder->currentSubstate.get(); }
  GameSession* session() { return Tolvan::NonPersistentSingleton<GameSession>::Get(); }

  engine::Engine engine;
  LevelConfig* config = nullptr;
  GameState* state = nullptr;
  Timer* timer = nullptr;
  GameSubstates* holder = nullptr;
  BlorinsInGameManager* roster = nullptr;
  PlayingSubstate* playing = nullptr;
  NotedTimeOut* timeOut = nullptr;
  NotedLose* lose = nullptr;
  NotedWin* win = nullptr;
  std::vector<engine::ParticleSystem*> glows;
  std::vector<BlorinInGame*> creatures;
  std::vector<std::string> switches;
  std::vector<float> spawnTimerEvents;
  std::vector<std::string> events;
};

TEST_F(PlayingSubstateTest, ActivationFixesTheTotalAndStartsTheLevelTimer) {
  Build();
  config->_levelTime = 90.0f;
  Creatures(5, BlorinInGameState::Unspawned);
  Start();
  EXPECT_EQ(playing->_numTotalBlorins, 5);
  EXPECT_TRUE(timer->IsCounting());
  EXPECT_FLOAT_EQ(timer->time, 90.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"started"}));
}

// All three glows are started first, so the dark ones prove that Init put them out. Init alone
// does this; the test does not switch to the playing substate.
TEST_F(PlayingSubstateTest, InitLightsOnlyTheFirstTubeAndReadsTheLimits) {
  Build(3);
  engine.Step();
  for (engine::ParticleSystem* glow : glows) glow->Play();
  config->maxBlorinsInPlay = 3;
  config->minBlorinsInPlay = 2;
  holder->Init();
  EXPECT_TRUE(glows[0]->isPlaying());
  EXPECT_FALSE(glows[1]->isPlaying());
  EXPECT_FALSE(glows[2]->isPlaying());
  EXPECT_EQ(playing->maxBlorins, 3);
  EXPECT_EQ(playing->minBlorins, 2);
}

// Both tube methods are called by hand to show that they do nothing without a tube. The one-second
// level time runs out between frame 20 and frame 40, with 0 of 4 rescued, hence lost.
TEST_F(PlayingSubstateTest, LevelWithoutTubesOnlyEndsByTheTimer) {
  Build(0);
  config->_levelTime = 1.0f;
  Creatures(4, BlorinInGameState::Unspawned);
  Start();
  playing->SpawnBlorin();
  playing->TurnOnNextStartTube();
  engine.RunFrames(20);
  EXPECT_EQ(InState(BlorinInGameState::Spawned), 0);
  EXPECT_TRUE(spawnTimerEvents.empty());
  EXPECT_TRUE(switches.empty());
  engine.RunFrames(20);
  EXPECT_EQ(switches, (std::vector<std::string>{"timeout lost"}));
  EXPECT_EQ(current(), timeOut);
}

TEST_F(PlayingSubstateTest, SpawnWithNobodyLeftCountsNothing) {
  Build();
  Start();
  playing->SpawnBlorin();
  EXPECT_EQ(playing->blorinsSpawned, 0);
  EXPECT_EQ(playing->blorinsInGame, 0);
}

// Each rescue scores 50, so three give 150; the one death rules out the perfect bonus. No switch
// comes until the fourth report, when nobody is left in play.
TEST_F(PlayingSubstateTest, ThreeRescuedOneDeadWinsAndScores) {
  Build();
  const std::vector<BlorinInGame*> out = Creatures(5, BlorinInGameState::Spawned);
  // Four are in play; the fifth only reports after the end.
  roster->OnBlorinInGameStateChanged(out[4]->sceneObject(), BlorinInGameState::Rescued);
  ASSERT_EQ(InState(BlorinInGameState::Spawned), 4);
  Start();
  playing->BlorinRescuedEvent(out[0]);
  playing->BlorinDeadEvent(out[1]);
  playing->BlorinRescuedEvent(out[2]);
  EXPECT_TRUE(switches.empty());
  playing->BlorinRescuedEvent(out[3]);
  EXPECT_EQ(switches, (std::vector<std::string>{"win"}));
  EXPECT_EQ(current(), win);
  EXPECT_EQ(session()->score.blorins, 150);
  EXPECT_EQ(session()->score.perfect, 0);
  // Reports after the end reach the finishing substate and change nothing.
  current()->BlorinDeadEvent(out[4]);
  EXPECT_EQ(playing->_numDeadBlorins, 1);
}

// A half is needed: after two deaths 3 of 5 can still come home, 0.6, after the third at most 2 of
// 5, 0.4. The loss is declared at once, with two creatures still in play.
TEST_F(PlayingSubstateTest, ThirdDeathOfFiveIsLost) {
  Build();
  const std::vector<BlorinInGame*> out = Creatures(5, BlorinInGameState::Spawned);
  Start();
  playing->BlorinDeadEvent(out[0]);
  playing->BlorinDeadEvent(out[1]);
  EXPECT_TRUE(switches.empty());
  playing->BlorinDeadEvent(out[2]);
  EXPECT_EQ(switches, (std::vector<std::string>{"lose"}));
  EXPECT_EQ(current(), lose);
}

// 1 of 5 is exactly the 0.2 asked for, so meeting the minimum must be enough. Even four deaths do
// not lose the level, since the one rescue already suffices.
TEST_F(PlayingSubstateTest, OneOfFiveReachesAFifth) {
  Build();
  config->_minimumBlorinsRescuedToWin = 0.2f;
  const std::vector<BlorinInGame*> out = Creatures(5, BlorinInGameState::Spawned);
  Start();
  playing->BlorinRescuedEvent(out[0]);
  for (int i = 1; i < 5; ++i) playing->BlorinDeadEvent(out[i]);
  EXPECT_EQ(switches, (std::vector<std::string>{"win"}));
  EXPECT_TRUE(playing->PlayerWon());
}

// The second creature sends no rescue report: nobody else is left and its path targets an exit, so
// the pre-exit report counts it, scores it and ends the level.
TEST_F(PlayingSubstateTest, LastCreatureHeadingToAnExitIsCountedAtOnce) {
  Build();
  const std::vector<BlorinInGame*> out = Creatures(2, BlorinInGameState::Spawned);
  auto* path = out[1]->sceneObject()->AddComponent<PathFinder>();
  Start();
  playing->BlorinRescuedEvent(out[0]);
  path->_targetWayPoint = ExitWayPoint();
  playing->BlorinOnPreExitEvent(out[1]);
  EXPECT_EQ(playing->_numRescuedBlorins, 2);
  EXPECT_EQ(session()->score.blorins, 100);
  EXPECT_EQ(switches, (std::vector<std::string>{"win"}));
}

// Breaks one condition at a time: first the target is an exit but a creature is still unspawned,
// then nobody is to come but the target is an ordinary way point. Neither report may count a
// rescue.
TEST_F(PlayingSubstateTest, LastCreatureRuleWaitsWhileOthersMayCome) {
  Build();
  BlorinInGame* next = Creatures(1, BlorinInGameState::Unspawned)[0];
  BlorinInGame* last = Creatures(1, BlorinInGameState::Spawned)[0];
  auto* path = last->sceneObject()->AddComponent<PathFinder>();
  path->_targetWayPoint = ExitWayPoint();
  Start();
  playing->BlorinOnPreExitEvent(last);
  EXPECT_EQ(playing->_numRescuedBlorins, 0);
  // Nobody left to come, but the last one no longer heads into an exit.
  roster->OnBlorinInGameStateChanged(next->sceneObject(), BlorinInGameState::Rescued);
  path->_targetWayPoint = engine::SceneObject::Create("Path")->AddComponent<WayPoint>();
  playing->BlorinOnPreExitEvent(last);
  EXPECT_EQ(playing->_numRescuedBlorins, 0);
  EXPECT_TRUE(switches.empty());
}

// The seed must be counted before the perfect is judged, which would otherwise see 0 of 1 seeds.
// The total is 50 for the creature, 10 for the seed and 1000 for the perfect.
TEST_F(PlayingSubstateTest, SeedComesBeforeTheRescueAndCompletesThePerfect) {
  Build();
  session()->numTotalSeeds = 1;
  BlorinInGame* carrier = Creatures(1, BlorinInGameState::Spawned)[0];
  carrier->seedCatched = true;
  Start();
  events.clear();
  playing->BlorinRescuedEvent(carrier);
  EXPECT_EQ(events, (std::vector<std::string>{"seed 1", "rescued 1"}));
  EXPECT_EQ(session()->score.seeds, 10);
  EXPECT_EQ(session()->score.perfect, 1000);
  EXPECT_EQ(session()->score.GetTotal(), 1060);
}

TEST_F(PlayingSubstateTest, EndlessLevelEndsOnlyByTheTimer) {
  Build();
  config->_endlessBlorins = true;
  const std::vector<BlorinInGame*> out = Creatures(2, BlorinInGameState::Spawned);
  Start();
  playing->BlorinRescuedEvent(out[0]);
  playing->BlorinDeadEvent(out[1]);
  EXPECT_TRUE(switches.empty());
  EXPECT_EQ(session()->score.perfect, 0);
  // The end of time is played by hand, without running frames.
  timer->time = 0.0f;
  playing->LoseGameEvent(false);
  // One of two rescued reaches the half.
  EXPECT_EQ(switches, (std::vector<std::string>{"timeout won"}));
}

// The level's total is its roster when play starts; an endless level's refills do not raise the
// share of rescues that wins it at its time-out.
TEST_F(PlayingSubstateTest, AnEndlessRefillLeavesTheTotalOfTheFirstRoster) {
  Build();
  config->_endlessBlorins = true;
  const std::vector<BlorinInGame*> out = Creatures(2, BlorinInGameState::Spawned);
  Start();
  EXPECT_EQ(playing->_numTotalBlorins, 2);
  // Were these 4 added, the total would be 6 and the two rescues 2 of 6, about 0.33 and below the
  // half, so the time-out would be lost.
  BlorinsInGameManager::onEndlessRefillEvent.Raise(4);
  EXPECT_EQ(playing->_numTotalBlorins, 2);
  playing->BlorinRescuedEvent(out[0]);
  playing->BlorinRescuedEvent(out[1]);
  timer->time = 0.0f;
  playing->LoseGameEvent(false);
  EXPECT_EQ(switches, (std::vector<std::string>{"timeout won"}));
}

// No virus object is needed, as just the number of reports counts: 100 points each.
TEST_F(PlayingSubstateTest, KilledVirusScores) {
  Build();
  Start();
  playing->VirusDeadEvent(nullptr);
  playing->VirusDeadEvent(nullptr);
  EXPECT_EQ(session()->numKilledViruses, 2);
  EXPECT_EQ(session()->score.killedViruses, 200);
}

TEST_F(PlayingSubstateTest, DoubleSpeedRequestReachesTheHandler) {
  Build();
  auto* handler = engine::SceneObject::Create("FastForward")->AddComponent<FastForwardHandler>();
  // Given to the state before play starts; the playing substate passes a request on as the
  // handler's run flag, for switching off as well as on.
  state->fastForwardHandler = handler;
  Start();
  playing->TimeFasterEvent(true);
  EXPECT_TRUE(handler->run);
  playing->TimeFasterEvent(false);
  EXPECT_FALSE(handler->run);
}

TEST_F(PlayingSubstateTest, TraceDumpsTheState) {
  Build();
  // Capturing begins before trace is turned on, so what Start logs is caught too.
  engine::LogCapture log;
  playing->trace = true;
  const std::vector<BlorinInGame*> out = Creatures(2, BlorinInGameState::Spawned);
  Start();
  playing->BlorinDeadEvent(out[0]);
  EXPECT_TRUE(log.Contains("BLORIN DEAD"));
  EXPECT_TRUE(log.Contains("----GameState----"));
  EXPECT_TRUE(log.Contains("[GameState] CheckGameFinished"));
}

}  // namespace
