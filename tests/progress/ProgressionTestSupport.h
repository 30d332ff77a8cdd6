#pragma once
#include "tests/support/TempFolder.h"
#include "tests/support/EnvironmentGuard.h"
#include "tests/support/SaveFixtures.h"
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/data/AssetDatabase.h"
#include "engine/math/Hash.h"
#include "framework/core/DontDestroy.h"
#include "framework/services/MainSystem.h"
#include "framework/services/SaveGameAssetPack.h"
#include "framework/services/SaveGameAssetProvider.h"
#include "progress/GameProgressionSinglePlayer.h"
#include "progress/PlatformManagerSinglePlayer.h"
#include "progress/SaveDataBlorinsWorld.h"
#include "progress/SaveFileCodec.h"
#include "progress/SaveHandler.h"
#include "progress/SavePassPhrase.h"
#include "progress/World.h"
#include "progress/WorldServer.h"

namespace progression_test {

using Record = ::Tolvan::Blorins::BlorinsWorld::SaveData::V0::SaveDataBlorinsWorld;
using Progression = ::Tolvan::Blorins::BlorinsWorld::GameProgressionSinglePlayer;
using ::Tolvan::Platform::PlatformManagerSinglePlayer;
using ::Tolvan::SaveData::SaveHandler;
using WorldID = World::WorldID;

using testsupport::kPass;
using testsupport::ReadBytes;
using testsupport::SaveFixture;
using testsupport::WriteBytes;

// A stand-in for a prop: any asset the saved-asset packs list.
class TestProp : public engine::Asset {
 public:
  ENGINE_TYPE(TestProp, engine::Asset)
};

// The record a save file holds, or empty when it does not read.
inline std::optional<std::string> RecordJsonOf(const std::filesystem::path& file) {
  const auto result = ::Tolvan::SaveData::SaveFileCodec(kPass).Decode<Record>(ReadBytes(file));
  if (!result.report.Loaded()) return std::nullopt;
  return result.record->ToJsonText();
}

// What the first scene holds, in creation order: the root service object with the saved-asset
// provider, the save handler, the platform front and the progression.
struct BootOptions {
  bool progressionBeforeSaveChain = false;
  std::function<void(Progression&)> configure;
  bool keepAliveFirst = true;
};

// A progression that logs its prop and world unlocks.
inline BootOptions Traced() {
  BootOptions options;
  options.configure = [](Progression& p) { p.trace = true; };
  return options;
}

// A fresh engine per test with a temporary persistent-data folder, the reference pass phrase in
// the environment, two props in a saved-asset pack (the hat among the initial props), the worlds
// of content/worlds and every log line captured.
class ProgressionTest : public ::testing::Test {
 protected:
  ProgressionTest() {
    ::setenv(::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, kPass, 1);
    engine_->persistentDataPath = folder_.string();
    MakeAssets();
  }
  ~ProgressionTest() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  static std::filesystem::path MakeFolder() {
    return testsupport::NewTempFolder("blorins-progression");
  }

  std::filesystem::path SaveFile() const { return folder_ / "save.dat"; }

  // Ends this run's engine and starts another on the same data folder, as a new start of the app.
  void NewRun() {
    engine_.reset();
    engine_.emplace();
    engine_->persistentDataPath = folder_.string();
    MakeAssets();
  }

  // The props, their pack and the worlds, in the current engine's asset database.
  void MakeAssets() {
    auto& assets = engine::AssetDatabase::Get();
    hat_ = static_cast<TestProp*>(assets.Add("props/hat.json", std::make_unique<TestProp>()));
    scarf_ = static_cast<TestProp*>(assets.Add("props/scarf.json", std::make_unique<TestProp>()));
    auto pack = std::make_unique<::Tolvan::SaveGameAssetPack>();
    pack->saveGameAssets.push_back(SaveGameAsset{"Hat", engine::Ref<engine::Object>(hat_)});
    pack->saveGameAssets.push_back(SaveGameAsset{"Scarf", engine::Ref<engine::Object>(scarf_)});
    pack_ = static_cast<::Tolvan::SaveGameAssetPack*>(assets.Add("props.json", std::move(pack)));
    move_ = assets.Load<WorldServer>("worlds/MoveServer.json");
    light_ = assets.Load<WorldServer>("worlds/LightServer.json");
  }

  static std::int32_t HatId() { return engine::StringToHash("props_Hat"); }
  static std::int32_t ScarfId() { return engine::StringToHash("props_Scarf"); }

  // A progression object as scene data makes it: kept across scene loads, the content's worlds,
  // the hat as the only initial prop. Scene data may list the keep-alive component before or after
  // the progression.
  Progression* AddProgression(const std::function<void(Progression&)>& configure, bool keepAliveFirst = true) {
    auto* object = engine::SceneObject::Create("GameProgression");
    if (keepAliveFirst) object->AddComponent<::Tolvan::DontDestroy>();
    auto* progression = object->AddComponent<Progression>();
    if (!keepAliveFirst) object->AddComponent<::Tolvan::DontDestroy>();
    progression->_allWorlds = {engine::Ref<WorldServer>(move_), engine::Ref<WorldServer>(light_)};
    progression->_initialPropsUnlocked = {engine::Ref<engine::Asset>(hat_)};
    if (configure) configure(*progression);
    return progression;
  }

  void AddMainSystem() {
    auto* root = engine::SceneObject::Create("MainSystem");
    auto* main = root->AddComponent<::Tolvan::MainSystem>();
    auto* child = engine::SceneObject::Create("SaveGameAssetProvider", root->transform());
    child->SetActive(false);
    auto* provider = child->AddComponent<::Tolvan::SaveGameAssetProvider>();
    provider->saveGameAssetPacks = {engine::Ref<::Tolvan::SaveGameAssetPack>(pack_)};
    main->_saveGameAssetProvider = provider;
  }

  static void AddSaveChain() {
    auto* handler = engine::SceneObject::Create("SaveHandler");
    handler->AddComponent<::Tolvan::DontDestroy>();
    handler->AddComponent<SaveHandler>();
    auto* front = engine::SceneObject::Create("PlatformManager");
    front->AddComponent<::Tolvan::DontDestroy>();
    front->AddComponent<PlatformManagerSinglePlayer>();
  }

  // Loads the first scene and answers the progression it made.
  Progression* Boot(BootOptions options = {}) {
    Progression* made = nullptr;
    engine::SceneManager::RegisterScene("Boot", [this, &made, &options](engine::Scene&, std::string&) {
      AddMainSystem();
      if (options.progressionBeforeSaveChain) made = AddProgression(options.configure, options.keepAliveFirst);
      AddSaveChain();
      if (!options.progressionBeforeSaveChain) made = AddProgression(options.configure, options.keepAliveFirst);
      return true;
    });
    EXPECT_TRUE(engine::SceneManager::LoadScene("Boot"));
    return made;
  }

  // Starts on a save file that holds the record.
  Progression* BootOn(const Record& record, BootOptions options = {}) {
    WriteBytes(SaveFile(), ::Tolvan::SaveData::SaveFileCodec(kPass).Encode(record));
    return Boot(std::move(options));
  }

  static Record* CurrentRecord() { return SaveHandler::GetSaveData<Record>(); }

  // The save file holds exactly the record in memory.
  ::testing::AssertionResult FileHoldsCurrentRecord() const {
    const auto json = RecordJsonOf(SaveFile());
    if (!json) return ::testing::AssertionFailure() << "save.dat does not read";
    if (!CurrentRecord()) return ::testing::AssertionFailure() << "no record";
    if (*json != CurrentRecord()->ToJsonText())
      return ::testing::AssertionFailure() << "file: " << *json << "\nmemory: " << CurrentRecord()->ToJsonText();
    return ::testing::AssertionSuccess();
  }

  const World& Move() const { return *move_->worldBase; }
  const World& Light() const { return *light_->worldBase; }

  EnvironmentGuard passPhraseGuard_{::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable};
  std::filesystem::path folder_ = MakeFolder();
  std::optional<engine::Engine> engine_{std::in_place};
  engine::LogCapture log_;
  TestProp* hat_ = nullptr;
  TestProp* scarf_ = nullptr;
  ::Tolvan::SaveGameAssetPack* pack_ = nullptr;
  WorldServer* move_ = nullptr;
  WorldServer* light_ = nullptr;
};

}  // namespace progression_test
