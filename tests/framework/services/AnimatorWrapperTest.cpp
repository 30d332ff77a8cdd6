#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/animation/AnimationTestSupport.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/BehaviourEvents.h"

using namespace engine;

namespace {

// "idle" is the name of a notifier in both layers.
const char* kWrapped = R"({
  "name": "wrapped",
  "parameters": [{"name": "go", "type": "Trigger"}, {"name": "back", "type": "Trigger"},
                 {"name": "stun", "type": "Bool"}, {"name": "level", "type": "Int", "default": 2}],
  "clips": [{"name": "idle_clip", "length": 1.0, "loop": true}, {"name": "once_clip", "length": 0.5}],
  "layers": [
    {"name": "Base Layer", "stateMachine": {"default": "idle", "states": [
      {"name": "idle", "clip": "idle_clip", "tag": "calm", "behaviours": [{"type": "BehaviourEvents", "_stateName": "idle"}],
       "transitions": [{"to": "once", "conditions": [{"mode": "If", "parameter": "go"}], "duration": 0},
                       {"to": "Stun", "conditions": [{"mode": "If", "parameter": "stun"}], "duration": 0}]},
      {"name": "once", "clip": "once_clip", "behaviours": [{"type": "BehaviourEvents", "_stateName": "Once"}],
       "transitions": [{"to": "idle", "conditions": [{"mode": "If", "parameter": "back"}], "duration": 0}]},
      {"name": "bare"}],
      "stateMachines": [{"name": "Stun", "behaviours": [{"type": "BehaviourEvents", "_stateName": "Stunned"}],
        "states": [{"name": "Inner", "transitions": [{"exit": true, "conditions": [{"mode": "IfNot", "parameter": "stun"}],
                                                      "duration": 0}]}],
        "transitions": [{"to": "idle"}]}]}},
    {"name": "Arms", "weight": 0, "stateMachine": {"states": [
      {"name": "hold", "behaviours": [{"type": "BehaviourEvents", "_stateName": "idle"}]}]}}]})";

// Counts the notifications it subscribed to.
class Listener : public Behaviour {
 public:
  ENGINE_TYPE(Listener, Behaviour)
  int enters = 0, exits = 0, machineEnters = 0, machineExits = 0, loops = 0, clears = 0;
  void OnEnter() { ++enters; }
  void OnExit() { ++exits; }
  void OnMachineEnter() { ++machineEnters; }
  void OnMachineExit() { ++machineExits; }
  void OnLoop() { ++loops; }
  void OnClear() { ++clears; }
};

int destroyedCalls = 0;
class DoomedListener : public Behaviour {
 public:
  ENGINE_TYPE(DoomedListener, Behaviour)
  void OnEnter() { ++destroyedCalls; }
};

class Wrapper : public ::testing::Test {
 protected:
  void SetUp() override {
    controller = MakeController(kWrapped);
    animator = MakeAnimated(controller.get());
    wrapper = animator->sceneObject()->AddComponent<AnimatorControllerWrapper>();
    listener = SceneObject::Create("Listener")->AddComponent<Listener>();
  }
  Engine engine;
  std::unique_ptr<AnimatorController> controller;
  Animator* animator = nullptr;
  AnimatorControllerWrapper* wrapper = nullptr;
  Listener* listener = nullptr;
};

}  // namespace

TEST_F(Wrapper, ACallbackSubscribedTwiceRunsTwiceAndResubscriptionKeepsOne) {
  animator->Update(0.0f);
  wrapper->SubscribeBehaviourEvent("Once", BehaviourEvent::StateEnter, listener, &Listener::OnEnter);
  wrapper->SubscribeBehaviourEvent("Once", BehaviourEvent::StateEnter, listener, &Listener::OnEnter);
  auto roundTrip = [&] {
    animator->SetTrigger("go");
    animator->Update(0.0f);
    animator->SetTrigger("back");
    animator->Update(0.0f);
  };
  roundTrip();
  EXPECT_EQ(listener->enters, 2);
  wrapper->UnsubscribeBehaviourEvent("Once", BehaviourEvent::StateEnter, listener, &Listener::OnEnter);
  roundTrip();
  EXPECT_EQ(listener->enters, 3);
  wrapper->ResubscribeBehaviourEvent("Once", BehaviourEvent::StateEnter, listener, &Listener::OnEnter);
  wrapper->ResubscribeBehaviourEvent("Once", BehaviourEvent::StateEnter, listener, &Listener::OnEnter);
  roundTrip();
  EXPECT_EQ(listener->enters, 4);
  // Removing what is not there does nothing.
  wrapper->UnsubscribeBehaviourEvent("Once", BehaviourEvent::StateExit, listener, &Listener::OnExit);
  wrapper->SubscribeBehaviourEvent("Once", BehaviourEvent::StateExit, listener, &Listener::OnExit);
  roundTrip();
  EXPECT_EQ(listener->exits, 1);
}

TEST_F(Wrapper, NotifiersWithTheSameNameInTwoLayersBothReceiveOneSubscription) {
  wrapper->SubscribeBehaviourEvent("idle", BehaviourEvent::StateEnter, listener, &Listener::OnEnter);
  EXPECT_EQ(wrapper->GetBehaviourEvents<BehaviourEvents>("idle").size(), 2u);
  animator->Update(0.0f);
  EXPECT_EQ(listener->enters, 2);
}

TEST_F(Wrapper, TheClearRequestLeavesEveryStateSubscription) {
  wrapper->onClearBehaviourEventsEvent.Add(listener, &Listener::OnClear);
  wrapper->SubscribeBehaviourEvent("idle", BehaviourEvent::StateEnter, listener, &Listener::OnEnter);
  wrapper->UnsusbcribeToAnyEvent();
  EXPECT_EQ(listener->clears, 1);
  animator->Update(0.0f);
  EXPECT_EQ(listener->enters, 2);
  // Disabling the wrapper issues the same request.
  wrapper->SetEnabled(false);
  EXPECT_EQ(listener->clears, 2);
}

TEST_F(Wrapper, ANameWithoutNotifierLogsAndChangesNothing) {
  EXPECT_TRUE(wrapper->HasBehaviourEvent("idle"));
  EXPECT_FALSE(wrapper->HasBehaviourEvent("Nope"));
  LogCapture capture;
  wrapper->SubscribeBehaviourEvent("Nope", BehaviourEvent::StateEnter, listener, &Listener::OnEnter);
  EXPECT_TRUE(capture.Contains("SubscribeBehaviourState Failed: cannot find BehaviourEvents 'Nope' on animator "
                               "'wrapped' of SceneObject 'Model'"));
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].level, LogLevel::Error);
  EXPECT_NE(capture.lines()[0].text.find("FF6666"), std::string::npos);
}

TEST_F(Wrapper, ASubscriberDestroyedBeforeTheStateEventIsNotCalled) {
  destroyedCalls = 0;
  animator->Update(0.0f);
  auto* doomed = SceneObject::Create("Doomed")->AddComponent<DoomedListener>();
  wrapper->SubscribeBehaviourEvent("Once", BehaviourEvent::StateEnter, doomed, &DoomedListener::OnEnter);
  auto* notifier = wrapper->GetBehaviourEvents<BehaviourEvents>("Once").front();
  EXPECT_EQ(notifier->onEnterStateEvent.Count(), 1);
  Object::DestroyImmediate(doomed->sceneObject());
  EXPECT_EQ(notifier->onEnterStateEvent.Count(), 0);
  animator->SetTrigger("go");
  animator->Update(0.0f);
  EXPECT_EQ(destroyedCalls, 0);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("once"));
}

TEST_F(Wrapper, MachineEventsComeFromTheNotifierOnTheMachine) {
  animator->Update(0.0f);
  wrapper->SubscribeBehaviourEvent("Stunned", BehaviourEvent::StateMachineEnter, listener, &Listener::OnMachineEnter);
  wrapper->SubscribeBehaviourEvent("Stunned", BehaviourEvent::StateMachineExit, listener, &Listener::OnMachineExit);
  animator->SetBool("stun", true);
  animator->Update(0.1f);
  EXPECT_EQ(listener->machineEnters, 1);
  EXPECT_EQ(listener->machineExits, 0);
  animator->SetBool("stun", false);
  animator->Update(0.1f);
  EXPECT_EQ(listener->machineExits, 1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
}

TEST_F(Wrapper, LoopEventsOncePerCycleOrOnceForAStateThatDoesNotLoop) {
  wrapper->SubscribeBehaviourEvent("Once", BehaviourEvent::StateLoop, listener, &Listener::OnLoop);
  animator->Update(0.0f);
  animator->SetTrigger("go");
  animator->Update(0.0f);
  for (int i = 0; i < 12; ++i) animator->Update(0.25f);  // 3 s: six times the 0.5 s clip
  EXPECT_EQ(listener->loops, 1);
  // After leaving and entering again the count starts over.
  animator->SetTrigger("back");
  animator->Update(0.0f);
  animator->SetTrigger("go");
  animator->Update(0.0f);
  animator->Update(0.25f);
  EXPECT_EQ(listener->loops, 1);
  animator->Update(0.3f);
  EXPECT_EQ(listener->loops, 2);
}

TEST_F(Wrapper, LoopEventsOfALoopingStateCatchUpOnePerUpdate) {
  auto* base = wrapper->GetBehaviourEvents<BehaviourEvents>("idle").front();
  base->SubscribeToEvent(BehaviourEvent::StateLoop, listener, &Listener::OnLoop);
  animator->Update(0.0f);
  for (int i = 0; i < 14; ++i) animator->Update(0.25f);  // 3.5 loops
  EXPECT_EQ(listener->loops, 3);
  animator->Update(3.0f);  // to 6.5: three more cycles in one step
  EXPECT_EQ(listener->loops, 4);
  animator->Update(0.0f);
  animator->Update(0.0f);
  EXPECT_EQ(listener->loops, 6);
  animator->Update(0.0f);
  EXPECT_EQ(listener->loops, 6);
}

TEST_F(Wrapper, TheSubscriberCountListingNamesBothEvents) {
  auto* notifier = wrapper->GetBehaviourEvents<BehaviourEvents>("Once").front();
  notifier->_dumpSubscribers = true;
  wrapper->SubscribeBehaviourEvent("Once", BehaviourEvent::StateEnter, listener, &Listener::OnEnter);
  animator->Update(0.0f);
  animator->SetTrigger("go");
  LogCapture capture;
  animator->Update(0.0f);
  std::string hash = std::to_string(StringToHash("once"));
  EXPECT_TRUE(capture.Contains("State Enter " + hash + " Num Subscribers-> 2"));
  EXPECT_TRUE(capture.Contains("State Exit " + hash + " Num Subscribers-> 1"));
}

TEST_F(Wrapper, ALayerFadeMovesAtConstantSpeedAndEndsAtItsGoal) {
  wrapper->SetLayerActive("Arms", true, 0.5f);
  EXPECT_EQ(wrapper->blendedLayer(), 1);
  engine.Step();
  EXPECT_NEAR(animator->GetLayerWeight(1), 2.0f / 30.0f, 1e-5f);
  int frames = 1;
  while (wrapper->blendedLayer() >= 0 && frames < 100) {
    engine.Step();
    ++frames;
  }
  EXPECT_GE(frames, 15);
  EXPECT_LE(frames, 16);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);

  // A fade from a weight already at its goal ends on the next update.
  wrapper->SetLayerActive("Arms", true, 1.0f);
  engine.Step();
  EXPECT_EQ(wrapper->blendedLayer(), -1);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
}

TEST_F(Wrapper, AFadeStandsWhileTimeIsPausedAndAnUnknownLayerCancelsIt) {
  wrapper->SetLayerActive("Arms", true, 0.5f);
  engine.Step();
  float reached = animator->GetLayerWeight(1);
  Time::SetTimeScale(0.0f);
  engine.RunFrames(3);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), reached);
  EXPECT_EQ(wrapper->blendedLayer(), 1);
  Time::SetTimeScale(1.0f);
  wrapper->SetLayerActive("Legs", true, 0.5f);
  EXPECT_EQ(wrapper->blendedLayer(), -1);
  engine.RunFrames(3);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), reached);
}

TEST_F(Wrapper, AFadeWithoutTimeSetsTheWeightAtOnce) {
  Time::SetTimeScale(0.0f);
  wrapper->SetLayerActive("Arms", true, 0.0f);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
  EXPECT_EQ(wrapper->blendedLayer(), -1);
  engine.RunFrames(2);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
  EXPECT_FALSE(std::isnan(animator->GetLayerWeight(1)));
  wrapper->SetLayerActive("Arms", false, 0.0f);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
  Time::SetTimeScale(1.0f);
}

TEST_F(Wrapper, AWeightOutsideTheRangeHoldsTheFadeWithoutChange) {
  animator->SetLayerWeight(1, 2.0f);
  wrapper->SetLayerActive("Arms", false, 0.5f);
  engine.RunFrames(3);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 2.0f);
  EXPECT_EQ(wrapper->blendedLayer(), 1);
}

TEST_F(Wrapper, RecordedReadsFollowTheLastFrameUpdate) {
  const int once = StringToHash("once");
  engine.Step();
  EXPECT_TRUE(wrapper->IsInState(StringToHash("idle")));
  EXPECT_TRUE(wrapper->StateHasTag(StringToHash("calm")));
  EXPECT_EQ(wrapper->GetStateTag(), StringToHash("calm"));
  wrapper->SetTrigger(StringToHash("go"));
  engine.Step();
  // The animation phase comes after the wrapper's update: the live state has moved on already.
  EXPECT_EQ(wrapper->GetCurrentAnimatorState().shortNameHash, once);
  EXPECT_FALSE(wrapper->IsInState(once));
  engine.Step();
  EXPECT_TRUE(wrapper->IsInState(once));
  EXPECT_TRUE(wrapper->StateChanged());
  engine.Step();
  EXPECT_FALSE(wrapper->StateChanged());
}

TEST_F(Wrapper, LiveReadsParametersAndPlay) {
  animator->Update(0.0f);
  EXPECT_EQ(wrapper->GetCurrentAnimation(), "idle_clip");
  EXPECT_EQ(wrapper->GetCurrentAnimationHash(), StringToHash("idle_clip"));
  EXPECT_TRUE(wrapper->IsInClip(StringToHash("idle_clip")));
  EXPECT_FLOAT_EQ(wrapper->GetCurrentClipLength(), 1.0f);
  EXPECT_FLOAT_EQ(wrapper->GetAnimatorClipLength("once_clip"), 0.5f);
  {
    LogCapture capture;
    EXPECT_FLOAT_EQ(wrapper->GetAnimatorClipLength("none"), -1.0f);
    EXPECT_TRUE(capture.Contains("GetAnimatorClipLength of clip 'none' not found"));
  }
  EXPECT_TRUE(wrapper->HasParameter(StringToHash("level")));
  EXPECT_FALSE(wrapper->HasParameter(StringToHash("speed")));
  EXPECT_EQ(wrapper->GetInteger(StringToHash("level")), 2);
  wrapper->SetInteger(StringToHash("level"), 5);
  wrapper->SetBool(StringToHash("stun"), true);
  wrapper->SetFloat(StringToHash("level"), 1.0f);  // wrong type: ignored with a warning
  EXPECT_EQ(animator->GetInteger("level"), 5);
  EXPECT_TRUE(wrapper->GetBool(StringToHash("stun")));
  wrapper->ResetTrigger(StringToHash("stun"));
  EXPECT_FALSE(wrapper->GetBool(StringToHash("stun")));

  wrapper->Play(StringToHash("bare"), 0.5f);
  wrapper->UpdateAnimator(0.0f);
  EXPECT_EQ(wrapper->GetCurrentAnimation(), "");
  EXPECT_EQ(wrapper->GetCurrentAnimatorClipInfo().clip, nullptr);
  EXPECT_FLOAT_EQ(wrapper->GetCurrentClipLength(), 0.0f);
  EXPECT_FLOAT_EQ(wrapper->GetNormalizedTime(), 0.5f);
  EXPECT_FALSE(wrapper->IsInTransition());
  EXPECT_EQ(wrapper->GetNextAnimatorState().shortNameHash, 0);
}

TEST_F(Wrapper, PausingSwitchesTheAnimatorOff) {
  engine.Step();
  float t = wrapper->GetNormalizedTime();
  wrapper->PauseAnimation();
  engine.RunFrames(3);
  EXPECT_FLOAT_EQ(wrapper->GetNormalizedTime(), t);
  wrapper->ResumeAnimation();
  engine.Step();
  EXPECT_GT(wrapper->GetNormalizedTime(), t);
}

TEST_F(Wrapper, AMissingAnimatorIsLookedUpOnFirstUse) {
  auto* o = SceneObject::Create("Late");
  auto* late = o->AddComponent<AnimatorControllerWrapper>();
  EXPECT_EQ(late->GetAnimator(), nullptr);
  EXPECT_FALSE(late->HasBehaviourEvent("idle"));
  auto* a = o->AddComponent<Animator>();
  a->SetController(controller.get());
  EXPECT_EQ(late->GetAnimator(), a);
  late->Init();
  EXPECT_TRUE(late->HasBehaviourEvent("idle"));
}
