#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Core.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/GameServices.h"
#include "progress/GameProgressionSinglePlayer.h"
#include "progress/SavePassPhrase.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TrapTutorialsSeen.h"
#include "tests/ui/menus/MenuDriver.h"

// The game's boot scene, menu and levels from content/, with a data folder of the test's own,
// driven by the runner's input script as a finger on the screen.
class GameContentTest : public ::testing::Test, public menutest::MenuDriver {
 protected:
  GameContentTest() {
    ::setenv(Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, "menu-test", 1);
    engine::DataFolder::Set(folder_);
    engine_.persistentDataPath = folder_.string();
    Attach(engine_, folder_);
    engine::GameServices::Reset();
  }
  ~GameContentTest() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // The services of a boot without its disclaimer, which would lead on to the menu.
  void BootServices() {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Boot"));
    engine::SceneManager::GetActiveScene()->Find("Disclaimer")->SetActive(false);
    engine_.RunFrames(2);
  }

  static WorldServer* World(int index) {
    return Tolvan::Blorins::BlorinsWorld::GameProgressionSinglePlayer::Get()->_allWorlds[size_t(index)].get();
  }

  std::filesystem::path folder_ = testsupport::NewTempFolder("blorins-menus");
  engine::Engine engine_;
};
