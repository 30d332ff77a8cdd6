/*
 * Steps the engine by hand and checks the order in which a scene fader darkens the picture, loads,
 * reports and activates a scene. A full change has four fades: to black, in on the loading stage,
 * to black again and in on the new scene, with waits for the load, the platform and, on request,
 * the player in the middle. One fixture has the fader and a scripted platform; the other adds
 * sound, effects, input and a loading screen. Tests read a journal written by the fader's events
 * or a list of visible state changes.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/SessionTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/data/Reflector.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/AsyncUtils.h"
#include "framework/services/AudioManager.h"
#include "framework/services/Effect.h"
#include "framework/services/EffectPack.h"
#include "framework/services/EffectsManager.h"
#include "framework/services/MainSystem.h"
#include "input/InputManager.h"

namespace session_test {
namespace {

// A first scene with the fader and a platform front whose busy state the test sets.
class FaderTest : public SceneFlowTest {
 protected:
  // Builds the first scene in a registered builder, so the fader is created as part of a scene
  // load. The device object is marked DontDestroy and outlives later changes, while "Start root"
  // belongs to the scene and goes with it.
  FaderTest() {
    engine::SceneManager::RegisterScene("Start", [this](engine::Scene&, std::string&) {
      fader_ = AddFader();
      auto* device = engine::SceneObject::Create("Device");
      device->AddComponent<::Tolvan::DontDestroy>();
      platform_ = device->AddComponent<ScriptedPlatform>();
      front_ = device->AddComponent<ScriptedFront>();
      front_->Use(platform_);
      engine::SceneObject::Create("Start root");
      return true;
    });
    // The load runs the builder before it returns, so fader_ is set by the time the handlers are
    // added below.
    EXPECT_TRUE(engine::SceneManager::LoadScene("Start"));
    fader_->AddOnStartSceneLoad(this, [this](bool wait) { journal_.push_back(wait ? "start load wait" : "start load"); });
    fader_->AddOnSceneLoaded(this, [this](bool wait) {
      // The active scene is read inside the event, so the entry shows whether the loaded scene is
      // reported before or after it becomes active. The tests expect the old scene's name here.
      journal_.push_back(std::string(wait ? "loaded wait in " : "loaded in ") + ActiveScene());
    });
  }
  ~FaderTest() override {
    // The handlers capture this and write to journal_, which is destroyed before the members of
    // the base fixture, so they are taken off first, by the key they were added with.
    if (fader_) {
      fader_->RemoveOnStartSceneLoad(this);
      fader_->RemoveOnSceneLoaded(this);
    }
  }

  // The fader under test. The fixture with services points this at a second fader of its own.
  SceneFader* fader_ = nullptr;
  ScriptedPlatform* platform_ = nullptr;
  ScriptedFront* front_ = nullptr;
  std::vector<std::string> journal_;
};

TEST_F(FaderTest, AChangeFadesOutLoadsAndFadesIn) {
  // The counter is static and keeps its value between tests, so only the difference is compared.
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
  // A fade needs 0.25 / 0.033 = 7.6, so eight steps, which makes 32 for four. Staying below 48
  // leaves fewer than 16 further frames for the starts, the load and the activation.
  EXPECT_LT(frames, 4 * 12);
  // The fader and its object survive the change.
  EXPECT_EQ(SceneFader::instance.get(), fader_);
}

// Input is off at the start and during each fade, on between them and for good at the end.
TEST_F(FaderTest, AChangeSwitchesInputOffForEachFadeInItsOrder) {
  auto* inputObject = engine::SceneObject::Create("Input");
  inputObject->AddComponent<::Tolvan::DontDestroy>();
  auto* input = inputObject->AddComponent<::Tolvan::InputMapping::InputManager>();
  // With the trace on, calls of EnableInput appear in the log, and the test takes their order from
  // there.
  input->_trace = true;
  log_.Clear();
  // Uses the journal's address as the key, because this is already the key of the fixture's own
  // handler; either one can then be removed without the other.
  fader_->AddOnStartSceneLoad(&journal_, [this, input](bool) { journal_.push_back(input->IsInputEnabled() ? "on" : "off"); });
  fader_->FadeToScene("Level_A", false);
  FinishSceneChange();
  std::vector<std::string> order;
  for (const auto& line : log_.lines())
    if (line.text.starts_with("EnableInput") || line.text == "GC pass") order.push_back(line.text);
  // In groups: off at the start; off, collection, on for the fade to black; off, on for the fade
  // in; the same two groups again around the new scene; and a last on that ends the change.
  EXPECT_EQ(order, (std::vector<std::string>{"EnableInput: False", "EnableInput: False", "GC pass", "EnableInput: True",
                                             "EnableInput: False", "EnableInput: True", "EnableInput: False", "GC pass",
                                             "EnableInput: True", "EnableInput: False", "EnableInput: True",
                                             "EnableInput: True"}));
  // The start event comes after the first fade to black has given input back, so the extra handler
  // reads "on".
  EXPECT_EQ(journal_, (std::vector<std::string>{"start load", "on", "loaded in Start"}));
  EXPECT_TRUE(input->IsInputEnabled());
  fader_->RemoveOnStartSceneLoad(&journal_);
}

TEST_F(FaderTest, AFadeOutAndInRunsTheCallbackOnABlackScreen) {
  float alphaAtCallback = -1.0f;
  fader_->FadeOutAndInWithCallback([&] { alphaAtCallback = fader_->overlayAlpha(); }, false);
  // Refused, as the first fade has begun. The values tell the outcomes apart: -1 if no callback
  // ran, -2 if this one did, and 1 for the first on a fully black screen.
  fader_->FadeOutAndInWithCallback([&] { alphaAtCallback = -2.0f; }, false);
  // Ends once the callback has run and the picture is clear again; the frame limit keeps a failing
  // fade from looping for ever.
  for (int i = 0; i < 60 && (alphaAtCallback < 0.0f || !fader_->isFadedIn()); ++i) engine_.Step();
  EXPECT_EQ(alphaAtCallback, 1.0f);
  EXPECT_TRUE(fader_->isFadedIn());
}

// Between the fades and the load of a change the state is Inactive: a fade with a callback is taken
// there, and refused while a fade or the load runs.
TEST_F(FaderTest, AFadeWithCallbackDuringAChangeIsTakenOnlyBetweenItsSteps) {
  // A busy platform holds the change in its loading state, so the test can stay there as long as
  // it needs.
  platform_->busy = true;
  int calls = 0;
  fader_->FadeToScene("Level_C", true);
  // Comes right after the start of the change, while the first fade to black runs.
  fader_->FadeOutAndInWithCallback([&] { ++calls; }, false);
  for (int i = 0; i < 100 && !fader_->isLoading(); ++i) engine_.Step();
  ASSERT_TRUE(fader_->isLoading());
  fader_->FadeOutAndInWithCallback([&] { ++calls; }, false);
  engine_.RunFrames(60);
  EXPECT_EQ(calls, 0);
  platform_->busy = false;
  for (int i = 0; i < 100 && !fader_->isWaitingForUserInput(); ++i) engine_.Step();
  ASSERT_TRUE(fader_->isWaitingForUserInput());
  EXPECT_EQ(fader_->state(), SceneFader::State::Inactive);
  // The change is still pending while it waits for the player, yet this fade is accepted and runs
  // to its end. StartFadeOut below then lets the change go on.
  fader_->FadeOutAndInWithCallback([&] { ++calls; }, false);
  engine_.RunFrames(60);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(fader_->isFadedIn());
  fader_->StartFadeOut();
  FinishSceneChange();
  EXPECT_EQ(ActiveScene(), "Level_C");
}

TEST_F(FaderTest, TheOldSceneIsSwitchedOffWhileTheNewOneLoads) {
  engine::SceneObject* oldRoot = engine::SceneManager::GetActiveScene()->Find("Start root");
  ASSERT_NE(oldRoot, nullptr);
  // The reference turns false once its object is destroyed, so the test can ask about the old root
  // after the change without using a dangling pointer.
  engine::Ref<engine::SceneObject> kept(oldRoot);
  fader_->FadeToScene("Level_B", false);
  while (!fader_->isLoading() && fader_->isChangingScene()) engine_.Step();
  ASSERT_TRUE(kept);
  // During the load the old scene is alive but switched off, which is what allows a return to it
  // if the load fails. Its objects are gone when the change has finished.
  EXPECT_FALSE(kept->activeSelf());
  FinishSceneChange();
  EXPECT_FALSE(kept);
}

TEST_F(FaderTest, AFadeStepNeverExceedsItsCapAndStartsFromTheCurrentAlpha) {
  // Half a second a frame is twice the whole fade, so without the cap a single step would finish
  // it.
  engine_.time().steppedFrameSeconds = 0.5f;
  fader_->StartRoutine(fader_->CoFadeOut(0.25f, true));
  std::vector<float> alphas;
  while (fader_->isFading()) {
    engine_.Step();
    alphas.push_back(fader_->overlayAlpha());
  }
  // With three samples or more, the first two lie before the last step, where the alpha is cut off
  // at 1. Their difference is then a full step: 0.033 / 0.25 = 0.132.
  ASSERT_GE(alphas.size(), 3u);
  // A 0.5 s frame moves the fade by 0.033 s of its 0.25 s.
  EXPECT_NEAR(alphas[1] - alphas[0], 0.033f / 0.25f, 1e-4f);
  EXPECT_EQ(alphas.back(), 1.0f);
  EXPECT_TRUE(fader_->isFadedOut());
  // Half way back, a new fade to black starts where the alpha stands.
  fader_->StartRoutine(fader_->CoFadeIn(0.25f, true));
  // Five steps of at most 0.132 take away no more than 0.66, so the alpha is still at about 0.34
  // or above.
  for (int i = 0; i < 5; ++i) engine_.Step();
  const float halfWay = fader_->overlayAlpha();
  ASSERT_GT(halfWay, 0.0f);
  ASSERT_LT(halfWay, 1.0f);
  EXPECT_FALSE(fader_->isFadedIn());
  EXPECT_FALSE(fader_->isFadedOut());
  fader_->StartRoutine(fader_->CoFadeOut(0.25f, true));
  engine_.Step();
  // The first step of a new fade shows the alpha it starts from and does not move it yet. A fade
  // that always began at 0 would make the picture jump here.
  EXPECT_FLOAT_EQ(fader_->overlayAlpha(), halfWay);
  EXPECT_TRUE(fader_->isFadingOut());
}

TEST_F(FaderTest, APausedGameDoesNotStopAFade) {
  // A time scale of 0 stops scaled time, so the change can finish only if the fades count unscaled
  // time.
  engine_.time().timeScale = 0.0f;
  fader_->FadeToScene("Level_A", false);
  FinishSceneChange();
  EXPECT_EQ(ActiveScene(), "Level_A");
}

TEST_F(FaderTest, TheLoadedSceneIsReportedOnlyOnceThePlatformIsNotBusy) {
  platform_->busy = true;
  fader_->FadeToScene("Level_A", false);
  // A whole change takes fewer than 48 frames in the first test, so after 300 it is the busy
  // platform that holds this one.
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
  // The platform is idle here and the load is reported, yet the change stops with the loading
  // stage faded in and the old scene still active. StartFadeOut is what lets it go on.
  engine_.RunFrames(400);
  EXPECT_TRUE(fader_->isWaitingForUserInput());
  EXPECT_EQ(ActiveScene(), "Start");
  EXPECT_TRUE(fader_->isFadedIn());
  EXPECT_EQ(journal_, (std::vector<std::string>{"start load wait", "loaded wait in Start"}));
  fader_->StartFadeOut();
  EXPECT_FALSE(fader_->isWaitingForUserInput());
  FinishSceneChange();
  EXPECT_EQ(ActiveScene(), "Level_C");
}

TEST_F(FaderTest, TheStartButtonPressedBeforeTheLoadEndsTheWaitAtOnce) {
  fader_->FadeToScene("Level_C", true);
  engine_.Step();
  // Called during the first fade, this takes back the request to wait and does not cut the fade
  // short; the change then passes through its steps without a stop.
  fader_->StartFadeOut();
  const int frames = FinishSceneChange();
  EXPECT_EQ(ActiveScene(), "Level_C");
  // The same bound as for a change that was never asked to wait.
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
  // Kept inactive until the template is set, because the loading screen is made from it on
  // activation and is expected right after SetActive(true).
  object->SetActive(false);
  auto* fader = object->AddComponent<SceneFader>();
  fader->loadingTemplate = loadingTemplate;
  object->SetActive(true);
  ASSERT_EQ(SceneFader::instance.get(), fader);
  engine::Ref<engine::SceneObject> loading(fader->loading());
  ASSERT_TRUE(loading);
  // The loading screen is a child of the fader, so it lives as long as the fader does, and it
  // starts hidden.
  EXPECT_EQ(loading->transform()->parent(), fader->transform());
  EXPECT_FALSE(loading->activeSelf());
  fader->FadeToScene("Level_A", false);
  bool shownWhileLoading = false;
  while (fader->isChangingScene()) {
    engine_.Step();
    // Overwritten in each loading frame, so the value of the last one is what gets checked.
    if (fader->isLoading()) shownWhileLoading = loading->activeSelf();
  }
  EXPECT_TRUE(shownWhileLoading);
  EXPECT_EQ(ActiveScene(), "Level_A");
  ASSERT_TRUE(loading);
  EXPECT_FALSE(loading->activeSelf());
}

// One refused request and the log line that explains it. The name becomes part of the test's name,
// where GoogleTest accepts only letters, digits and underscores.
struct RefusedCase {
  const char* name;
  const char* scene;
  const char* line;
};

// WithParamInterface adds GetParam() to a fixture that already has its own test base class.
class RefusedChange : public FaderTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedChange, LeavesTheSceneAsItIs) {
  fader_->FadeToScene(GetParam().scene, false);
  // An unknown name is turned down before any state changes, so no change is running right after
  // the call and the picture is still clear 60 frames later.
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
  // Three frames are too few for the first fade to end. The request is dropped, not queued:
  // Level_B appears only after a new call once the first change is done.
  fader_->FadeToScene("Level_B", false);
  EXPECT_TRUE(log_.Contains("[SceneFader::FadeToScene] A scene change is already running. Ignoring the change to 'Level_B'"));
  FinishSceneChange();
  EXPECT_EQ(ActiveScene(), "Level_A");
  fader_->FadeToScene("Level_B", false);
  FinishSceneChange();
  EXPECT_EQ(ActiveScene(), "Level_B");
}

TEST_F(FaderTest, ASceneThatFailsToBuildBringsTheOldSceneBack) {
  // A builder that returns false makes the load fail. By then the old scene has been switched off,
  // so the fader must switch its root on again besides leaving it the active scene.
  engine::SceneManager::RegisterScene("Broken", [](engine::Scene&, std::string& error) {
    error = "bad data";
    return false;
  });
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

// The fader beside the root service object's sound, effects and routine modules, the input
// service and a loading screen; music and an effect sound play, and a persistent effect runs.
class FaderWithServicesTest : public FaderTest {
 protected:
  // Puts the services together on inactive objects and activates them once their references are
  // set, so the audio manager has its mixer and the main system its modules when they start. The
  // fader made here replaces the one of the base fixture in fader_; the journal handlers stay on
  // the first one, which is why these tests use Look and handlers of their own.
  FaderWithServicesTest() {
    auto& assets = engine::AssetDatabase::Get();
    auto mixer = std::make_unique<engine::AudioMixer>();
    for (const char* g : {"Master", "Music0", "Music1", "Sfx"}) mixer->AddGroup(g);
    for (const char* p : {"MasterPitch", "SfxVolume", "MusicVolume", "Music0Volume", "Music1Volume"})
      mixer->ExposeParameter(p, 0.0f);
    auto* mixerAsset = static_cast<engine::AudioMixer*>(assets.Add("audio/FaderMixer.json", std::move(mixer)));
    song_ = static_cast<engine::AudioClip*>(
        assets.Add("audio/FaderSong.json", engine::AudioClip::Tone("", 440.0f, 30.0f, 8000)));
    auto* pop = static_cast<engine::AudioClip*>(
        assets.Add("audio/FaderPop.json", engine::AudioClip::Tone("", 880.0f, 30.0f, 8000)));

    auto* services = engine::SceneObject::Create("MainSystem");
    services->SetActive(false);
    auto* root = services->AddComponent<Tolvan::MainSystem>();
    root->_asyncUtils = engine::SceneObject::Create("AsyncUtils", services->transform())->AddComponent<AsyncUtils>();
    effects_ = engine::SceneObject::Create("EffectsManager", services->transform())->AddComponent<EffectsManager>();
    root->_effectsManager = effects_;
    auto* audioObject = engine::SceneObject::Create("AudioManager", services->transform());
    audioObject->SetActive(false);
    audio_ = audioObject->AddComponent<Tolvan::AudioManager>();
    audio_->_mixer = mixerAsset;
    audioObject->SetActive(true);
    root->_audioManager = audio_;
    services->SetActive(true);

    auto* inputObject = engine::SceneObject::Create("Input");
    inputObject->AddComponent<::Tolvan::DontDestroy>();
    input_ = inputObject->AddComponent<::Tolvan::InputMapping::InputManager>();

    const nlohmann::json data = {{"kind", "Template"}, {"version", 1}, {"root", {{"name", "Loading"}}}};
    std::string error;
    auto made = engine::Template::Load("templates/faderLoading.json", data, error);
    EXPECT_TRUE(made) << error;
    auto* loadingTemplate = static_cast<engine::Template*>(assets.Add("templates/faderLoading.json", std::move(made)));
    auto* object = engine::SceneObject::Create("SceneFader with services");
    // Without this the fader would belong to the first scene and go with it in the middle of a
    // change.
    object->AddComponent<::Tolvan::DontDestroy>();
    object->SetActive(false);
    fader_ = object->AddComponent<SceneFader>();
    fader_->loadingTemplate = loadingTemplate;
    object->SetActive(true);
    fader_->AddOnSceneLoaded(this, [this](bool) { loadedEvent_ = true; });

    // The definition object stays inactive and names itself as the template for the effect
    // launched from it below.
    auto* def = engine::SceneObject::Create("Sparkles");
    def->SetActive(false);
    auto* effect = def->AddComponent<Effect>();
    effect->effectTemplate = def;
    Tolvan::EffectPack pack;
    pack.effectResources.push_back({def, 1});
    effects_->LoadPack(&pack);
    EffectsManager::TEffectContext context;
    context.transform = engine::SceneObject::Create("Anchor")->transform();
    EXPECT_NE(effects_->LaunchEffect("Sparkles", context), nullptr);

    audio_->PlayMusic(song_, 0.0f, true, 0.0f, false);
    audio_->PlaySfx(pop, true);
    // One step lets the sounds, the effect and the input service run before a test takes its first
    // look.
    engine_.Step();
  }
  ~FaderWithServicesTest() override {
    if (fader_) fader_->RemoveOnSceneLoaded(this);
  }

  bool SfxPlaying() const {
    // A channel slot can be empty, so it is tested before it is asked whether it plays.
    for (int i = 0; i < Tolvan::AudioManager::_kNumSfxChannels; ++i)
      if (audio_->sfxChannel(i) && audio_->sfxChannel(i)->isPlaying()) return true;
    return false;
  }

  // What can be seen of the change, one entry whenever something changed, in a fixed order
  // within a frame (input last). Input switched off and on again inside one frame shows no change.
  void Look(std::vector<std::string>& seen) {
    const bool loadingOn = fader_->loading() && fader_->loading()->activeSelf();
    const std::vector<std::pair<const char*, bool>> now = {
        {"black", fader_->isFadedOut()},
        {"clear", fader_->isFadedIn()},
        {"sfx", SfxPlaying()},
        {"music", audio_->AnyMusicIsBeingPlayed()},
        {"loading screen", loadingOn},
        {"loading", fader_->isLoading()},
        {"loaded event", loadedEvent_},
        {"effects", !effects_->launchedEffects().empty()},
        {"in Level_A", ActiveScene() == "Level_A"},
        {"input", input_->IsInputEnabled()},
    };
    for (const auto& [name, on] : now) {
      // A name not seen before starts as false in the map, so the first look lists only what is
      // on. Tests therefore call Look once for the starting state and clear the list before they
      // act.
      auto& before = state_[name];
      if (before == on) continue;
      before = on;
      seen.push_back(std::string(name) + (on ? " on" : " off"));
    }
  }

  engine::AudioClip* song_ = nullptr;
  Tolvan::AudioManager* audio_ = nullptr;
  EffectsManager* effects_ = nullptr;
  ::Tolvan::InputMapping::InputManager* input_ = nullptr;
  bool loadedEvent_ = false;
  std::map<std::string, bool> state_;
};

TEST_F(FaderWithServicesTest, AChangeRunsItsWholeOrderWithTheSound) {
  // A clip read from its file that only the old scene plays, and one that a surviving object keeps.
  auto* speaker = engine::SceneManager::GetActiveScene()->Find("Start root")->AddComponent<engine::AudioSource>();
  // This clip comes from a file, unlike the tones made in code, so an unload pass may drop it when
  // no living object uses it.
  speaker->SetClip(engine::AssetDatabase::Get().Load<engine::AudioClip>("audio/ButtonClick.json"));
  // This source sits on the fader's object, which survives both changes, so its clip has to stay
  // loaded.
  auto* keeper = fader_->sceneObject()->AddComponent<engine::AudioSource>();
  keeper->SetClip(engine::AssetDatabase::Get().Load<engine::AudioClip>("audio/LevelWin.json"));
  ASSERT_NE(speaker->clip(), nullptr);
  ASSERT_NE(keeper->clip(), nullptr);
  std::vector<std::string> seen;
  Look(seen);
  EXPECT_EQ(seen, (std::vector<std::string>{"clear on", "sfx on", "music on", "effects on", "input on"}));
  seen.clear();
  const int gcBefore = engine::GarbageCollector::requests();
  const int unloadsBefore = engine::AssetDatabase::Get().unloadRequests();
  fader_->FadeToScene("Level_A", false);
  Look(seen);
  // The limit on entries ends the loop if the state keeps flipping and the change never finishes.
  while (fader_->isChangingScene() && seen.size() < 200) {
    engine_.Step();
    Look(seen);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{
                      // Effect sounds stop and input goes off at once; picture and music fade together,
                      // and the change goes on once both are done.
                      "sfx off", "input off", "clear off", "music off", "black on",
                      // In that frame the old scene goes (input on and off again between the fades), the
                      // loading screen shows and the picture comes back.
                      "loading screen on", "black off", "clear on", "loading on", "input on",
                      // Loaded: black again, the loading screen goes and persistent effects end.
                      "loading off", "loaded event on", "input off", "clear off", "black on",
                      "loading screen off", "effects off",
                      // The new scene activates in that frame; the next the picture starts to fade in.
                      "in Level_A on", "input on", "input off", "black off", "clear on", "input on"}));
  EXPECT_EQ(ActiveScene(), "Level_A");
  EXPECT_EQ(engine::GarbageCollector::requests() - gcBefore, 2);
  EXPECT_EQ(engine::AssetDatabase::Get().unloadRequests() - unloadsBefore, 2) << "each collection pass asks";
  EXPECT_TRUE(input_->IsInputEnabled());
  // The old scene still stood, switched off, at both passes: what only it used goes with the next.
  EXPECT_NE(engine::AssetDatabase::Get().Find("audio/ButtonClick.json"), nullptr);
  fader_->FadeToScene("Level_B", false);
  FinishSceneChange();
  // The first scene was destroyed at the end of the first change, so the passes of the second find
  // no user for its clip and drop it. The clip held by the fader's object is still the same one.
  EXPECT_EQ(engine::AssetDatabase::Get().Find("audio/ButtonClick.json"), nullptr);
  EXPECT_EQ(engine::AssetDatabase::Get().Find("audio/LevelWin.json"), keeper->clip());
  EXPECT_NE(engine::AssetDatabase::Get().Find("audio/FaderSong.json"), nullptr) << "made in code: kept";
}

TEST_F(FaderWithServicesTest, TheChangeWaitsOnABlackScreenUntilTheMusicIsSilent) {
  int blackAt = -1, startLoadAt = -1;
  // The handler writes to locals through references, so it is removed by the same key before they
  // go out of scope.
  fader_->AddOnStartSceneLoad(&blackAt, [&](bool) { startLoadAt = int(engine::Time::frameCount()); });
  fader_->FadeToScene("Level_A", false);
  // Something gives the music back while the sound fades: it plays on until stopped.
  engine_.Step();
  audio_->musicChannel(1)->SetClip(song_);
  audio_->musicChannel(1)->Play();
  int stopAt = -1;
  for (int i = 0; i < 60 && startLoadAt < 0; ++i) {
    engine_.Step();
    if (blackAt < 0 && fader_->isFadedOut()) blackAt = int(engine::Time::frameCount());
    // The picture is black after about eight steps, so by now it has waited some twenty frames for
    // the music alone. Stopping the channel here gives the frame from which the rest is measured.
    if (i == 30) {
      audio_->musicChannel(1)->Stop();
      stopAt = int(engine::Time::frameCount());
    }
  }
  fader_->RemoveOnStartSceneLoad(&blackAt);
  ASSERT_GT(blackAt, 0);
  EXPECT_LT(blackAt, stopAt);
  EXPECT_TRUE(fader_->isFadedOut()) << "still black while it waits";
  // The loading screen comes right after the silence: the sound's routine hears it in the next
  // frame, the change may look at that routine a frame later.
  EXPECT_GT(startLoadAt, stopAt);
  EXPECT_LE(startLoadAt, stopAt + 2);
  FinishSceneChange();
  EXPECT_EQ(ActiveScene(), "Level_A");
}

// With the music already silent the step ends when the picture's fade ends: the loading screen
// shows in the frame the picture turns black.
TEST_F(FaderWithServicesTest, SilentMusicDoesNotHoldTheChange) {
  // Silenced before the change begins, so the change finds no music to wait for.
  audio_->StopMusic(0.0f);
  engine_.Step();
  ASSERT_FALSE(audio_->AnyMusicIsBeingPlayed());
  long blackAt = -1, startLoadAt = -1;
  fader_->AddOnStartSceneLoad(&blackAt, [&](bool) { startLoadAt = engine::Time::frameCount(); });
  fader_->FadeToScene("Level_A", false);
  while (startLoadAt < 0 && fader_->isChangingScene()) {
    engine_.Step();
    // The load event can fire inside the step in which the picture turns black, before the test
    // gets to look. That frame then counts as the black one, and the comparison below fails if
    // black was seen in an earlier frame than the event.
    if (blackAt < 0 && (fader_->isFadedOut() || startLoadAt > 0)) blackAt = engine::Time::frameCount();
  }
  fader_->RemoveOnStartSceneLoad(&blackAt);
  EXPECT_EQ(startLoadAt, blackAt);
  FinishSceneChange();
  EXPECT_EQ(ActiveScene(), "Level_A");
}

TEST_F(FaderWithServicesTest, AFadeOutAndInRunsTheCallbackOnceOnBlackAndLeavesTheSoundAlone) {
  std::vector<std::string> seen;
  Look(seen);
  seen.clear();
  int calls = 0;
  // The callback writes into the same list as Look. It runs inside a step and Look after it, so
  // its entry stands before the "black on" of the same frame.
  fader_->FadeOutAndInWithCallback([&] { seen.push_back(fader_->isFadedOut() ? "callback on black" : "callback"); ++calls; },
                                   true);
  // Refused while the fade runs.
  engine_.Step();
  fader_->FadeOutAndInWithCallback([&] { ++calls; }, true);
  Look(seen);
  for (int i = 0; i < 60; ++i) {
    engine_.Step();
    Look(seen);
  }
  EXPECT_EQ(calls, 1);
  // The fade in starts in the frame the fade out ends, so input stays off between them.
  EXPECT_EQ(seen, (std::vector<std::string>{"input off", "clear off", "callback on black", "black on", "black off",
                                            "clear on", "input on"}));
  EXPECT_TRUE(audio_->AnyMusicIsBeingPlayed());
  EXPECT_FALSE(effects_->launchedEffects().empty());
  // Without switching input.
  seen.clear();
  fader_->FadeOutAndInWithCallback([&] { ++calls; }, false);
  for (int i = 0; i < 60; ++i) {
    engine_.Step();
    Look(seen);
  }
  // One more than before and not two: the refused request was dropped, not kept for later.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(seen, (std::vector<std::string>{"clear off", "black on", "black off", "clear on"}));
}

TEST_F(FaderTest, TheOverlayImageCarriesTheAlphaAndCoversTheScreen) {
  engine::Screen::SetResolution(800, 600);
  auto* canvas = engine::SceneObject::Create("FadeCanvas");
  canvas->AddComponent<engine::RectTransform>();
  auto* overlayObject = engine::SceneObject::Create("FadeOverlay", canvas->transform());
  overlayObject->AddComponent<engine::RectTransform>();
  auto* overlay = overlayObject->AddComponent<engine::Image>();
  // Activation sets the alpha of 0.7 to 0 and moves the shifted image back to the origin, but
  // keeps red, green and blue.
  overlay->color = glm::vec4(0.2f, 0.3f, 0.4f, 0.7f);
  overlayObject->transform()->SetLocalPosition({5, 5, 0});
  auto* object = engine::SceneObject::Create("SceneFader with overlay");
  object->SetActive(false);
  auto* fader = object->AddComponent<SceneFader>();
  fader->_fadeOverlayImg = overlay;
  object->SetActive(true);
  EXPECT_EQ(overlay->color.a, 0.0f);
  EXPECT_EQ(overlayObject->transform()->localPosition(), engine::Vector3(0.0f));
  // The overlay is 1.5 times the screen on both axes: 800 x 600 gives 1200 x 900 at activation.
  // The step after the change to 1000 x 500 brings it to 1500 x 750.
  EXPECT_EQ(overlay->rectTransform()->sizeDelta(), glm::vec2(1200, 900));
  engine::Screen::SetResolution(1000, 500);
  engine_.Step();
  EXPECT_EQ(overlay->rectTransform()->sizeDelta(), glm::vec2(1500, 750));
  fader->StartRoutine(fader->CoFadeOut(0.25f, false));
  // Twenty steps are more than a fade of 0.25 s takes, so the alpha has reached 1 and stays there.
  for (int i = 0; i < 20; ++i) engine_.Step();
  EXPECT_EQ(overlay->color, glm::vec4(0.2f, 0.3f, 0.4f, 1.0f));
  EXPECT_TRUE(fader->isFadedOut());
  // The background colour goes to the overlay's colour, not its alpha.
  fader->SetBackGroundColor(glm::vec4(1.0f, 0.5f, 0.0f, 0.25f));
  EXPECT_EQ(overlay->color, glm::vec4(1.0f, 0.5f, 0.0f, 1.0f));
  // The resolution is static state, so tests that run later in the same process must not inherit
  // 1000 x 500.
  engine::Screen::SetResolution(1280, 720);
}

TEST_F(FaderTest, TheBackgroundColourIsTheMainCamerasAndTheLoadingScreensCamerasIsSet) {
  EXPECT_EQ(fader_->GetBackgroundColor(), glm::vec4(0, 0, 0, 1)) << "no main camera: black";
  auto* mainObject = engine::SceneObject::Create("Main Camera");
  mainObject->AddComponent<::Tolvan::DontDestroy>();
  mainObject->SetTag("MainCamera");
  auto* main = mainObject->AddComponent<engine::Camera>();
  // A colour other than black tells the camera's value from the fallback checked at the top.
  main->backgroundColor = glm::vec4(0.1f, 0.2f, 0.3f, 1.0f);
  EXPECT_EQ(fader_->mainCamera(), main);
  EXPECT_EQ(fader_->GetBackgroundColor(), main->backgroundColor);

  // The extra braces around the child and around its component make one-element arrays; without
  // them the library would read the name and value pairs as plain objects.
  const nlohmann::json data = {{"kind", "Template"},
                               {"version", 1},
                               {"root",
                                {{"name", "Loading"},
                                 {"children", {{{"name", "LoadingCamera"}, {"components", {{{"type", "Camera"}}}}}}}}}};
  std::string error;
  auto made = engine::Template::Load("templates/loadingWithCamera.json", data, error);
  ASSERT_TRUE(made) << error;
  auto* loadingTemplate =
      static_cast<engine::Template*>(engine::AssetDatabase::Get().Add("templates/loadingWithCamera.json", std::move(made)));
  auto* object = engine::SceneObject::Create("SceneFader with camera");
  object->SetActive(false);
  auto* fader = object->AddComponent<SceneFader>();
  fader->loadingTemplate = loadingTemplate;
  object->SetActive(true);
  ASSERT_NE(fader->loading(), nullptr);
  // The true takes in inactive objects. The loading screen is hidden outside a load, so its camera
  // would not be found otherwise.
  engine::Camera* loadingCamera = fader->loading()->GetComponentInChildren<engine::Camera>(true);
  ASSERT_NE(loadingCamera, nullptr);
  fader->SetBackGroundColor(glm::vec4(1, 0, 1, 1));
  EXPECT_EQ(loadingCamera->backgroundColor, glm::vec4(1, 0, 1, 1));
  // Setting the colour reaches the loading screen's camera and leaves the main camera as it was.
  EXPECT_EQ(main->backgroundColor, glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
}

TEST(ScenePathTest, IsANestedRecordInSceneData) {
  engine::Engine engine;
  nlohmann::json json = {{"_path", "Menu"}};
  ScenePath path;
  engine::Reflector reader(engine::Reflector::Mode::Read, json, nullptr);
  // Reflect is static and gets its target from the reader, so the record has to be set before the
  // call.
  reader.SetRecord(&path);
  ScenePath::Reflect(reader);
  EXPECT_EQ(path._path, "Menu");
}

}  // namespace
}  // namespace session_test
