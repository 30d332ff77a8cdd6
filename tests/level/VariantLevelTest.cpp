#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/ContentLevel.h"
#include "app/InputScript.h"
#include "cameras/TargetCameraConfig.h"
#include "engine/core/Time.h"
#include "framework/core/TimeScaler.h"
#include "framework/core/Timer.h"
#include "level/BlorinInGame.h"
#include "level/LevelConfig.h"
#include "level/SP_EndlessLevel.h"
#include "level/SP_RunnerLevel.h"
#include "level/SP_RunnerLevelCheckpoint.h"
#include "ui/SP_RotatingLevel.h"
#include "ui/framework/UI_ButtonHandler.h"

namespace variantstest {
namespace {

using namespace Tolvan::Blorins::BlorinsWorld;

class VariantLevelTest : public leveltest::ContentLevelTest {
 protected:
  void Load(const std::string& level) {
    Boot();
    ASSERT_TRUE(engine::SceneManager::LoadScene(level));
    engine_.Step();
  }
  template <class T>
  static T* Find() {
    auto found = engine::SceneManager::GetActiveScene()->FindComponents<T>(true);
    return found.empty() ? nullptr : found.front();
  }
  bool Ended() const { return ended_; }
  bool RunToTheEnd(float maxSeconds) { return RunSecondsUntil([this] { return ended_; }, maxSeconds); }

  // The player's touches from now on, in the runner's input script form.
  void Touch(const std::string& lines) {
    const std::filesystem::path path = folder_ / "touch.txt";
    std::ofstream(path) << lines;
    std::string error;
    auto script = blorins::InputScript::Load(path.string(), engine_.screenWidth, engine_.screenHeight, false, error);
    ASSERT_TRUE(script) << error;
    script->Install(engine_, engine::Time::frameCount());
  }

  VariantLevelTest() {
    BlorinsLevel::onLevelEndEvent.Add(static_cast<const void*>(this), [this](bool won) {
      ended_ = true;
      won_ = won;
    });
  }
  ~VariantLevelTest() override { BlorinsLevel::onLevelEndEvent.RemoveKey(static_cast<const void*>(this)); }

  bool ended_ = false;
  bool won_ = false;
};

// The endless level: the roster refills when the last creature leaves the tube, every rescue is a
// level-up, the game speed follows the scene's table, and only the timer ends the level.
TEST_F(VariantLevelTest, TheEndlessLevelRefillsLevelsUpAndEndsOnTheTimer) {
  std::vector<int> levelUps, refills;
  std::vector<float> speeds;
  SP_EndlessLevel::onLevelUpEvent.Add(static_cast<const void*>(&levelUps), [&](int32_t level) {
    levelUps.push_back(level);
    speeds.push_back(Tolvan::TimeScaler::Get()->defaultValue);
  });
  BlorinsInGameManager::onEndlessRefillEvent.Add(static_cast<const void*>(&refills),
                                                 [&](int32_t batch) { refills.push_back(batch); });
  Load("Endless_01");
  LevelConfig* config = BlorinsLevel::Get()->levelConfig();
  ASSERT_TRUE(config->_endlessBlorins);
  EXPECT_EQ(Counts()[0], 4);
  // The extra time caught lengthens the 45 s of the level.
  ASSERT_TRUE(RunToTheEnd(150.0f));
  SP_EndlessLevel::onLevelUpEvent.RemoveKey(static_cast<const void*>(&levelUps));
  BlorinsInGameManager::onEndlessRefillEvent.RemoveKey(static_cast<const void*>(&refills));

  ASSERT_GE(refills.size(), 1u);
  EXPECT_EQ(refills.front(), 4);
  PlayingSubstate* playing = Substates()->playingSubstate();
  // More creatures came home than the roster first held: the refill kept them coming. The level's
  // total stays the first roster, which the time-out's share of rescues is measured against.
  EXPECT_GT(playing->_numRescuedBlorins, 4);
  EXPECT_EQ(playing->_numTotalBlorins, 4);
  EXPECT_LE(playing->_numRescuedBlorins + playing->_numDeadBlorins, 4 + 4 * int(refills.size()));
  ASSERT_EQ(levelUps.size(), size_t(playing->_numRescuedBlorins) + 1);
  for (size_t i = 0; i < levelUps.size(); ++i) {
    EXPECT_EQ(levelUps[i], int(i));
    EXPECT_EQ(speeds[i], i >= 8 ? 2.0f : i >= 4 ? 1.5f : 1.0f) << "level " << i;
  }
  EXPECT_TRUE(won_);
  EXPECT_LE(playing->gameState()->levelTimer()->time, 0.0f);
  EXPECT_EQ(Tolvan::TimeScaler::Get()->defaultValue, 1.0f);
  EXPECT_EQ(Tolvan::NonPersistentSingleton<GameSession>::Get()->score.perfect, 0);
}

// The runner level: each checkpoint reports once, for the first creature through it, in the
// order they stand on the way.
TEST_F(VariantLevelTest, TheRunnerLevelReportsEachCheckpointOnceInWayOrder) {
  std::vector<std::string> reached;
  SP_RunnerLevel::onCheckpointReachedEvent.Add(static_cast<const void*>(&reached),
                                               [&](SP_RunnerLevelCheckpoint* c, BlorinInGame* b) {
                                                 reached.push_back(c->sceneObject()->name() + " " +
                                                                   b->sceneObject()->name());
                                               });
  Load("Runner_01");
  SP_RunnerLevel* runner = Find<SP_RunnerLevel>();
  ASSERT_NE(runner, nullptr);
  EXPECT_EQ(SP_RunnerLevelCheckpoint::runnerLevel.get(), runner);
  ASSERT_TRUE(RunToTheEnd(90.0f));
  SP_RunnerLevel::onCheckpointReachedEvent.RemoveKey(static_cast<const void*>(&reached));
  ASSERT_EQ(reached.size(), 2u);
  EXPECT_EQ(reached[0].rfind("Checkpoint1 ", 0), 0u) << reached[0];
  EXPECT_EQ(reached[1].rfind("Checkpoint2 ", 0), 0u) << reached[1];
  // The first creature out is first through both.
  EXPECT_EQ(reached[0].substr(12), reached[1].substr(12));
  for (auto* checkpoint : engine::SceneManager::GetActiveScene()->FindComponents<SP_RunnerLevelCheckpoint>(true))
    EXPECT_TRUE(checkpoint->used);
  EXPECT_TRUE(won_);
}

class RotatingLevelTest : public VariantLevelTest {
 protected:
  void SetUp() override {
    Load("Rotating_01");
    rotating = Find<SP_RotatingLevel>();
    camera = Find<TargetCameraConfig>();
    ASSERT_TRUE(rotating && camera);
    ASSERT_EQ(rotating->targetCameraConfig.get(), camera);
    ASSERT_NE(rotating->touchArea.get(), nullptr);
    start = camera->azimuth;
  }
  void ToFirstRelease() {
    ASSERT_TRUE(RunSecondsUntil([] { return Counts()[1] + Counts()[2] + Counts()[3] > 0; }, 20.0f));
  }
  SP_RotatingLevel* rotating = nullptr;
  TargetCameraConfig* camera = nullptr;
  float start = 0.0f;
};

TEST_F(RotatingLevelTest, SwipesBeforeTheFirstReleaseTurnNothing) {
  EXPECT_FALSE(rotating->touchArea->enabled());
  Touch("1 touch down 300 360\n4 touch move 700 360\n7 touch up 700 360\n");
  engine_.RunFrames(10);
  EXPECT_EQ(camera->azimuth, start);
  ToFirstRelease();
  EXPECT_TRUE(rotating->touchArea->enabled());
}

// The set eases toward the turned azimuth as the level plays: the picture turns round smoothly.
TEST_F(RotatingLevelTest, TheCameraSetEasesTowardTheTurnedAzimuth) {
  ToFirstRelease();
  Touch("1 touch down 600 360\n4 touch move 800 360\n7 touch up 800 360\n");
  engine_.RunFrames(5);
  ASSERT_EQ(camera->azimuth, start + 180.0f);
  const float atTurn = camera->previousAzimuthValue();
  engine_.RunFrames(60);
  EXPECT_GT(camera->previousAzimuthValue(), atTurn);
  EXPECT_LT(camera->previousAzimuthValue(), camera->azimuth);
}

// The volumes on the path: the first creature past the first one is followed from nearer and a
// little above; past the last one the camera frames the whole level again. Neither undoes a turn.
TEST_F(RotatingLevelTest, ThePathsVolumesFollowTheFirstCreatureThenFrameTheLevelAgain) {
  engine::Transform* overview = camera->target.get();
  ASSERT_NE(overview, nullptr);
  ASSERT_TRUE(RunSecondsUntil(
      [this] { return camera->target && camera->target->sceneObject()->GetComponent<BlorinInGame>(); }, 30.0f));
  EXPECT_FLOAT_EQ(camera->distance, 14.0f);
  EXPECT_FLOAT_EQ(camera->heightOffset, 0.5f);
  EXPECT_FLOAT_EQ(camera->angle, 30.0f);
  EXPECT_EQ(camera->azimuth, start);
  ASSERT_TRUE(RunSecondsUntil([this, overview] { return camera->target.get() == overview; }, 30.0f));
  EXPECT_FLOAT_EQ(camera->distance, 20.0f);
  EXPECT_FLOAT_EQ(camera->heightOffset, 0.0f);
  EXPECT_FLOAT_EQ(camera->angle, 30.0f);
  EXPECT_EQ(camera->azimuth, start);
}

// A rotating level in a scene without its camera set or touch screen says so once and stays idle.
TEST(RotatingLevelAloneTest, WithoutCameraOrTouchAreaItWarnsOnceAndTurnsNothing) {
  engine::Engine engine;
  engine::LogCapture log;
  SP_RotatingLevel* rotating = engine::SceneObject::Create("Rotating")->AddComponent<SP_RotatingLevel>();
  rotating->OnBlorinSpawned(nullptr);
  engine.RunFrames(30);
  EXPECT_EQ(log.Count("[SP_RotatingLevel] The scene has no target camera configuration"), 1) << log.Text();
  EXPECT_EQ(log.Count("[SP_RotatingLevel] The scene has no touch area"), 1) << log.Text();
  EXPECT_FALSE(rotating->swiping);
}

struct SwipeCase {
  const char* name;
  const char* touches;  // runner input lines; frame 1 is the first frame after the first release
  float turned;         // total azimuth change
};
// By name: gtest's byte dump would read the padding after `turned`.
void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

class RotatingSwipeTest : public RotatingLevelTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(RotatingSwipeTest, TurnsByTheStepForLongEnoughSwipes) {
  ToFirstRelease();
  std::vector<float> turns;
  SP_RotatingLevel::onLevelRotatedEvent.Add(static_cast<const void*>(&turns),
                                            [&](float azimuth) { turns.push_back(azimuth); });
  Touch(GetParam().touches);
  engine_.RunFrames(60);
  SP_RotatingLevel::onLevelRotatedEvent.RemoveKey(static_cast<const void*>(&turns));
  EXPECT_EQ(camera->azimuth, start + GetParam().turned);
  if (!turns.empty()) {
    EXPECT_EQ(turns.back(), camera->azimuth);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Swipes, RotatingSwipeTest,
    ::testing::Values(
        SwipeCase{"ShortOfTheLength", "1 touch down 600 360\n4 touch move 749 360\n7 touch up 749 360\n", 0.0f},
        SwipeCase{"FullLengthRight", "1 touch down 600 360\n4 touch move 750 360\n7 touch up 750 360\n", 180.0f},
        SwipeCase{"FullLengthLeft", "1 touch down 600 360\n4 touch move 450 360\n7 touch up 450 360\n", -180.0f},
        SwipeCase{"PressReleaseThenPressFarAway",
                  "1 touch down 600 360\n3 touch up 600 360\n5 touch down 900 360\n7 touch up 900 360\n", 0.0f},
        // Within the 0.7 s cooldown a further drag is not read; the next swipe starts after it.
        SwipeCase{"SecondSwipeWithinTheCooldown",
                  "1 touch down 300 360\n4 touch move 460 360\n6 touch up 460 360\n"
                  "9 touch down 300 360\n12 touch move 460 360\n15 touch up 460 360\n",
                  180.0f},
        SwipeCase{"SecondSwipeAfterTheCooldown",
                  "1 touch down 300 360\n4 touch move 460 360\n6 touch up 460 360\n"
                  "31 touch down 300 360\n34 touch move 460 360\n37 touch up 460 360\n",
                  360.0f},
        // A held finger starts a new swipe where it is once the cooldown is over.
        SwipeCase{"HeldFingerKeepsTurning",
                  "1 touch down 300 360\n4 touch move 460 360\n36 touch move 300 360\n41 touch up 300 360\n", 0.0f}),
    [](const ::testing::TestParamInfo<SwipeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace variantstest
