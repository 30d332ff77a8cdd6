#pragma once
#include "tests/support/TempFolder.h"
#include "tests/support/EnvironmentGuard.h"
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/data/AssetDatabase.h"
#include "framework/core/DontDestroy.h"
#include "framework/platform/IPlatformManager.h"
#include "framework/platform/PlatformManager.h"
#include "level/GameSessionSinglePlayer.h"
#include "progress/GameProgressionSinglePlayer.h"
#include "progress/PlatformManagerSinglePlayer.h"
#include "progress/SaveDataBlorinsWorld.h"
#include "progress/SaveFileCodec.h"
#include "progress/SaveHandler.h"
#include "progress/SavePassPhrase.h"
#include "progress/World.h"
#include "progress/WorldServer.h"
#include "scenes/SceneFader.h"

namespace session_test {

using namespace ::Tolvan::Blorins::BlorinsWorld;
using Record = SaveData::V0::SaveDataBlorinsWorld;
using WorldID = World::WorldID;

inline constexpr const char* kPass = "session-pass";

// A single-player progression that keeps every level result the session hands it.
class RecordingProgression : public GameProgressionSinglePlayer {
  ENGINE_TYPE(RecordingProgression, GameProgressionSinglePlayer)

  struct Call {
    std::int32_t levelId, score, blorinsRescued, seedsRescued;
    bool operator==(const Call&) const = default;
  };

  void UpdateLevelStatus(const World& world, std::int32_t levelId, std::int32_t score, std::int32_t blorinsRescued,
                         std::int32_t seedsRescued) override {
    calls.push_back({levelId, score, blorinsRescued, seedsRescued});
    GameProgressionSinglePlayer::UpdateLevelStatus(world, levelId, score, blorinsRescued, seedsRescued);
  }

  std::vector<Call> calls;
};

inline std::ostream& operator<<(std::ostream& out, const RecordingProgression::Call& c) {
  return out << "{level " << c.levelId << ", score " << c.score << ", blorins " << c.blorinsRescued << ", seeds "
             << c.seedsRescued << "}";
}

// A device whose busy state the test sets.
class ScriptedPlatform : public engine::Behaviour, public ::Tolvan::Platform::IPlatformManager {
  ENGINE_TYPE(ScriptedPlatform, engine::Behaviour)

  ::Tolvan::Platform::ISaveManager* SaveManager() override { return nullptr; }
  bool Busy() const override { return busy; }
  ::Tolvan::Platform::PluginErrorHandler& OnPluginError() override { return onPluginError; }
  void InitSaveHandler(::Tolvan::Platform::SaveRecordKind, ::Tolvan::Platform::ISaveHandler*) override {}
  void Update() override {}

  bool busy = false;
  ::Tolvan::Platform::PluginErrorHandler onPluginError;
};

class ScriptedFront : public ::Tolvan::Platform::PlatformManager {
  ENGINE_TYPE(ScriptedFront, ::Tolvan::Platform::PlatformManager)

  void Use(ScriptedPlatform* native) { _platformManager = native; }
};

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Scenes known by name, each one root object "<name> root"; the menu is "Menu".
class SceneFlowTest : public ::testing::Test {
 protected:
  SceneFlowTest() {
    for (const char* name : {"Level_A", "Level_B", "Level_C", "Menu"})
      engine::SceneManager::RegisterScene(name, [name](engine::Scene&, std::string&) {
        engine::SceneObject::Create(std::string(name) + " root");
        return true;
      });
  }

  // The fader as scene data places it: kept across scene loads.
  SceneFader* AddFader() {
    auto* object = engine::SceneObject::Create("SceneFader");
    object->AddComponent<::Tolvan::DontDestroy>();
    return object->AddComponent<SceneFader>();
  }

  // Steps frames until the running scene change has ended; the number of frames it took.
  int FinishSceneChange(int limit = 600) {
    int frames = 0;
    while (SceneFader::instance && SceneFader::instance->isChangingScene() && frames < limit) {
      engine_.Step();
      ++frames;
    }
    EXPECT_LT(frames, limit) << "the scene change did not end";
    return frames;
  }

  static std::string ActiveScene() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
  }

  engine::Engine engine_;
  engine::LogCapture log_;
};

// The first scene with the save chain, a recording progression, the session and the fader; worlds
// made in code. Each test runs on a fresh persistent-data folder.
class SessionTest : public SceneFlowTest {
 protected:
  SessionTest() {
    ::setenv(::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, kPass, 1);
    engine_.persistentDataPath = folder_.string();
    move_ = MakeWorld("Move", WorldID::Move, {"Level_A", "Level_B", "Level_C"});
    light_ = MakeWorld("Light", WorldID::Light, {"Level_A", "Level_B"});
    gappy_ = MakeWorld("Gappy", WorldID::Test, {"Level_A", "", "Level_C"});
    engine::SceneManager::RegisterScene("Boot", [this](engine::Scene&, std::string&) {
      Keep("SaveHandler")->AddComponent<::Tolvan::SaveData::SaveHandler>();
      Keep("PlatformManager")->AddComponent<::Tolvan::Platform::PlatformManagerSinglePlayer>();
      progression_ = Keep("GameProgression")->AddComponent<RecordingProgression>();
      progression_->_allWorlds = {engine::Ref<WorldServer>(move_), engine::Ref<WorldServer>(light_),
                                  engine::Ref<WorldServer>(gappy_)};
      session_ = Keep("GameSession")->AddComponent<GameSessionSinglePlayer>();
      session_->_menuScenePath._path = "Menu";
      fader_ = AddFader();
      return true;
    });
    EXPECT_TRUE(engine::SceneManager::LoadScene("Boot"));
  }
  ~SessionTest() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  static std::filesystem::path MakeFolder() {
    return testsupport::NewTempFolder("blorins-session");
  }

  static engine::SceneObject* Keep(const char* name) {
    auto* object = engine::SceneObject::Create(name);
    object->AddComponent<::Tolvan::DontDestroy>();
    return object;
  }

  static WorldServer* MakeWorld(const std::string& name, WorldID id, std::vector<std::string> levels) {
    auto& assets = engine::AssetDatabase::Get();
    auto world = std::make_unique<World>();
    world->worldID = id;
    world->levels = std::move(levels);
    auto* base = static_cast<World*>(assets.Add("worlds/" + name + ".json", std::move(world)));
    auto server = std::make_unique<WorldServer>();
    server->worldBase = base;
    return static_cast<WorldServer*>(assets.Add("worlds/" + name + "Server.json", std::move(server)));
  }

  // The session in a level of the world, as after a load from the menus.
  void PlayIn(WorldServer* world, std::int32_t levelIdx) {
    session_->world = world;
    session_->levelIdx = levelIdx;
    session_->ResetLevelState();
  }

  // The record that save.dat holds.
  std::unique_ptr<Record> SavedRecord() const {
    auto result = ::Tolvan::SaveData::SaveFileCodec(kPass).Decode<Record>(ReadBytes(folder_ / "save.dat"));
    EXPECT_TRUE(result.report.Loaded()) << result.report.detail;
    return std::move(result.record);
  }

  EnvironmentGuard passPhraseGuard_{::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable};
  std::filesystem::path folder_ = MakeFolder();
  WorldServer* move_ = nullptr;
  WorldServer* light_ = nullptr;
  WorldServer* gappy_ = nullptr;
  RecordingProgression* progression_ = nullptr;
  GameSession* session_ = nullptr;
  SceneFader* fader_ = nullptr;
};

}  // namespace session_test
