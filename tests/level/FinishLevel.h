#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/ContentLevel.h"
#include "creatures/CharacterStates.h"
#include "creatures/Dying.h"
#include "creatures/FloorDetector.h"
#include "creatures/GameFinished.h"
#include "creatures/Idling.h"
#include "creatures/Stunned.h"
#include "creatures/Walking.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Template.h"
#include "framework/core/Timer.h"
#include "framework/services/AudioManager.h"
#include "framework/services/MainSystem.h"
#include "level/LevelConfig.h"
#include "level/LoseGameSubstate.h"
#include "level/TimeOutSubstate.h"
#include "level/WinGameSubstate.h"
#include "level/WinScene.h"
#include "progress/WorldServer.h"
#include "tests/level/RecordingAnalytics.h"

namespace finishtest {

using namespace Tolvan::Blorins::BlorinsWorld;
using Tracked = RecordingAnalytics::TrackedEvent;

inline constexpr float kFrame = 1.0f / 30.0f;

// One end-of-level event with the game time at which it came.
struct Moment {
  std::string what;
  float time;
};

// A content level booted with the game's own boot scene, with the session world set to a world of
// the test's own (the Move world with a win song and a win scene), and every end event recorded.
class FinishLevelTest : public leveltest::ContentLevelTest {
 protected:
  FinishLevelTest() {
    BlorinsLevel::onLevelPreparedToEndEvent.Add(this, [this] { Record("prepared"); });
    BlorinsLevel::onLevelEndEvent.Add(this, [this](bool won) { Record(won ? "end won" : "end lost"); });
    TimeOutSubstate::onTimeOutEvent.Add(this, [this] { Record("time out"); });
    PlayingSubstate::onBlorinDeadEvent.Add(this, [this](BlorinInGame*) { Record("dead"); });
    PlayingSubstate::onBlorinRescuedEvent.Add(this, [this](int32_t n, BlorinInGame*) {
      Record("rescued " + std::to_string(n));
    });
    PlayingSubstate::onBlorinSpawnedEvent.Add(this, [this](BlorinInGame* b) {
      spawned.push_back(b);
      Record("spawned");
    });
  }
  ~FinishLevelTest() override {
    BlorinsLevel::onLevelPreparedToEndEvent.RemoveKey(this);
    BlorinsLevel::onLevelEndEvent.RemoveKey(this);
    TimeOutSubstate::onTimeOutEvent.RemoveKey(this);
    PlayingSubstate::onBlorinDeadEvent.RemoveKey(this);
    PlayingSubstate::onBlorinRescuedEvent.RemoveKey(this);
    PlayingSubstate::onBlorinSpawnedEvent.RemoveKey(this);
  }

  void Record(const std::string& what) { moments.push_back({what, engine::Time::time()}); }

  // Boots, gives the session the test world at level index 2 and loads the level scene.
  void Load(const std::string& scene) {
    Boot();
    testsupport::SeeTrapTutorials();
    // The level's reports are read where the root service object receives them.
    Tolvan::MainSystem* root = Tolvan::MainSystem::GetMainSystem();
    root->_simpleGoogleAnalytics = root->_simpleGoogleAnalytics->sceneObject()->AddComponent<RecordingAnalytics>();
    auto& assets = engine::AssetDatabase::Get();
    winSong = static_cast<engine::AudioClip*>(assets.Add("music/finish_win.json", engine::AudioClip::Tone("", 440.0f, 10.0f)));
    std::string error;
    const nlohmann::json winSceneData = {
        {"kind", "Template"},
        {"version", 1},
        {"root", {{"name", "WinSceneRoot"}, {"active", false}, {"components", {{{"type", "SP_WinScene"}}}}}}};
    engine::Asset* winScene = assets.Add(
        "templates/finish_win_scene.json", engine::Template::Load("templates/finish_win_scene.json", winSceneData, error));
    ASSERT_NE(winScene, nullptr) << error;
    auto server = std::make_unique<WorldServer>();
    server->worldBase = assets.Load<World>("worlds/Move.json");
    server->youWinSong = winSong;
    server->winSceneTemplate = static_cast<engine::Template*>(winScene);
    GameSession* session = GameSession::Get();
    session->world = static_cast<WorldServer*>(assets.Add("worlds/FinishServer.json", std::move(server)));
    session->levelIdx = 2;
    session->ResetLevelState();
    ASSERT_TRUE(engine::SceneManager::LoadScene(scene));
  }

  static PlayingSubstate* Playing() { return Substates()->playingSubstate(); }
  static WinGameSubstate* Win() { return Substates()->GetComponentInChildren<WinGameSubstate>(true); }
  static LoseGameSubstate* Lose() { return Substates()->GetComponentInChildren<LoseGameSubstate>(true); }
  static TimeOutSubstate* TimeOut() { return Substates()->GetComponentInChildren<TimeOutSubstate>(true); }
  static Timer* LevelTimer() { return Playing()->gameState()->levelTimer(); }
  static LevelConfig* Config() { return BlorinsLevel::Get()->levelConfig(); }
  static GameSession* Session() { return GameSession::Get(); }
  static Tolvan::AudioManager* Audio() { return Tolvan::MainSystem::audioManager(); }
  static const std::vector<Tracked>& Analytics() {
    return static_cast<RecordingAnalytics*>(Tolvan::MainSystem::simpleGoogleAnalytics())->trackedEvents();
  }

  // The end-of-level reports sent so far, from the first time event on.
  static std::vector<Tracked> FinishEvents() {
    std::vector<Tracked> found;
    for (const Tracked& e : Analytics())
      if (e.type >= AnalyticsEventType::FinishLevelTime && e.type <= AnalyticsEventType::FinishLevelLoseGeneric)
        found.push_back(e);
    return found;
  }

  static std::vector<BlorinInGame*> InState(BlorinInGameState state) {
    std::vector<BlorinInGame*> found;
    for (engine::SceneObject* o : Roster()->GetAllBlorinsInState(state))
      if (auto* b = o->GetComponent<BlorinInGame>()) found.push_back(b);
    return found;
  }

  template <class T>
  static bool IsIn(BlorinInGame* blorin) {
    CharacterStates* machine = blorin ? blorin->states() : nullptr;
    return machine && machine->IsInState<T>();
  }

  // Steps until play has begun.
  bool RunUntilPlaying() {
    return RunSecondsUntil([] { return CurrentSubstate() == "PlayingSubstate"; }, 20.0f);
  }
  bool RunUntilSubstate(const std::string& name, float maxSeconds) {
    return RunSecondsUntil([&] { return CurrentSubstate() == name; }, maxSeconds);
  }
  bool RunUntilEnd(float maxSeconds) {
    return RunSecondsUntil([this] { return !All("end").empty(); }, maxSeconds);
  }

  std::vector<const Moment*> All(const std::string& prefix) const {
    std::vector<const Moment*> found;
    for (const auto& m : moments)
      if (m.what.rfind(prefix, 0) == 0) found.push_back(&m);
    return found;
  }
  std::vector<std::string> NamesFrom(const std::string& first) const {
    std::vector<std::string> names;
    bool on = false;
    for (const auto& m : moments) {
      on = on || m.what == first;
      if (on) names.push_back(m.what);
    }
    return names;
  }

  // A death that bursts the creature at once.
  static void Kill(BlorinInGame* blorin) {
    DyingConfig config;
    config.explode = true;
    if (CharacterStates* machine = blorin->states())
      if (CharacterState* state = machine->currentState.get()) state->die(config);
  }

  std::vector<Moment> moments;
  std::vector<BlorinInGame*> spawned;
  engine::AudioClip* winSong = nullptr;
};

}  // namespace finishtest
