#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "app/InputScript.h"
#include "engine/core/Core.h"
#include "engine/data/SceneFiles.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/GameServices.h"
#include "framework/core/Layers.h"
#include "progress/GameProgressionSinglePlayer.h"
#include "progress/SavePassPhrase.h"

// The game's boot scene, menu and levels from content/, with a data folder of the test's own,
// driven by the runner's input script as a finger on the screen.
class GameContentTest : public ::testing::Test {
 protected:
  GameContentTest() {
    ::setenv(Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, "menu-test", 1);
    engine::DataFolder::Set(folder_);
    engine_.persistentDataPath = folder_.string();
    engine::InstallSceneFiles();
    Tolvan::Layers::RegisterPhysicsLayers();
    engine::GameServices::Reset();
  }
  ~GameContentTest() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  static std::filesystem::path MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "blorins-menus-XXXXXX").string();
    return ::mkdtemp(pattern.data());
  }

  // The services of a boot without its disclaimer, which would lead on to the menu.
  void BootServices() {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Boot"));
    engine::SceneManager::GetActiveScene()->Find("Disclaimer")->SetActive(false);
    engine_.RunFrames(2);
  }

  // Lines of the runner's input script, their frames counted from now.
  void Script(const std::string& text) {
    const auto path = folder_ / "input.txt";
    std::ofstream(path) << text;
    std::string error;
    auto script = blorins::InputScript::Load(path.string(), 1280, 720, false, error);
    ASSERT_TRUE(script) << error;
    script->Install(engine_, engine::Time::frameCount());
  }

  static std::string SceneName() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
  }
  static WorldServer* World(int index) {
    return Tolvan::Blorins::BlorinsWorld::GameProgressionSinglePlayer::Get()->_allWorlds[size_t(index)].get();
  }

  std::filesystem::path folder_ = MakeFolder();
  engine::Engine engine_;
};
