#include <gtest/gtest.h>

#include "tests/progress/SaveTest.h"
#include "framework/platform/DesktopPlatformManager.h"
#include "framework/platform/DesktopSaveManager.h"
#include "framework/platform/DummyPlatformManagerBlorinsWorld.h"
#include "progress/SaveDataBlorinsWorld.h"

namespace save_test {
namespace {

using Tolvan::Platform::Desktop::DesktopPlatformManager;
using Tolvan::Platform::Desktop::DesktopSaveManager;
using Tolvan::Platform::Dummy::DummyPlatformManagerBlorinsWorld;

class Startup : public SaveTest {};

TEST_F(Startup, WithoutASaveFileTheEmptyRecordStaysAndNoFileIsMade) {
  const Boot boot = LoadFirstScene();
  ASSERT_TRUE(boot.handler && boot.front);
  EXPECT_EQ(SaveHandler::instance.get(), boot.handler.get());
  EXPECT_EQ(PlatformManagerSinglePlayer::instance.get(), boot.front.get());
  ASSERT_NE(CurrentRecord(), nullptr);
  EXPECT_EQ(CurrentRecord()->ToJsonText(), kFreshJson);
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
  EXPECT_TRUE(LinesWith("SAVEMANAGER").empty());
  EXPECT_TRUE(LinesWith("SAVEHANDLER").empty());
  engine_.RunFrames(3);
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(Startup, WithASaveFileTheFileIsLoadedBeforeTheFrontsCreationEnds) {
  WriteBytes(SaveFile(), SaveFixture("save-progress.dat"));
  const Boot boot = LoadFirstScene();
  ASSERT_NE(CurrentRecord(), nullptr);
  EXPECT_EQ(CurrentRecord()->ToJsonText(), kProgressJson);
  EXPECT_FALSE(boot.front->loadedFromAnotherSaveVersion);
  EXPECT_EQ(log_.lines().size(), 0u) << log_.Text();
  // Reading alone writes nothing.
  EXPECT_EQ(ReadBytes(SaveFile()), SaveFixture("save-progress.dat"));
}

TEST_F(Startup, TheReferenceFilesLoadToExactlyTheirRecords) {
  for (const auto& [file, json] : {std::pair{"save-fresh.dat", kFreshJson}, std::pair{"save-progress.dat", kProgressJson}}) {
    engine::Engine engine;
    engine.persistentDataPath = folder_.string();
    WriteBytes(SaveFile(), SaveFixture(file));
    LoadFirstScene();
    ASSERT_NE(CurrentRecord(), nullptr) << file;
    EXPECT_EQ(CurrentRecord()->ToJsonText(), json) << file;
  }
}

TEST_F(Startup, TheFrontPicksTheFileSaveManagerAndTheNoOpNetworkFeatures) {
  const Boot boot = LoadFirstScene();
  EXPECT_EQ(dynamic_cast<DesktopPlatformManager*>(boot.front->NativePlatformManager()), DesktopPlatformManager::Get());
  EXPECT_EQ(dynamic_cast<DesktopSaveManager*>(boot.front->SaveManager()), DesktopSaveManager::Get());
  EXPECT_EQ(dynamic_cast<DummyPlatformManagerBlorinsWorld*>(boot.front->DesktopFeatures()),
            DummyPlatformManagerBlorinsWorld::Get());
  EXPECT_TRUE(DesktopSaveManager::Get()->bound());
  EXPECT_EQ(DesktopSaveManager::Get()->saveFileFullPath(), SaveFile());
}

TEST_F(Startup, AFrontCreatedBeforeTheHandlerBindsNothingAndSaysNothing) {
  WriteBytes(SaveFile(), SaveFixture("save-progress.dat"));
  const Boot boot = LoadFirstScene(Order::FrontFirst);
  ASSERT_TRUE(boot.handler);
  EXPECT_FALSE(boot.handler->initialized());
  EXPECT_EQ(CurrentRecord(), nullptr);
  EXPECT_FALSE(DesktopSaveManager::Get()->bound());
  EXPECT_TRUE(DesktopSaveManager::Get()->saveFileFullPath().empty());
  EXPECT_EQ(log_.lines().size(), 0u) << log_.Text();
  AutoSave();
  EXPECT_EQ(ReadBytes(SaveFile()), SaveFixture("save-progress.dat"));
}

TEST_F(Startup, WithoutAHandlerAutoSaveCreatesNoFile) {
  LoadFirstScene(Order::FrontOnly);
  AutoSave();
  DesktopSaveManager::Get()->AutoSave(false);
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
  EXPECT_EQ(log_.lines().size(), 0u) << log_.Text();
}

TEST_F(Startup, ASecondInitWarnsOnceAndChangesNothing) {
  WriteBytes(SaveFile(), SaveFixture("save-progress.dat"));
  const Boot boot = LoadFirstScene();
  Record* before = CurrentRecord();
  // Another file on disk must not be read again.
  WriteBytes(SaveFile(), SaveFixture("save-fresh.dat"));
  boot.front->Init(boot.handler.get());
  const auto warnings = LinesWith("[PLATFORMMANAGER] WARNING: Calling Init() on an already initialized "
                                  "PlatformManagerServer. Ignoring call.");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].level, engine::LogLevel::Warning);
  EXPECT_EQ(log_.lines().size(), 1u) << log_.Text();
  EXPECT_EQ(CurrentRecord(), before);
  EXPECT_EQ(CurrentRecord()->ToJsonText(), kProgressJson);
  EXPECT_EQ(ReadBytes(SaveFile()), SaveFixture("save-fresh.dat"));
}

TEST_F(Startup, TheFrontIsNeverBusy) {
  engine::SceneManager::RegisterScene("Empty", [](engine::Scene&, std::string&) { return true; });
  const Boot boot = LoadFirstScene();
  EXPECT_FALSE(boot.front->Busy());
  EXPECT_FALSE(boot.front->NativePlatformManager()->Busy());
  AutoSave();
  EXPECT_FALSE(boot.front->Busy());
  ASSERT_TRUE(engine::SceneManager::LoadScene("Empty"));
  engine_.RunFrames(2);
  EXPECT_FALSE(PlatformManagerSinglePlayer::instance->Busy());
  EXPECT_FALSE(DummyPlatformManagerBlorinsWorld::Get()->Busy());
}

TEST_F(Startup, TheSaveChainOutlivesSceneLoads) {
  engine::SceneManager::RegisterScene("Level", [](engine::Scene&, std::string&) { return true; });
  const Boot boot = LoadFirstScene();
  engine_.RunFrames(2);
  ASSERT_TRUE(engine::SceneManager::LoadScene("Level"));
  engine_.RunFrames(2);
  ASSERT_TRUE(boot.front && boot.handler);
  ASSERT_EQ(PlatformManagerSinglePlayer::instance.get(), boot.front.get());
  CurrentRecord()->unlockedProps.push_back(77);
  AutoSave();
  const auto json = RecordJsonOf(SaveFile(), kPass);
  ASSERT_TRUE(json);
  EXPECT_NE(json->find(R"("unlockedProps":[77])"), std::string::npos) << *json;
}

TEST_F(Startup, OlderSaveVersionZeroIsReadAgainAndRemembered) {
  WriteBytes(SaveFile(), SaveFixture("save-fresh.dat"));
  const Boot boot = LoadFirstScene();
  WriteBytes(SaveFile(), SaveFixture("save-progress.dat"));
  boot.front->ManageSaveVersion(0);
  EXPECT_TRUE(boot.front->loadedFromAnotherSaveVersion);
  EXPECT_EQ(CurrentRecord()->ToJsonText(), kProgressJson);
}

TEST_F(Startup, AnyOtherOlderSaveVersionCannotBeLoaded) {
  WriteBytes(SaveFile(), SaveFixture("save-fresh.dat"));
  const Boot boot = LoadFirstScene();
  WriteBytes(SaveFile(), SaveFixture("save-progress.dat"));
  boot.front->ManageSaveVersion(3);
  EXPECT_FALSE(boot.front->loadedFromAnotherSaveVersion);
  EXPECT_EQ(CurrentRecord()->ToJsonText(), kFreshJson);
  const auto lines = LinesWith("[SAVEHANDLER] ERROR: Unknown save version 3. Can't load!");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, engine::LogLevel::Info);
}

}  // namespace
}  // namespace save_test
