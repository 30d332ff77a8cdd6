/*
 * Takes a scene fader through whole scene changes, one engine step at a time, and checks the
 * active scene, overlay, log and events on the way. A change makes four fades: out, in, out, in.
 * The loaded event comes while the old scene is still active, and a waiting change then stays
 * faded in until it is told to go on. The fixture's two listeners write the events into a journal,
 * whose order and wording the tests compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "engine/core/Application.h"
#include "engine/data/Reflector.h"
#include "input/InputManager.h"

namespace session_test {
namespace {

// A first scene with the fader and a platform front whose busy state the test sets.
class FaderTest : public SceneFlowTest {
 protected:
  FaderTest() {
    engine::SceneManager::RegisterScene("Start", [this](engine::Scene&, std::string&) {
      fader_ = AddFader();
      auto* device = engine::SceneObject::Create("Device");
      // Keeps the platform and the front through a change, during which the platform's busy state
      // still counts. "Start root" has no such component and goes with its scene.
      device->AddComponent<::Tolvan::DontDestroy>();
      platform_ = device->AddComponent<ScriptedPlatform>();
      front_ = device->AddComponent<ScriptedFront>();
      front_->Use(platform_);
      engine::SceneObject::Create("Start root");
      return true;
    });
    EXPECT_TRUE(engine::SceneManager::LoadScene("Start"));
    fader_->AddOnStartSceneLoad(this, [this](bool wait) { journal_.push_back(wait ? "start load wait" : "start load"); });
    fader_->AddOnSceneLoaded(this, [this](bool wait) {
      journal_.push_back(std::string(wait ? "loaded wait in " : "loaded in ") + ActiveScene());
    });
  }
  // The listeners capture this, so they are removed under the same key while the journal still
  // exists.
  ~FaderTest() override {
    if (fader_) {
      fader_->RemoveOnStartSceneLoad(this);
      fader_->RemoveOnSceneLoaded(this);
    }
  }

  SceneFader* fader_ = nullptr;
  ScriptedPlatform* platform_ = nullptr;
  ScriptedFront* front_ = nullptr;
  std::vector<std::string> journal_;
};

TEST_F(FaderTest, AChangeFadesOutLoadsAndFadesIn) {
  const int gcBefore = engine::GarbageCollector::requests();
  fader_->FadeToScene("Level_A", false);
  EXPECT_TRUE(fader_->isChangingScene());
  EXPECT_TRUE(fader_->isFadingOut());
  const int frames = FinishSceneChange();
  EXPECT_EQ(ActiveScene(), "Level_A");
  EXPECT_EQ(fader_->previousScene(), "Start");
  EXPECT_EQ(journal_, (std::vector<std::string>{"start load", "loaded in Start"}));
  EXPECT_TRUE(fader_->isFadedIn());
  EXPECT_EQ(fader_->state(), SceneFader::State::Inactive);
  // Two fades to black, each ending with a collection pass.
  EXPECT_EQ(log_.Count("GC pass"), 2);
  EXPECT_EQ(engine::GarbageCollector::requests() - gcBefore, 2);
  // Four fades of 0.25 s at no more than 0.033 s a frame.
  EXPECT_GE(frames, 4 * 8);
  // 0.25 / 0.033 is 7.6, so a fade needs 8 steps or more; up to 4 further frames for each fade are
  // left for the load and the hand-over.
  EXPECT_LT(frames, 4 * 12);
  // The fader and its object survive the change.
  EXPECT_EQ(SceneFader::instance.get(), fader_);
}

// Input is off at the start and during each fade, on between them and for good at the end.
TEST_F(FaderTest, AChangeSwitchesInputOffForEachFadeInItsOrder) {
  auto* inputObject = engine::SceneObject::Create("Input");
  inputObject->AddComponent<::Tolvan::DontDestroy>();
  auto* input = inputObject->AddComponent<::Tolvan::InputMapping::InputManager>();
  input->_trace = true;
  log_.Clear();
  // A key of its own lets this listener stand beside the fixture's. Its "on" means that the first
  // fade has already given input back when the start event is sent.
  fader_->AddOnStartSceneLoad(&journal_, [this, input](bool) { journal_.push_back(input->IsInputEnabled() ? "on" : "off"); });
  fader_->FadeToScene("Level_A", false);
  FinishSceneChange();
  std::vector<std::string> order;
  for (const auto& line : log_.lines())
    if (line.text.starts_with("EnableInput") || line.text == "GC pass") order.push_back(line.text);
  // Read in groups: False at the start; False, GC pass, True for a fade out; False, True for a
  // fade in; the same two groups again; a last True at the end. That makes 1 + 3 + 2 + 3 + 2 + 1 =
  // 12 lines.
  EXPECT_EQ(order, (std::vector<std::string>{"EnableInput: False", "EnableInput: False", "GC pass", "EnableInput: True",
                                             "EnableInput: False", "EnableInput: True", "EnableInput: False", "GC pass",
                                             "EnableInput: True", "EnableInput: False", "EnableInput: True",
                                             "EnableInput: True"}));
  EXPECT_EQ(journal_, (std::vector<std::string>{"start load", "on", "loaded in Start"}));
  EXPECT_TRUE(input->IsInputEnabled());
  fader_->RemoveOnStartSceneLoad(&journal_);
}

TEST_F(FaderTest, AFadeOutAndInRunsTheCallbackOnABlackScreen) {
  float alphaAtCallback = -1.0f;
  fader_->FadeOutAndInWithCallback([&] { alphaAtCallback = fader_->overlayAlpha(); }, false);
  // Asked for while the first is running, this one must be dropped: if its callback ran, -2 would
  // replace the 1 the test expects.
  fader_->FadeOutAndInWithCallback([&] { alphaAtCallback = -2.0f; }, false);
  for (int i = 0; i < 60 && (alphaAtCallback < 0.0f || !fader_->isFadedIn()); ++i) engine_.Step();
  EXPECT_EQ(alphaAtCallback, 1.0f);
  EXPECT_TRUE(fader_->isFadedIn());
}

TEST_F(FaderTest, TheOldSceneIsSwitchedOffWhileTheNewOneLoads) {
  engine::SceneObject* oldRoot = engine::SceneManager::GetActiveScene()->Find("Start root");
  ASSERT_NE(oldRoot, nullptr);
  engine::Ref<engine::SceneObject> kept(oldRoot);
  fader_->FadeToScene("Level_B", false);
  while (!fader_->isLoading() && fader_->isChangingScene()) engine_.Step();
  ASSERT_TRUE(kept);
  // The old root is off but still alive during the load; it is gone once the change is over.
  EXPECT_FALSE(kept->activeSelf());
  FinishSceneChange();
  EXPECT_FALSE(kept);
}

TEST_F(FaderTest, AFadeStepNeverExceedsItsCapAndStartsFromTheCurrentAlpha) {
  engine_.time().steppedFrameSeconds = 0.5f;
  fader_->StartRoutine(fader_->CoFadeOut(0.25f, true));
  std::vector<float> alphas;
  while (fader_->isFading()) {
    engine_.Step();
    alphas.push_back(fader_->overlayAlpha());
  }
  // Uncapped, a 0.5 s frame would cover the whole 0.25 s fade in one step. With the cap a full
  // step adds 0.132.
  ASSERT_GE(alphas.size(), 3u);
  // A 0.5 s frame moves the fade by 0.033 s of its 0.25 s.
  EXPECT_NEAR(alphas[1] - alphas[0], 0.033f / 0.25f, 1e-4f);
  EXPECT_EQ(alphas.back(), 1.0f);
  EXPECT_TRUE(fader_->isFadedOut());
  // Half way back, a new fade to black starts where the alpha stands.
  fader_->StartRoutine(fader_->CoFadeIn(0.25f, true));
  for (int i = 0; i < 5; ++i) engine_.Step();
  const float halfWay = fader_->overlayAlpha();
  // Five steps of at most 0.132 move the alpha by 0.66 at most, so it cannot have reached 0.
  ASSERT_GT(halfWay, 0.0f);
  ASSERT_LT(halfWay, 1.0f);
  EXPECT_FALSE(fader_->isFadedIn());
  EXPECT_FALSE(fader_->isFadedOut());
  fader_->StartRoutine(fader_->CoFadeOut(0.25f, true));
  engine_.Step();
  // The first step of the new fade leaves the alpha where it was; a fade that began from 0 would
  // jump here.
  EXPECT_FLOAT_EQ(fader_->overlayAlpha(), halfWay);
  EXPECT_TRUE(fader_->isFadingOut());
}

TEST_F(FaderTest, APausedGameDoesNotStopAFade) {
  // Scaled time stands still from here, so the fades must advance on unscaled time or the change
  // would never finish.
  engine_.time().timeScale = 0.0f;
  fader_->FadeToScene("Level_A", false);
  FinishSceneChange();
  EXPECT_EQ(ActiveScene(), "Level_A");
}

TEST_F(FaderTest, TheLoadedSceneIsReportedOnlyOnceThePlatformIsNotBusy) {
  platform_->busy = true;
  fader_->FadeToScene("Level_A", false);
  // A free change is over in fewer than 48 frames, so after 300 it is the busy platform that holds
  // it.
  engine_.RunFrames(300);
  EXPECT_TRUE(fader_->isLoading());
  EXPECT_TRUE(fader_->isChangingScene());
  EXPECT_EQ(journal_, (std::vector<std::string>{"start load"}));
  EXPECT_EQ(ActiveScene(), "Start");
  platform_->busy = false;
  FinishSceneChange();
  EXPECT_EQ(journal_, (std::vector<std::string>{"start load", "loaded in Start"}));
  EXPECT_EQ(ActiveScene(), "Level_A");
}

TEST_F(FaderTest, AWaitingChangeHoldsUntilTheStartButton) {
  fader_->FadeToScene("Level_C", true);
  engine_.RunFrames(400);
  EXPECT_TRUE(fader_->isWaitingForUserInput());
  EXPECT_EQ(ActiveScene(), "Start");
  EXPECT_TRUE(fader_->isFadedIn());
  EXPECT_EQ(journal_, (std::vector<std::string>{"start load wait", "loaded wait in Start"}));
  // Ends the wait at once, before a step runs; the second fade out and the switch to the new scene
  // follow.
  fader_->StartFadeOut();
  EXPECT_FALSE(fader_->isWaitingForUserInput());
  FinishSceneChange();
  EXPECT_EQ(ActiveScene(), "Level_C");
}

TEST_F(FaderTest, TheStartButtonPressedBeforeTheLoadEndsTheWaitAtOnce) {
  fader_->FadeToScene("Level_C", true);
  engine_.Step();
  fader_->StartFadeOut();
  const int frames = FinishSceneChange();
  EXPECT_EQ(ActiveScene(), "Level_C");
  EXPECT_LT(frames, 4 * 12);
  // The start event carries the flag as it stood then; the loaded event the caller's.
  EXPECT_EQ(journal_, (std::vector<std::string>{"start load", "loaded wait in Start"}));
}

TEST_F(FaderTest, TheLoadingScreenShowsOnlyDuringTheLoad) {
  const nlohmann::json data = {{"kind", "Template"}, {"version", 1}, {"root", {{"name", "Loading"}}}};
  std::string error;
  auto made = engine::Template::Load("templates/loading.json", data, error);
  ASSERT_TRUE(made) << error;
  auto* loadingTemplate =
      static_cast<engine::Template*>(engine::AssetDatabase::Get().Add("templates/loading.json", std::move(made)));
  // A fader whose scene data names the loading screen takes over from the first one.
  auto* object = engine::SceneObject::Create("SceneFader with loading");
  // Off until the template is set, because the loading screen is made when the fader wakes.
  object->SetActive(false);
  auto* fader = object->AddComponent<SceneFader>();
  fader->loadingTemplate = loadingTemplate;
  object->SetActive(true);
  ASSERT_EQ(SceneFader::instance.get(), fader);
  engine::Ref<engine::SceneObject> loading(fader->loading());
  ASSERT_TRUE(loading);
  EXPECT_EQ(loading->transform()->parent(), fader->transform());
  EXPECT_FALSE(loading->activeSelf());
  fader->FadeToScene("Level_A", false);
  bool shownWhileLoading = false;
  while (fader->isChangingScene()) {
    engine_.Step();
    // Overwritten on every loading frame, so the value that counts is from the last one.
    if (fader->isLoading()) shownWhileLoading = loading->activeSelf();
  }
  EXPECT_TRUE(shownWhileLoading);
  EXPECT_EQ(ActiveScene(), "Level_A");
  ASSERT_TRUE(loading);
  EXPECT_FALSE(loading->activeSelf());
}

struct RefusedCase {
  const char* name;
  const char* scene;
  const char* line;
};

class RefusedChange : public FaderTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedChange, LeavesTheSceneAsItIs) {
  fader_->FadeToScene(GetParam().scene, false);
  // The refusal comes inside the call, so it is checked before a step. The 60 frames that follow
  // outlast a whole change and would show one that started late.
  EXPECT_TRUE(log_.Contains(GetParam().line)) << log_.Text();
  EXPECT_FALSE(fader_->isChangingScene());
  engine_.RunFrames(60);
  EXPECT_EQ(ActiveScene(), "Start");
  EXPECT_TRUE(fader_->isFadedIn());
}

INSTANTIATE_TEST_SUITE_P(
    Names, RefusedChange,
    ::testing::Values(RefusedCase{"Unknown", "Nowhere", "[SceneFader::FadeToScene] 'Nowhere' is not a known scene"},
                      RefusedCase{"Empty", "", "[SceneFader::FadeToScene] '' is not a known scene"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST_F(FaderTest, ASecondChangeWhileOneRunsIsRefused) {
  fader_->FadeToScene("Level_A", false);
  engine_.RunFrames(3);
  fader_->FadeToScene("Level_B", false);
  EXPECT_TRUE(log_.Contains("[SceneFader::FadeToScene] A scene change is already running. Ignoring the change to 'Level_B'"));
  // The refused change is not kept for later: the run ends in Level_A, and Level_B has to be asked
  // for again.
  FinishSceneChange();
  EXPECT_EQ(ActiveScene(), "Level_A");
  fader_->FadeToScene("Level_B", false);
  FinishSceneChange();
  EXPECT_EQ(ActiveScene(), "Level_B");
}

TEST_F(FaderTest, ASceneThatFailsToBuildBringsTheOldSceneBack) {
  engine::SceneManager::RegisterScene("Broken", [](engine::Scene&, std::string& error) {
    error = "bad data";
    return false;
  });
  // The load switches the old root off. Coming back needs this same object alive and switched on,
  // so the old scene may not be destroyed before the new one is built.
  engine::Ref<engine::SceneObject> oldRoot(engine::SceneManager::GetActiveScene()->Find("Start root"));
  fader_->FadeToScene("Broken", false);
  FinishSceneChange();
  EXPECT_EQ(ActiveScene(), "Start");
  ASSERT_TRUE(oldRoot);
  EXPECT_TRUE(oldRoot->activeSelf());
  EXPECT_TRUE(fader_->isFadedIn());
  EXPECT_TRUE(log_.Contains("[SceneFader::CoFadeToScene] 'Broken' could not be loaded. Back to 'Start'"));
  // The next change goes through.
  fader_->FadeToScene("Level_A", false);
  FinishSceneChange();
  EXPECT_EQ(ActiveScene(), "Level_A");
}

TEST(ScenePathTest, IsANestedRecordInSceneData) {
  engine::Engine engine;
  nlohmann::json json = {{"_path", "Menu"}};
  ScenePath path;
  engine::Reflector reader(engine::Reflector::Mode::Read, json, nullptr);
  // The reader has to be given the record before Reflect, which then fills the field from the JSON
  // key of the same name.
  reader.SetRecord(&path);
  ScenePath::Reflect(reader);
  EXPECT_EQ(path._path, "Menu");
}

}  // namespace
}  // namespace session_test
