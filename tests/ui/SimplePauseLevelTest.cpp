#include <gtest/gtest.h>

#include "tests/ui/menus/GameContentTest.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "level/GameState.h"
#include "level/GameSubstates.h"
#include "tests/support/Frames.h"
#include "ui/SimplePauseScreen.h"
#include "ui/framework/RenderUICamera.h"
#include "ui/framework/ScreenSpaceCanvasMainCameraAssigner.h"

namespace {

using Tolvan::Blorins::BlorinsWorld::GameState;
using Tolvan::Blorins::BlorinsWorld::GameSubstates;
using Tolvan::Blorins::BlorinsWorld::SimplePauseScreen;

// The test level's stand-alone pause: two buttons whose action lists call the pause screen's
// Pause and Resume, pressed by the runner's input script as a finger on the screen, on a canvas
// that the level's main camera draws.
class SimplePauseLevel : public GameContentTest {
 protected:
  void SetUp() override {
    BootServices();
    ASSERT_TRUE(engine::SceneManager::LoadScene("TestLevel"));
    ASSERT_TRUE(testsupport::RunFramesUntil(engine_, [] { return Substate() == "PlayingSubstate"; }, 900));
    ASSERT_NE(SimplePauseScreen::instance.get(), nullptr);
    SimplePauseScreen::instance->onPause.Add(this, [this] { ++pauses_; });
    SimplePauseScreen::instance->onResume.Add(this, [this] { ++resumes_; });
  }
  void Press(const char* button) {
    Script(std::string("1 press SimplePause/Canvas/") + button + "\n");
    engine_.RunFrames(5);
  }
  static std::string Substate() {
    auto found = engine::SceneManager::GetActiveScene()->FindComponents<GameSubstates>(true);
    auto* current = found.empty() ? nullptr : found.front()->currentSubstate.get();
    return current ? current->GetType().shortName : std::string();
  }
  static float LevelTime() {
    auto found = engine::SceneManager::GetActiveScene()->FindComponents<GameState>(true);
    return found.empty() ? -1.0f : found.front()->levelTimer()->time;
  }

  int pauses_ = 0;
  int resumes_ = 0;
};

// The pause's canvas is drawn by the level's main camera, handed to it when the level loads: the
// pause comes after the cameras in the level's file, so that the camera is there when it wakes.
TEST_F(SimplePauseLevel, ItsCanvasIsDrawnByTheLevelsMainCamera) {
  engine::SceneObject* object = engine::SceneManager::GetActiveScene()->Find("SimplePause/Canvas");
  auto* canvas = object->GetComponent<engine::Canvas>();
  ASSERT_NE(engine::Camera::main(), nullptr);
  EXPECT_EQ(canvas->worldCamera.get(), engine::Camera::main());
  EXPECT_EQ(object->GetComponent<RenderUICamera>()->CameraRender.get(), engine::Camera::main());
  EXPECT_EQ(object->GetComponent<ScreenSpaceCanvasMainCameraAssigner>(), nullptr) << "its work done, the assigner is gone";
}

TEST_F(SimplePauseLevel, ItsButtonsStopAndRestartGameTimeAndRaiseTheEvents) {
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  Press("Pause");
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(pauses_, 1);
  EXPECT_EQ(resumes_, 0);
  const float paused = LevelTime();
  engine_.RunFrames(60);
  EXPECT_EQ(LevelTime(), paused) << "the level's clock stands while paused";

  Press("Resume");
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(pauses_, 1);
  EXPECT_EQ(resumes_, 1);
  engine_.RunFrames(30);
  EXPECT_NE(LevelTime(), paused) << "the clock runs again";
}

}  // namespace
