/*
 * Steps a real engine frame by frame and checks what scene loaders, a first-frame time corrector,
 * a screen-size reporter and a timeline player leave behind in the active scene, the clock and the
 * log. Every test starts in the scene "Start" with its own engine and log capture. Where a field
 * has to be set before the component wakes, the object is switched off before the component is
 * added and switched on afterwards. Frame counts in the loader and timeline tests rest on a step
 * of 1/30 s.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Core.h"
#include "engine/data/AssetDatabase.h"
#include "engine/render/PlayableDirector.h"
#include "engine/render/TimelineAsset.h"
#include "scenes/FirstFrameDeltaCorrector.h"
#include "scenes/FirstLoading.h"
#include "scenes/LoadScene.h"
#include "scenes/ScreenManager.h"
#include "scenes/TimelineDirectorWrapper.h"

namespace {

// Scenes known by name: "Start" holds what the test puts there, "Next" one root object.
class SceneFlowPieces : public ::testing::Test {
 protected:
  // Both members are built before this body runs, so the scenes are registered with a live engine,
  // and "Start" is registered before it is loaded.
  SceneFlowPieces() {
    engine::SceneManager::RegisterScene("Next", [](engine::Scene&, std::string&) {
      engine::SceneObject::Create("Next root");
      return true;
    });
    engine::SceneManager::RegisterScene("Start", [](engine::Scene&, std::string&) { return true; });
    EXPECT_TRUE(engine::SceneManager::LoadScene("Start"));
  }

  static std::string ActiveScene() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
  }

  engine::Engine engine_;
  engine::LogCapture log_;
};

TEST_F(SceneFlowPieces, FirstLoadingLoadsTheNextSceneAtTheEndOfTheFirstFrame) {
  auto* loader = engine::SceneObject::Create("FirstLoading")->AddComponent<FirstLoading>();
  // The object is already active, so the path arrives after the component was added; the load must
  // read it during the frame, and one step is enough for that.
  loader->_sceneToLoad._path = "Next";
  EXPECT_EQ(ActiveScene(), "Start");
  engine_.Step();
  EXPECT_EQ(ActiveScene(), "Next");
}

TEST_F(SceneFlowPieces, FirstLoadingOfAnUnknownSceneSaysSoAndStays) {
  engine::SceneObject::Create("FirstLoading")->AddComponent<FirstLoading>()->_sceneToLoad._path = "Nowhere";
  engine_.RunFrames(2);
  EXPECT_EQ(ActiveScene(), "Start");
  EXPECT_TRUE(log_.Contains("[FirstLoading] The scene 'Nowhere' cannot be loaded")) << log_.Text();
}

TEST_F(SceneFlowPieces, LoadSceneWaitsItsTimeThenForTheWordThenLoads) {
  auto* loader = engine::SceneObject::Create("LoadScene")->AddComponent<LoadScene>();
  loader->_sceneName = "Next";
  loader->_waitTime = 1.0f;
  const int gcBefore = engine::GarbageCollector::requests();
  // 90 frames of 1/30 s are 3 s, three times the wait, so it is the flag that still holds the load
  // back.
  engine_.RunFrames(90);
  EXPECT_EQ(ActiveScene(), "Start") << "still told to wait";
  EXPECT_EQ(engine::GarbageCollector::requests(), gcBefore);
  loader->stopWait();
  for (int i = 0; i < 30 && ActiveScene() != "Next"; ++i) engine_.Step();
  EXPECT_EQ(ActiveScene(), "Next");
  EXPECT_EQ(engine::GarbageCollector::requests() - gcBefore, 1);
  EXPECT_EQ(engine::AssetDatabase::Get().unloadRequests(), 1);
  EXPECT_FALSE(log_.Contains("GC pass"));
}

TEST_F(SceneFlowPieces, LoadSceneWithoutTheWaitFlagGoesAfterItsTimeOfScaledTime) {
  auto* loader = engine::SceneObject::Create("LoadScene")->AddComponent<LoadScene>();
  loader->_sceneName = "Next";
  loader->_waitTime = 1.0f;
  loader->_waiting = false;
  engine::Time::SetTimeScale(0.5f);
  engine_.RunFrames(45);
  EXPECT_EQ(ActiveScene(), "Start") << "1.5 s of real time is 0.75 s of game time";
  // The missing 0.25 s of game time takes 15 frames at 1/60 s each, so the bound of 30 stops a
  // test whose load never comes without cutting off a right one.
  for (int i = 0; i < 30 && ActiveScene() != "Next"; ++i) engine_.Step();
  EXPECT_EQ(ActiveScene(), "Next");
}

struct CorrectorCase {
  const char* name;
  bool pause;
};

// The fixture already derives from Test, so the parameter comes through the interface alone;
// TestWithParam would bring in a second Test base.
class FirstFrameDeltaCorrectorTest : public SceneFlowPieces, public ::testing::WithParamInterface<CorrectorCase> {};

TEST_P(FirstFrameDeltaCorrectorTest, HoldsTheFirstFrameDownThenGivesTheEngineItsValuesBack) {
  // Longer than both limits in play, 0.033 s and the engine's own 1/3 s, so the delta of each
  // frame shows which limit was in force.
  engine_.time().steppedFrameSeconds = 0.5f;
  const float engineMax = engine::Time::maximumDeltaTime();
  auto* object = engine::SceneObject::Create("Corrector");
  object->SetActive(false);
  auto* corrector = object->AddComponent<FirstFrameDeltaCorrector>();
  corrector->_pauseUntilStabilize = GetParam().pause;
  object->SetActive(true);
  engine::Ref<engine::SceneObject> kept(object);
  EXPECT_FLOAT_EQ(engine::Time::maximumDeltaTime(), 0.033f);
  EXPECT_TRUE(log_.Contains("[FirstFrameDeltaCorrector] Correcting delta to 0.033")) << log_.Text();
  engine_.Step();
  // The long first frame counts as 0.033 s.
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.033f);
  EXPECT_TRUE(log_.Contains("[FirstFrameDeltaCorrector] First frame delta 0.033")) << log_.Text();
  EXPECT_FALSE(kept) << "it lives for one frame";
  EXPECT_FLOAT_EQ(engine::Time::maximumDeltaTime(), engineMax);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  engine_.Step();
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), engineMax);
}

INSTANTIATE_TEST_SUITE_P(Modes, FirstFrameDeltaCorrectorTest,
                         ::testing::Values(CorrectorCase{"Running", false}, CorrectorCase{"Paused", true}),
                         [](const ::testing::TestParamInfo<CorrectorCase>& info) { return info.param.name; });

TEST_F(SceneFlowPieces, APausingCorrectorStopsTimeUntilItsFrameAndGoneEarlyStillRestores) {
  // A scale other than 1 tells giving back the old value from simply setting 1.
  engine::Time::SetTimeScale(0.75f);
  auto* object = engine::SceneObject::Create("Corrector");
  object->SetActive(false);
  object->AddComponent<FirstFrameDeltaCorrector>()->_pauseUntilStabilize = true;
  object->SetActive(true);
  // Its scene goes before its first frame: the engine must not stay held down.
  engine::Object::DestroyImmediate(object);
  EXPECT_FLOAT_EQ(engine::Time::maximumDeltaTime(), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.75f);
}

TEST_F(SceneFlowPieces, TheScreenManagerTellsEachNewSize) {
  engine::Screen::SetResolution(2048, 768);
  std::vector<std::pair<float, float>> told;
  auto* object = engine::SceneObject::Create("Screen");
  object->SetActive(false);
  auto* screen = object->AddComponent<ScreenManager>();
  // Subscribed before the object wakes, so the first report, for 2048 by 768, cannot be missed.
  screen->onScreenResolutionChangedDelegate.Add(&told, [&](float w, float h) { told.emplace_back(w, h); });
  object->SetActive(true);
  // The factor is the size over 1024 by 768: 2048 / 1024 is 2 and 768 / 768 is 1, known before a
  // frame has run. Later 512 / 1024 and 384 / 768 both give 0.5.
  EXPECT_EQ(screen->resolutionFactor(), glm::vec2(2.0f, 1.0f));
  engine_.RunFrames(3);
  engine::Screen::SetResolution(512, 384);
  engine_.RunFrames(3);
  // Six frames but two entries: a size that stays the same is not told again.
  EXPECT_EQ(told, (std::vector<std::pair<float, float>>{{2048.0f, 768.0f}, {512.0f, 384.0f}}));
  EXPECT_EQ(screen->resolutionFactor(), glm::vec2(0.5f, 0.5f));
  engine::Screen::SetResolution(1280, 720);
}

class TimelineWrapperTest : public SceneFlowPieces {
 protected:
  TimelineWrapperTest() {
    auto timeline = std::make_unique<engine::TimelineAsset>();
    timeline->duration = 1.0;
    timeline_ = static_cast<engine::TimelineAsset*>(engine::AssetDatabase::Get().Add("timelines/Door.json", std::move(timeline)));
    auto* object = engine::SceneObject::Create("Door");
    object->SetActive(false);
    director_ = object->AddComponent<engine::PlayableDirector>();
    director_->playOnAwake = false;
    wrapper_ = object->AddComponent<Tolvan::TimelineDirectorWrapper>();
    object->SetActive(true);
  }

  engine::TimelineAsset* timeline_ = nullptr;
  engine::PlayableDirector* director_ = nullptr;
  Tolvan::TimelineDirectorWrapper* wrapper_ = nullptr;
};

TEST_F(TimelineWrapperTest, PlaysForwardAndJumpsToTheEnd) {
  wrapper_->Play(timeline_);
  EXPECT_EQ(director_->state(), engine::PlayState::Playing);
  EXPECT_EQ(director_->playableAsset.get(), timeline_);
  EXPECT_DOUBLE_EQ(director_->duration, 1.0);
  engine_.RunFrames(6);
  EXPECT_NEAR(director_->time(), 0.2, 1e-4);
  // Going forward, completing means the end, so the time jumps from 0.2 to the duration of 1.0.
  wrapper_->CompleteCurrentTimeline();
  EXPECT_DOUBLE_EQ(director_->time(), 1.0);
}

TEST_F(TimelineWrapperTest, PlaysBackwardsFrameByFrameToTheStart) {
  // Already playing forward: going backwards must still reach the start.
  wrapper_->Play(timeline_);
  wrapper_->PlayReverse(timeline_);
  EXPECT_TRUE(wrapper_->playingReverse());
  // The reverse starts 0.01 s before the end and evaluates there at once, before a frame runs.
  // Three frames of 1/30 s then take 0.1 off: 0.99 becomes 0.89.
  EXPECT_NEAR(director_->time(), 0.99, 1e-9);
  EXPECT_EQ(director_->evaluations(), 1);
  engine_.RunFrames(3);
  EXPECT_NEAR(director_->time(), 0.89, 1e-4);
  EXPECT_NEAR(director_->evaluatedTime(), director_->time(), 1e-9);
  // The remaining 0.89 s needs 27 frames; the others must not carry the time below 0.
  engine_.RunFrames(30);
  EXPECT_FALSE(wrapper_->playingReverse());
  EXPECT_DOUBLE_EQ(director_->time(), 0.0);
  EXPECT_EQ(director_->state(), engine::PlayState::Paused);
}

TEST_F(TimelineWrapperTest, CompletingAReverseJumpsToTheStart) {
  wrapper_->PlayReverse(timeline_);
  engine_.RunFrames(2);
  wrapper_->CompleteCurrentTimeline();
  EXPECT_FALSE(wrapper_->playingReverse());
  EXPECT_DOUBLE_EQ(director_->time(), 0.0);
  EXPECT_DOUBLE_EQ(director_->evaluatedTime(), 0.0);
  // Two more frames show that no reverse step is left to move the time after the jump.
  engine_.RunFrames(2);
  EXPECT_DOUBLE_EQ(director_->time(), 0.0);
}

TEST_F(TimelineWrapperTest, ATimelineAssetIsReadFromItsFile) {
  std::string error;
  auto read = engine::TimelineAsset::Load("timelines/Lift.json", {{"kind", "TimelineAsset"}, {"duration", 2.5}}, error);
  ASSERT_NE(read, nullptr) << error;
  EXPECT_DOUBLE_EQ(static_cast<engine::TimelineAsset*>(read.get())->duration, 2.5);
  // A refused file gives null and a message naming the file and the field; by that message a
  // length of 0 would pass.
  EXPECT_EQ(engine::TimelineAsset::Load("timelines/Bad.json", {{"kind", "TimelineAsset"}, {"duration", -1}}, error), nullptr);
  EXPECT_EQ(error, "timelines/Bad.json: field 'duration': needs a length in seconds of at least 0");
}

}  // namespace
