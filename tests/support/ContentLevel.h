#pragma once
#include "tests/support/Frames.h"
#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/EnvironmentGuard.h"
#include "engine/core/Core.h"
#include "engine/data/SceneFiles.h"
#include "engine/platform/DataFolder.h"
#include "framework/core/Layers.h"
#include "level/BlorinInGame.h"
#include "level/BlorinsInGameManager.h"
#include "level/BlorinsLevel.h"
#include "level/GameSession.h"
#include "level/GameState.h"
#include "level/GameSubstates.h"
#include "level/LevelCommon.h"
#include "level/PlayingSubstate.h"
#include "ui/SceneSearch.h"
#include "progress/SavePassPhrase.h"
#include "tests/support/TrapTutorialsSeen.h"

namespace leveltest {

using namespace Tolvan::Blorins::BlorinsWorld;

// The game's own boot scene and level scenes from content/, with a data folder of the test's own.
class ContentLevelTest : public ::testing::Test {
 protected:
  ContentLevelTest() {
    ::setenv(Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, "level-test", 1);
    engine::DataFolder::Set(folder_);
    engine_.persistentDataPath = folder_.string();
    engine::InstallSceneFiles();
    Tolvan::Layers::RegisterPhysicsLayers();
  }
  ~ContentLevelTest() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  void Boot() {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Boot"));
    engine_.RunFrames(2);
  }

  static std::filesystem::path MakeFolder() {
    return testsupport::NewTempFolder("blorins-level");
  }

  static BlorinsInGameManager* Roster() { return FindInActiveScene<BlorinsInGameManager>(); }
  static GameSubstates* Substates() { return FindInActiveScene<GameSubstates>(); }
  static std::string CurrentSubstate() {
    GameSubstates* substates = Substates();
    GameSubstate* current = substates ? substates->currentSubstate.get() : nullptr;
    return current ? current->GetType().shortName : std::string();
  }
  // Unspawned, Spawned, Rescued, Dead.
  static std::vector<int> Counts() {
    BlorinsInGameManager* roster = Roster();
    std::vector<int> counts;
    for (int s = 0; s < kNumBlorinInGameStates; ++s)
      counts.push_back(roster ? roster->GetNumBlorinsInState(BlorinInGameState(s)) : -1);
    return counts;
  }

  template <class Pred>
  bool RunSecondsUntil(Pred pred, float maxSeconds) {
    return testsupport::RunSecondsUntil(engine_, pred, maxSeconds);
  }

  EnvironmentGuard passPhrase_{Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable};
  std::filesystem::path folder_ = MakeFolder();
  engine::Engine engine_;
};

}  // namespace leveltest
