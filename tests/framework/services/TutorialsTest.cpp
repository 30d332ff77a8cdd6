/*
 * Drives a tutorial registry frame by frame and compares the exact order of what happens. Tutorial
 * hooks, step and phase actions and the fake screen all append to one event list, which the tests
 * empty with Take between frames. Tutorials are added as children of an inactive registry object,
 * Wake then activates it, and only after that can one be launched. The engine steps decide when
 * conditions are looked at, so the number of frames is part of what is checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "framework/platform/TutorialGate.h"
#include "framework/services/MessagesTutorial.h"
#include "framework/services/TutorialScreen.h"
#include "framework/services/Tutorials.h"

using namespace engine;
using Tolvan::Tutorial;
using Tolvan::TutorialPhase;
using Tolvan::Tutorials;
using Tolvan::TutorialStep;

namespace {

using Events = std::vector<std::string>;

// A tutorial whose phases the test builds.
class ScriptTutorial : public Tutorial {
  ENGINE_TYPE(ScriptTutorial, Tutorial)

  std::function<void(std::vector<TutorialPhase>&)> build;
  // Must be set before a launch, since OnLaunched uses it without a null check; AddTutorial does
  // so.
  Events* events = nullptr;
  bool wait = false;

  void InitSteps() override {
    if (build) build(_phases);
  }
  void OnLaunched() override { events->push_back("launched"); }
  // The flag can only add a reason to wait; when it is false, the base class still decides.
  bool MustWaitToNextStep() override { return wait || Tutorial::MustWaitToNextStep(); }
};

class OtherTutorial : public ScriptTutorial {
  ENGINE_TYPE(OtherTutorial, ScriptTutorial)
};

// Writes screen calls into the list that the actions use too, so a test sees whether an action ran
// before or after the screen changed.
class RecordingScreen : public Tolvan::ITutorialScreen {
 public:
  explicit RecordingScreen(Events& events) : events_(events) {}
  void ShowTutorialMessage(const std::string& ids, bool showNextButton) override {
    events_.push_back("show " + ids + (showNextButton ? " next" : ""));
  }
  void HideTutorialMessage() override { events_.push_back("hide"); }
  void HighlightButton(SceneObject* button) override { events_.push_back("highlight " + button->name()); }
  void RevertHighlight() override { events_.push_back("revert"); }
  // The screen itself holds nothing back, which leaves waiting to the tutorial.
  bool MustWaitToNextStep() override { return false; }

 private:
  Events& events_;
};

// The action keeps a reference to the list but its own copy of the text, so the list has to
// outlive the step.
TutorialStep Step(std::string ids, std::function<bool()> show, Events& events) {
  TutorialStep step;
  step._textIds = ids;
  step._showCondition = std::move(show);
  step._actions.push_back([&events, ids] { events.push_back("step " + ids); });
  return step;
}

TutorialPhase Phase(std::string name, std::vector<TutorialStep> steps, std::function<bool()> complete, Events& events) {
  TutorialPhase phase;
  phase._steps = std::move(steps);
  phase._completeCondition = std::move(complete);
  phase._actions.push_back([&events, name] { events.push_back("phase " + name); });
  return phase;
}

class TutorialsTest : public ::testing::Test {
 protected:
  TutorialsTest() {
    SceneManager::RegisterScene("Boot", [](Scene&, std::string&) { return true; });
    EXPECT_TRUE(SceneManager::LoadScene("Boot"));
    // The registry object starts inactive so that tutorials can be hung below it and filled in
    // before Wake.
    registryObject = SceneObject::Create("Tutorials");
    registryObject->SetActive(false);
    registry = registryObject->AddComponent<Tutorials>();
    Tolvan::TutorialScreen::Install(&screen);
  }
  // The destructor body runs before the members go, so the screen is uninstalled while it still
  // exists.
  ~TutorialsTest() override { Tolvan::TutorialScreen::Install(nullptr); }

  template <class T = ScriptTutorial>
  T* AddTutorial(std::function<void(std::vector<TutorialPhase>&)> build) {
    // Parented to the registry object, which is how the registry comes to find it. The order of
    // these calls becomes the order of the tutorial indices.
    auto* object = SceneObject::Create(std::string(T::StaticType().shortName), registryObject->transform());
    T* tutorial = object->AddComponent<T>();
    tutorial->events = &events;
    tutorial->build = std::move(build);
    return tutorial;
  }

  // The registry switches its tutorials off before any of them starts.
  void Wake() {
    registryObject->SetActive(true);
    EXPECT_EQ(events, Events{});
  }

  Events Take() {
    Events taken = std::move(events);
    // A moved-from vector has no promised content, so it is cleared before reuse.
    events.clear();
    return taken;
  }

  // Member order matters: the engine exists before the constructor body loads a scene and is
  // destroyed last, and the event list is built before the screen that refers to it.
  Engine engine;
  LogCapture log;
  Events events;
  RecordingScreen screen{events};
  SceneObject* registryObject = nullptr;
  Tutorials* registry = nullptr;
};

TEST_F(TutorialsTest, PhasesAndStepsRunInOrder) {
  bool preferA = false, phase0Done = false, phase1Done = false;
  int finished = 0;
  auto* tutorial = AddTutorial([&](std::vector<TutorialPhase>& phases) {
    phases.push_back(Phase("0",
                           {Step("A", [&] { return preferA; }, events), Step("B", [] { return true; }, events)},
                           [&] { return phase0Done; }, events));
    phases.push_back(Phase("1", {Step("C", [] { return true; }, events)}, [&] { return phase1Done; }, events));
  });
  Wake();
  EXPECT_FALSE(tutorial->sceneObject()->activeSelf());
  tutorial->onTutorialFinishedEvent.Add(static_cast<const void*>(this), [&] { ++finished; });

  registry->LaunchTutorial<ScriptTutorial>();
  EXPECT_TRUE(registry->IsTutorialActive());
  EXPECT_EQ(Take(), (Events{"launched", "phase 0"}));

  engine.Step();
  // A is listed first but its condition is false, so the choice falls to B. The step's action runs
  // before its message appears.
  EXPECT_EQ(Take(), (Events{"step B", "show B"}));
  engine.Step();
  EXPECT_EQ(Take(), Events{});
  preferA = true;
  engine.Step();
  // An earlier step whose condition turns true replaces the later one, here without a revert or
  // hide in between.
  EXPECT_EQ(Take(), (Events{"step A", "show A"}));
  phase0Done = true;
  engine.Step();
  // The frame that ends a phase cleans up and enters the next one, but shows no step yet; C
  // follows a frame later.
  EXPECT_EQ(Take(), (Events{"revert", "hide", "phase 1"}));
  engine.Step();
  EXPECT_EQ(Take(), (Events{"step C", "show C"}));
  phase1Done = true;
  engine.Step();
  EXPECT_EQ(Take(), (Events{"revert", "hide"}));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(registry->IsTutorialActive());
  EXPECT_FALSE(tutorial->sceneObject()->activeSelf());

  // Launched again, it starts from its first phase and reports its finish once.
  phase0Done = phase1Done = false;
  registry->LaunchTutorial<ScriptTutorial>();
  EXPECT_EQ(Take(), (Events{"launched", "phase 0"}));
  phase0Done = phase1Done = true;
  // More frames than the two phases need, so a finish reported twice would push the count past 2.
  engine.RunFrames(3);
  EXPECT_EQ(finished, 2);
  EXPECT_FALSE(registry->IsTutorialActive());
}

TEST_F(TutorialsTest, APhaseAlreadyCompleteEndsOnItsFirstFrame) {
  AddTutorial([&](std::vector<TutorialPhase>& phases) {
    phases.push_back(Phase("0", {Step("A", [] { return true; }, events)}, [] { return true; }, events));
    phases.push_back(Phase("1", {Step("B", [] { return true; }, events)}, [] { return false; }, events));
  });
  Wake();
  registry->LaunchTutorial<ScriptTutorial>();
  Take();
  engine.Step();
  // Completion is looked at before the steps, so A does not appear although its condition is true.
  EXPECT_EQ(Take(), (Events{"revert", "hide", "phase 1"}));
  engine.Step();
  EXPECT_EQ(Take(), (Events{"step B", "show B"}));
}

TEST_F(TutorialsTest, StepTimeoutAndWaitingHoldTheShownStep) {
  bool preferA = true;
  TutorialStep timed = Step("A", [&] { return preferA; }, events);
  timed._unperformAfterSeconds = 0.1f;  // three frames of the stepped clock
  SceneObject* button = SceneObject::Create("PlayButton");
  timed._highlightedButton = button;
  auto* tutorial = AddTutorial([&](std::vector<TutorialPhase>& phases) {
    phases.push_back(Phase("0", {timed, Step("B", [] { return true; }, events)}, [] { return false; }, events));
  });
  Wake();
  registry->LaunchTutorial<ScriptTutorial>();
  Take();
  engine.Step();
  EXPECT_EQ(Take(), (Events{"step A", "show A", "highlight PlayButton"}));
  // Shown on frame 1, the step stays through frames 2 and 3 and times out on frame 4.
  engine.RunFrames(2);
  EXPECT_EQ(Take(), Events{});
  engine.Step();
  EXPECT_EQ(Take(), (Events{"revert", "hide"}));
  // Still the current step: taken back again each frame, never shown again.
  engine.Step();
  EXPECT_EQ(Take(), (Events{"revert", "hide"}));
  EXPECT_EQ(tutorial->currentStepIndex(), 0);

  // A no longer wants to show and B is ready, but the wait flag keeps index 0 current. The expired
  // step goes on being taken back, once in each of the two frames.
  tutorial->wait = true;
  preferA = false;
  engine.RunFrames(2);
  EXPECT_EQ(Take(), (Events{"revert", "hide", "revert", "hide"}));
  EXPECT_EQ(tutorial->currentStepIndex(), 0);
  tutorial->wait = false;
  engine.Step();
  // Once released, the old step is taken back one last time and B appears in the same frame.
  EXPECT_EQ(Take(), (Events{"revert", "hide", "step B", "show B"}));
}

TEST_F(TutorialsTest, LookupsMatchTheExactTypeAndLogUnknownOnes) {
  // The derived type is added first on purpose of the check below: a lookup for ScriptTutorial
  // that also accepted subclasses would answer 0 instead of 1.
  AddTutorial<OtherTutorial>([&](std::vector<TutorialPhase>& phases) {
    phases.push_back(Phase("0", {}, [] { return false; }, events));
  });
  AddTutorial([&](std::vector<TutorialPhase>& phases) {
    phases.push_back(Phase("0", {}, [] { return false; }, events));
  });
  Wake();
  EXPECT_EQ(registry->numTutorials(), 2);
  EXPECT_EQ(registry->GetTutorialIdx<OtherTutorial>(), 0);
  EXPECT_EQ(registry->GetTutorialIdx<ScriptTutorial>(), 1);
  EXPECT_EQ(registry->GetTutorialIdx<Tolvan::MessagesTutorial>(), -1);
  EXPECT_TRUE(log.Contains("Tutorial of type MessagesTutorial not found"));
  EXPECT_FALSE(registry->IsTutorialCompleted<Tolvan::MessagesTutorial>());
  // Launching a type the registry does not hold leaves it idle, so the launches below start from a
  // clean state.
  registry->LaunchTutorial<Tolvan::MessagesTutorial>();
  EXPECT_FALSE(registry->IsTutorialActive());

  // One at a time: a second launch while one runs is ignored.
  registry->LaunchTutorial<OtherTutorial>();
  registry->LaunchTutorial<ScriptTutorial>();
  EXPECT_TRUE(registry->GetTutorial<OtherTutorial>()->sceneObject()->activeSelf());
  EXPECT_FALSE(registry->GetTutorial<ScriptTutorial>()->sceneObject()->activeSelf());
}

TEST_F(TutorialsTest, WithoutTutorialsNothingIsEverActive) {
  Wake();
  EXPECT_TRUE(registry->IsInitialized());
  EXPECT_EQ(registry->numTutorials(), 0);
  EXPECT_FALSE(registry->IsTutorialActive());
  EXPECT_FALSE(Tolvan::Platform::TutorialGate::IsTutorialActive());
}

TEST_F(TutorialsTest, TheAutosaveGateFollowsTheRunningTutorial) {
  AddTutorial([&](std::vector<TutorialPhase>& phases) {
    phases.push_back(Phase("0", {}, [] { return false; }, events));
  });
  Wake();
  EXPECT_FALSE(Tolvan::Platform::TutorialGate::IsTutorialActive());
  registry->LaunchTutorial<ScriptTutorial>();
  EXPECT_TRUE(Tolvan::Platform::TutorialGate::IsTutorialActive());
  // The registry goes away while its tutorial still runs. The step after it lets the destruction
  // take effect, and the gate must then read false rather than stay stuck on true.
  Object::Destroy(registryObject);
  engine.Step();
  EXPECT_FALSE(Tolvan::Platform::TutorialGate::IsTutorialActive());
}

TEST_F(TutorialsTest, MessagesTutorialShowsEachMessageForItsTime) {
  auto* object = SceneObject::Create("Messages", registryObject->transform());
  auto* tutorial = object->AddComponent<Tolvan::MessagesTutorial>();
  tutorial->_messages = {"FIRST", "SECOND"};
  tutorial->_secondsPerMessage = 0.1f;
  Wake();
  registry->LaunchTutorial<Tolvan::MessagesTutorial>();
  engine.Step();
  // The message comes without " next", so no next button is asked for.
  EXPECT_EQ(Take(), (Events{"show FIRST"}));
  // At 0.1 seconds a message lasts about three stepped frames, so four frames cover the change to
  // the second message, and four more cover its end and that of the tutorial.
  engine.RunFrames(4);
  EXPECT_EQ(Take(), (Events{"revert", "hide", "show SECOND"}));
  engine.RunFrames(4);
  EXPECT_FALSE(registry->IsTutorialActive());
}

}  // namespace
