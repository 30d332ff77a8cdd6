/*
 * Builds a bare level in memory for tests of how a level ends, and records what the ending
 * reports. SetUp assembles the scene, registers the assets the session's world needs and
 * subscribes to three static level events. A test then calls Played to stand in for the play so
 * far, switches the holder to a finishing substate, and compares the recorded moments, their times
 * and the tracked analytics events. TearDown takes the subscriptions back, because the events
 * outlive the fixture.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/LevelRig.h"
#include "engine/core/Core.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Template.h"
#include "framework/core/Timer.h"
#include "framework/services/AudioManager.h"
#include "framework/services/MainSystem.h"
#include "level/BlorinsLevel.h"
#include "level/FastForwardHandler.h"
#include "level/GameSession.h"
#include "level/GameState.h"
#include "level/GameSubstates.h"
#include "level/LevelCommon.h"
#include "level/LevelConfig.h"
#include "level/LoseGameSubstate.h"
#include "level/PlayingSubstate.h"
#include "level/TimeOutSubstate.h"
#include "level/WinGameSubstate.h"
#include "level/WinScene.h"
#include "progress/World.h"
#include "progress/WorldServer.h"
#include "tests/level/RecordingAnalytics.h"
#include "traps/base/Trap.h"
#include "traps/controls/LevelControls.h"

namespace finishtest {

using namespace Tolvan::Blorins::BlorinsWorld;

// A trap that only notes that the level told it of its end.
class EndNotedTrap : public Trap {
  ENGINE_TYPE(EndNotedTrap, Trap)

 public:
  // Runs the base handling first and then counts, so a test can tell one call from two.
  void OnLevelFinished() override {
    Trap::OnLevelFinished();
    ++levelFinishedCalls;
  }
  int levelFinishedCalls = 0;
};

// A level without creatures, built in code in the layout the lookups expect: the level object with
// its configuration, the controls, the game state with its timer, double-speed switch and the
// substates holder with the playing and the three finishing substates, and a root service object
// with the audio and analytics modules. The session's world carries a win song and a win scene.
class FinishRigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* systemObject = engine::SceneObject::Create("MainSystem");
    auto* audioObject = engine::SceneObject::Create("Audio", systemObject->transform());
    // Each module's object is switched off before its component is added, so the component joins
    // an inactive object. The system gets the modules through the two field assignments below.
    audioObject->SetActive(false);
    audio = audioObject->AddComponent<Tolvan::AudioManager>();
    auto* analyticsObject = engine::SceneObject::Create("Analytics", systemObject->transform());
    analyticsObject->SetActive(false);
    analytics = analyticsObject->AddComponent<RecordingAnalytics>();
    auto* system = systemObject->AddComponent<Tolvan::MainSystem>();
    system->_audioManager = audio;
    system->_simpleGoogleAnalytics = analytics;

    testsupport::LevelRigOptions options;
    options.space = false;
    options.levelTimer = true;
    options.fastForward = true;
    options.substates = [this](testsupport::LevelRig& rig) {
      playing = rig.AddSubstate<PlayingSubstate>("Playing");
      timeOut = rig.AddSubstate<TimeOutSubstate>("TimeOut");
      win = rig.AddSubstate<WinGameSubstate>("Win");
      lose = rig.AddSubstate<LoseGameSubstate>("Lose");
    };
    const testsupport::LevelRig rig(options);
    // The rig is a local of SetUp, so what the tests need later is copied into the fixture's
    // pointers here.
    config = rig.config;
    controls = rig.controls->sceneObject();
    state = rig.state;
    timer = rig.timer;
    fastForward = rig.fastForward;
    holder = rig.holder;

    auto& assets = engine::AssetDatabase::Get();
    // Both clips are made with the same arguments, so tests tell them apart by pointer.
    winSong = static_cast<engine::AudioClip*>(assets.Add("music/rig_win.json", engine::AudioClip::Tone("", 440.0f, 10.0f)));
    loseSfx = static_cast<engine::AudioClip*>(assets.Add("music/rig_lose.json", engine::AudioClip::Tone("", 440.0f, 10.0f)));
    state->_loseSfx = loseSfx;
    std::string error;
    const nlohmann::json winSceneData = {
        {"kind", "Template"},
        {"version", 1},
        {"root", {{"name", "WinSceneRoot"}, {"components", {{{"type", "SP_WinScene"}}}}}}};
    auto* winSceneTemplate = static_cast<engine::Template*>(
        assets.Add("templates/rig_win_scene.json", engine::Template::Load("templates/rig_win_scene.json", winSceneData, error)));
    // A failed assertion here ends SetUp and GoogleTest skips the test body, but TearDown still
    // runs.
    ASSERT_NE(winSceneTemplate, nullptr) << error;
    auto base = std::make_unique<World>();
    base->worldID = World::WorldID::Light;
    auto* worldBase = static_cast<World*>(assets.Add("worlds/RigWorld.json", std::move(base)));
    auto server = std::make_unique<WorldServer>();
    server->worldBase = worldBase;
    server->youWinSong = winSong;
    server->winSceneTemplate = winSceneTemplate;
    world = static_cast<WorldServer*>(assets.Add("worlds/RigServer.json", std::move(server)));
    session()->world = world;
    // With the world ID Light this index gives the key Light_4 in the time and loss reports. The
    // win reports use the index plus one, Light_5.
    session()->levelIdx = 4;

    // The fixture pointer is also the key under which TearDown removes the handler. A handler left
    // behind would write into a destroyed fixture when a later test ends a level.
    BlorinsLevel::onLevelPreparedToEndEvent.Add(this, [this] { Record("prepared"); });
    BlorinsLevel::onLevelEndEvent.Add(this, [this](bool won) { Record(won ? "end won" : "end lost"); });
    TimeOutSubstate::onTimeOutEvent.Add(this, [this] { Record("time out"); });
  }

  void TearDown() override {
    BlorinsLevel::onLevelPreparedToEndEvent.RemoveKey(this);
    BlorinsLevel::onLevelEndEvent.RemoveKey(this);
    TimeOutSubstate::onTimeOutEvent.RemoveKey(this);
  }

  // Play as the playing substate leaves it: `rescued` of `total` creatures home, the level timer
  // at `remaining` seconds after `played` seconds of play, held there while the test steps on.
  void Played(int rescued, int total, float played, float remaining) {
    holder->Init();
    holder->ChangeState(playing);
    // The counts and clocks are written after the switch to playing, so nothing that switch does
    // can overwrite them.
    playing->_numTotalBlorins = total;
    playing->_numRescuedBlorins = rescued;
    // The two clocks are set independently: the time part of the score follows the played seconds,
    // while the time event is the configured level time less the remaining seconds.
    timer->timeAccumulator = played;
    timer->time = remaining;
    timer->Pause();
  }

  void Record(const std::string& what) {
    moments.push_back(what);
    times.push_back(engine::Time::time());
  }

  std::vector<RecordingAnalytics::TrackedEvent> Tracked() const { return analytics->trackedEvents(); }
  GameSession* session() { return GameSession::Get(); }
  GameSubstate* current() { return holder->currentSubstate.get(); }
  // Null until a win scene exists below the win substate, so tests use it to check whether the
  // scene is shown.
  WinScene* ShownWinScene() { return win->sceneObject()->GetComponentInChildren<WinScene>(true); }

  engine::Engine engine;
  Tolvan::AudioManager* audio = nullptr;
  RecordingAnalytics* analytics = nullptr;
  LevelConfig* config = nullptr;
  engine::SceneObject* controls = nullptr;
  GameState* state = nullptr;
  Timer* timer = nullptr;
  FastForwardHandler* fastForward = nullptr;
  GameSubstates* holder = nullptr;
  PlayingSubstate* playing = nullptr;
  TimeOutSubstate* timeOut = nullptr;
  WinGameSubstate* win = nullptr;
  LoseGameSubstate* lose = nullptr;
  engine::AudioClip* winSong = nullptr;
  engine::AudioClip* loseSfx = nullptr;
  WorldServer* world = nullptr;
  // Record appends to both lists together, so an entry here happened at the same index in times.
  std::vector<std::string> moments;
  std::vector<float> times;
};

}  // namespace finishtest
