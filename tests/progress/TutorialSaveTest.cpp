/*
 * Checks that automatic saving is held back while a tutorial runs, and that its end writes the
 * record together with the completion flag. A tutorial with a single phase stays open until its
 * done flag is set, so the test picks the frame of completion. A second engine on the same data
 * folder then has to read the flag back.
 */
#include <gtest/gtest.h>

#include "tests/progress/SaveTest.h"
#include "framework/services/Tutorials.h"

namespace save_test {
namespace {

using Tolvan::Tutorial;
using Tolvan::TutorialPhase;
using Tolvan::Tutorials;

// One phase that ends when the test says so.
class GateTutorial : public Tutorial {
  ENGINE_TYPE(GateTutorial, Tutorial)

  bool done = false;
  void InitSteps() override {
    TutorialPhase phase;
    // Captures this and reads done when evaluated, so setting the flag from outside ends the phase
    // at a later check.
    phase._completeCondition = [this] { return done; };
    _phases.push_back(std::move(phase));
  }
  void OnLaunched() override { done = false; }
};

class TutorialSaving : public SaveTest {
 protected:
  static Tutorials* MakeRegistry() {
    auto* object = engine::SceneObject::Create("Tutorials");
    // Inactive during assembly, so the registry is activated with the gate already below it.
    object->SetActive(false);
    auto* registry = object->AddComponent<Tutorials>();
    engine::SceneObject::Create("Gate", object->transform())->AddComponent<GateTutorial>();
    object->SetActive(true);
    return registry;
  }
};

TEST_F(TutorialSaving, NoWriteWhileATutorialRunsAndItsFinishSavesTheFlagForTheNextStart) {
  LoadFirstScene();
  Tutorials* registry = MakeRegistry();
  EXPECT_FALSE(registry->IsTutorialCompleted<GateTutorial>());

  registry->LaunchTutorial<GateTutorial>();
  CurrentRecord()->unlockedProps.push_back(7);
  AutoSave();
  engine_.RunFrames(2);
  // The new prop is in the record by now, but two frames after the save request there is still no
  // file.
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));

  registry->GetTutorial<GateTutorial>()->done = true;
  engine_.Step();
  EXPECT_FALSE(registry->IsTutorialActive());
  const auto json = RecordJsonOf(SaveFile(), kPass);
  ASSERT_TRUE(json);
  EXPECT_NE(json->find(R"("_tutorialsCompleted":[true])"), std::string::npos) << *json;
  EXPECT_NE(json->find(R"("unlockedProps":[7])"), std::string::npos) << *json;
  EXPECT_TRUE(registry->IsTutorialCompleted<GateTutorial>());

  engine::Engine restarted;
  restarted.persistentDataPath = folder_.string();
  LoadFirstScene();
  EXPECT_EQ(CurrentRecord()->_tutorialsCompleted, std::vector<bool>{true});
  EXPECT_TRUE(MakeRegistry()->IsTutorialCompleted<GateTutorial>());
}

}  // namespace
}  // namespace save_test
