#include <gtest/gtest.h>

#include "tests/engine/animation/AnimationTestSupport.h"

using namespace engine;

namespace {

// A, B at the top; the sub-machine Sub holds C. A -> B on "go" over 0.5 s; B -> Sub (its entry,
// so C) on "sub" at once; C leaves through Sub's exit on "leave" over 0.2 s, and Sub's exit
// transitions lead to A.
const char* kSmall = R"({
  "parameters": [{"name": "go", "type": "Trigger"}, {"name": "sub", "type": "Trigger"},
                 {"name": "leave", "type": "Trigger"}],
  "clips": [{"name": "a", "length": 1.0, "loop": true}, {"name": "b", "length": 1.0},
            {"name": "c", "length": 2.0, "loop": true}],
  "layers": [{"name": "Base", "stateMachine": {
    "default": "A",
    "states": [
      {"name": "A", "clip": "a", "behaviours": [{"type": "RecordingBehaviour", "label": "A"}],
       "transitions": [{"to": "B", "conditions": [{"mode": "If", "parameter": "go"}], "duration": 0.5}]},
      {"name": "B", "clip": "b", "behaviours": [{"type": "RecordingBehaviour", "label": "B"}],
       "transitions": [{"to": "Sub", "conditions": [{"mode": "If", "parameter": "sub"}], "duration": 0}]}],
    "stateMachines": [
      {"name": "Sub", "behaviours": [{"type": "RecordingBehaviour", "label": "Sub"}],
       "states": [{"name": "C", "clip": "c", "behaviours": [{"type": "RecordingBehaviour", "label": "C"}],
                   "transitions": [{"exit": true, "conditions": [{"mode": "If", "parameter": "leave"}],
                                    "duration": 0.2}]}],
       "transitions": [{"to": "A"}]}]}}]})";

class AnimatorTransitions : public ::testing::Test {
 protected:
  void SetUp() override { CallbackLog().clear(); }
  Log Take() {
    Log out = CallbackLog();
    CallbackLog().clear();
    return out;
  }
  Engine engine;
};

}  // namespace

TEST_F(AnimatorTransitions, CallbacksFollowTheDocumentedOrder) {
  auto controller = MakeController(kSmall);
  Animator* a = MakeAnimated(controller.get());

  a->Update(0.0f);
  EXPECT_EQ(Take(), (Log{"A.enter:A", "A.update:A"}));

  a->SetTrigger("go");
  a->Update(0.1f);
  // The next state enters when its transition starts; both states update during it.
  EXPECT_EQ(Take(), (Log{"B.enter:B", "A.update:A", "B.update:B"}));
  EXPECT_TRUE(a->IsInTransition(0));
  EXPECT_FALSE(a->GetBool("go")) << "the transition consumed its trigger";

  a->Update(0.25f);
  EXPECT_EQ(Take(), (Log{"A.update:A", "B.update:B"}));
  EXPECT_FLOAT_EQ(a->GetAnimatorTransitionInfo(0).normalizedTime, 0.5f);

  a->Update(0.25f);
  // The previous state exits when the transition ends, before the update of the new current one.
  EXPECT_EQ(Take(), (Log{"A.exit:A", "B.update:B"}));
  EXPECT_FALSE(a->IsInTransition(0));
  EXPECT_EQ(StateName(a->GetCurrentAnimatorStateInfo(0)), "B");
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);

  a->SetTrigger("sub");
  a->Update(0.0f);
  // Entering Sub through its entry: machine enter, then the state's enter (the machine's behaviour
  // gets its states' callbacks too, before the state's own); no duration, so B exits at once.
  EXPECT_EQ(Take(), (Log{"Sub.machineEnter", "Sub.enter:C", "C.enter:C", "B.exit:B", "Sub.update:C", "C.update:C"}));
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).fullPathHash, StringToHash("Base.Sub.C"));

  a->SetTrigger("leave");
  a->Update(0.1f);
  EXPECT_EQ(Take(), (Log{"A.enter:A", "Sub.update:C", "C.update:C", "A.update:A"}));

  a->Update(0.2f);
  // Leaving through the exit: the state exits, then the machine.
  EXPECT_EQ(Take(), (Log{"Sub.exit:C", "C.exit:C", "Sub.machineExit", "A.update:A"}));
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).fullPathHash, StringToHash("Base.A"));
}

TEST_F(AnimatorTransitions, TransitionInfoNamesSourceAndDestination) {
  auto controller = MakeController(kSmall);
  Animator* a = MakeAnimated(controller.get());
  a->Update(0.0f);
  EXPECT_EQ(a->GetAnimatorTransitionInfo(0).fullPathHash, 0);
  EXPECT_EQ(a->GetNextAnimatorStateInfo(0).shortNameHash, 0);
  a->SetTrigger("go");
  a->Update(0.0f);
  AnimatorTransitionInfo info = a->GetAnimatorTransitionInfo(0);
  EXPECT_EQ(info.fullPathHash, StringToHash("Base.A -> Base.B"));
  EXPECT_TRUE(info.IsName("A -> B"));
  EXPECT_FLOAT_EQ(info.duration, 0.5f);
  EXPECT_EQ(info.durationUnit, DurationUnit::Fixed);
  EXPECT_FALSE(info.anyState);
  EXPECT_EQ(StateName(a->GetNextAnimatorStateInfo(0)), "B");
  auto current = a->GetCurrentAnimatorClipInfo(0);
  auto next = a->GetNextAnimatorClipInfo(0);
  ASSERT_EQ(current.size(), 1u);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(current[0].clip->name(), "a");
  EXPECT_EQ(next[0].clip->name(), "b");
  EXPECT_FLOAT_EQ(current[0].weight + next[0].weight, 1.0f);
}

TEST_F(AnimatorTransitions, TransitionsStraightIntoAMachineStateFireNoMachineCallbacks) {
  auto controller = MakeController(R"({
    "parameters": [{"name": "in", "type": "Trigger"}, {"name": "out", "type": "Trigger"}],
    "layers": [{"name": "L", "stateMachine": {"default": "A",
      "states": [{"name": "A", "transitions": [{"to": "Sub.C", "conditions": [{"mode": "If", "parameter": "in"}],
                                                "duration": 0}]}],
      "stateMachines": [{"name": "Sub", "behaviours": [{"type": "RecordingBehaviour", "label": "Sub"}],
        "states": [{"name": "C", "transitions": [{"to": "A", "conditions": [{"mode": "If", "parameter": "out"}],
                                                  "duration": 0}]}]}]}}]})");
  Animator* a = MakeAnimated(controller.get());
  a->Update(0.0f);
  a->SetTrigger("in");
  a->Update(0.0f);
  a->SetTrigger("out");
  a->Update(0.0f);
  // Sub.C is a state of another machine: the transitions name it by path, so the machine is
  // neither entered through its entry nor left through its exit.
  EXPECT_EQ(Take(), (Log{"Sub.enter:C", "Sub.update:C", "Sub.exit:C"}));
}

TEST_F(AnimatorTransitions, ExitTimeOfAStateThatDoesNotLoop) {
  auto controller = MakeController(R"({
    "clips": [{"name": "once", "length": 0.5}],
    "layers": [{"name": "L", "stateMachine": {"default": "A", "states": [
      {"name": "A", "clip": "once", "transitions": [{"to": "B", "hasExitTime": true, "exitTime": 1.0, "duration": 0}]},
      {"name": "B"}]}}]})");
  Animator* a = MakeAnimated(controller.get());
  a->Update(0.0f);
  for (float expected : {0.4f, 0.8f}) {
    a->Update(0.2f);
    EXPECT_EQ(StateName(a->GetCurrentAnimatorStateInfo(0)), "A");
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, expected);
  }
  a->Update(0.1f);
  EXPECT_EQ(StateName(a->GetCurrentAnimatorStateInfo(0)), "B");
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTransitions, ExitTimeInsideALoopHoldsFromThatPointToTheLoopsEnd) {
  // B loops over 1 s; B -> C needs "ready" and an exit time of 0.5.
  const char* json = R"({
    "parameters": [{"name": "ready", "type": "Bool"}],
    "clips": [{"name": "loop", "length": 1.0, "loop": true}],
    "layers": [{"name": "L", "stateMachine": {"default": "B", "states": [
      {"name": "B", "clip": "loop", "transitions": [{"to": "C", "hasExitTime": true, "exitTime": 0.5, "duration": 0,
                                                     "conditions": [{"mode": "If", "parameter": "ready"}]}]},
      {"name": "C"}]}}]})";
  struct Case {
    float readyAt;             // B's normalised time when "ready" is set
    std::vector<float> steps;  // then these evaluations
    int leavesAfter;           // how many of them until B has left (-1: never)
  };
  const Case cases[] = {
      {0.7f, {0.1f}, 1},               // inside the window of the first loop
      {0.2f, {0.1f, 0.1f, 0.1f}, 3},   // waits for 0.5
      {1.2f, {0.1f, 0.1f, 0.1f}, 3},   // waits for 1.5 in the second loop
      {0.3f, {0.9f}, 1},               // one step over 0.5 (to 1.2) still counts
      {0.6f, {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.readyAt);
    auto controller = MakeController(json);
    Animator* a = MakeAnimated(controller.get());
    a->Update(0.0f);
    a->Update(c.readyAt);
    a->SetBool("ready", true);
    int left = -1;
    for (size_t i = 0; i < c.steps.size() && left < 0; ++i) {
      a->Update(c.steps[i]);
      if (StateName(a->GetCurrentAnimatorStateInfo(0)) == "C") left = int(i) + 1;
    }
    EXPECT_EQ(left, c.leavesAfter);
  }
}

TEST_F(AnimatorTransitions, TriggersStaySetUntilATransitionThatTestsThemStarts) {
  auto controller = MakeController(R"({
    "parameters": [{"name": "t", "type": "Trigger"}, {"name": "u", "type": "Trigger"}, {"name": "toB", "type": "Bool"}],
    "layers": [{"name": "L", "stateMachine": {"default": "A", "states": [
      {"name": "A", "transitions": [{"to": "B", "conditions": [{"mode": "If", "parameter": "toB"}], "duration": 0}]},
      {"name": "B", "transitions": [
        {"to": "C", "conditions": [{"mode": "IfNot", "parameter": "u"}, {"mode": "If", "parameter": "t"}], "duration": 0}]},
      {"name": "C"}]}}]})");
  Animator* a = MakeAnimated(controller.get());
  a->Update(0.0f);
  a->SetTrigger("t");
  a->SetTrigger("u");
  a->Update(0.1f);
  a->Update(0.1f);
  // Nothing in A tests them.
  EXPECT_TRUE(a->GetBool("t"));
  EXPECT_TRUE(a->GetBool("u"));
  a->ResetTrigger("u");
  EXPECT_FALSE(a->GetBool("u"));
  a->SetBool("toB", true);
  a->Update(0.0f);
  // A -> B, then at once B -> C, which consumes "t" (tested with If) but not an IfNot trigger.
  EXPECT_EQ(StateName(a->GetCurrentAnimatorStateInfo(0)), "C");
  EXPECT_FALSE(a->GetBool("t"));
  a->SetTrigger("u");
  a->Update(0.1f);
  EXPECT_TRUE(a->GetBool("u"));
}

TEST_F(AnimatorTransitions, AnyStateTransitionsComeFirstAndReenterOnlyWhenAllowed) {
  auto controller = MakeController(R"({
    "parameters": [{"name": "ouch", "type": "Trigger"}, {"name": "hurt", "type": "Bool"}, {"name": "walk", "type": "Bool"}],
    "clips": [{"name": "idle", "length": 1, "loop": true}, {"name": "hurt", "length": 1}],
    "layers": [{"name": "L", "stateMachine": {"default": "Idle",
      "states": [
        {"name": "Idle", "clip": "idle", "behaviours": [{"type": "RecordingBehaviour", "label": "Idle"}],
         "transitions": [{"to": "Walk", "conditions": [{"mode": "If", "parameter": "walk"}], "duration": 0}]},
        {"name": "Walk"},
        {"name": "Hurt", "clip": "hurt", "behaviours": [{"type": "RecordingBehaviour", "label": "Hurt"}],
         "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0}]}],
      "anyStateTransitions": [
        {"to": "Hurt", "conditions": [{"mode": "If", "parameter": "ouch"}], "duration": 0, "canTransitionToSelf": true},
        {"to": "Hurt", "conditions": [{"mode": "If", "parameter": "hurt"}], "duration": 0}]}}]})");
  Animator* a = MakeAnimated(controller.get());
  a->Update(0.0f);
  Take();
  // Both hold: the any-state transition wins over the state's own.
  a->SetBool("walk", true);
  a->SetTrigger("ouch");
  a->Update(0.1f);
  EXPECT_EQ(Take(), (Log{"Hurt.enter:Hurt", "Idle.exit:Idle", "Hurt.update:Hurt"}));
  a->SetBool("walk", false);
  a->Update(0.4f);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f);
  Take();
  // Allowed to re-enter itself: the hurt state starts over.
  a->SetTrigger("ouch");
  a->Update(0.1f);
  EXPECT_EQ(Take(), (Log{"Hurt.enter:Hurt", "Hurt.exit:Hurt", "Hurt.update:Hurt"}));
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  // A held bool without re-entry: no enter in every evaluation.
  a->SetBool("hurt", true);
  for (int i = 0; i < 5; ++i) a->Update(0.1f);
  EXPECT_EQ(Take(), Log(5, "Hurt.update:Hurt"));
}

TEST_F(AnimatorTransitions, NormalisedDurationIsAShareOfTheSourceLength) {
  auto controller = MakeController(R"({
    "parameters": [{"name": "go", "type": "Trigger"}],
    "clips": [{"name": "long", "length": 2.0, "loop": true}],
    "layers": [{"name": "L", "stateMachine": {"default": "A", "states": [
      {"name": "A", "clip": "long", "transitions": [{"to": "B", "fixedDuration": false, "duration": 0.25,
                                                     "conditions": [{"mode": "If", "parameter": "go"}]}]},
      {"name": "B"}]}}]})");
  Animator* a = MakeAnimated(controller.get());
  a->Update(0.0f);
  a->SetTrigger("go");
  a->Update(0.0f);
  a->Update(0.25f);
  EXPECT_FLOAT_EQ(a->GetAnimatorTransitionInfo(0).normalizedTime, 0.5f);
  EXPECT_EQ(a->GetAnimatorTransitionInfo(0).durationUnit, DurationUnit::Normalized);
  a->Update(0.25f);
  EXPECT_FALSE(a->IsInTransition(0));
}

TEST_F(AnimatorTransitions, PlayAndCrossFadeTakeEffectAtTheNextEvaluation) {
  auto controller = MakeController(kSmall);
  Animator* a = MakeAnimated(controller.get());
  a->Update(0.0f);
  Take();
  a->Play("B");
  EXPECT_EQ(StateName(a->GetCurrentAnimatorStateInfo(0)), "A");
  a->Update(0.0f);
  EXPECT_EQ(Take(), (Log{"A.exit:A", "B.enter:B", "B.update:B"}));

  // Playing the current state only moves its time.
  a->Play("B", 0, 0.75f);
  a->Update(0.0f);
  EXPECT_EQ(Take(), (Log{"B.update:B"}));
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);

  // By full path hash, as a transition of 0.5 of B's 1 s.
  a->CrossFade(StringToHash("Base.A"), 0.5f, 0, 0.25f);
  a->Update(0.0f);
  EXPECT_EQ(Take(), (Log{"A.enter:A", "B.update:B", "A.update:A"}));
  EXPECT_FLOAT_EQ(a->GetNextAnimatorStateInfo(0).normalizedTime, 0.25f);
  a->Update(0.5f);
  EXPECT_EQ(Take(), (Log{"B.exit:B", "A.update:A"}));

  LogCapture capture;
  a->Play("Nowhere");
  EXPECT_TRUE(capture.Contains("Play found no state"));
  EXPECT_TRUE(a->HasState(0, StringToHash("C")));
  EXPECT_FALSE(a->HasState(0, StringToHash("Nowhere")));
}

TEST_F(AnimatorTransitions, PlayBeforeTheFirstEvaluationReplacesTheDefaultState) {
  auto controller = MakeController(kSmall);
  Animator* a = MakeAnimated(controller.get());
  // Not yet evaluated: queries report the default state.
  EXPECT_EQ(StateName(a->GetCurrentAnimatorStateInfo(0)), "A");
  a->Play("B", -1, 0.5f);
  a->Update(0.0f);
  EXPECT_EQ(Take(), (Log{"B.enter:B", "B.update:B"}));
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}
