#include <gtest/gtest.h>

#include "tests/engine/animation/AnimationTestSupport.h"
#include "engine/animation/AnimatorModule.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/data/AssetDatabase.h"

using namespace engine;

namespace {

class AnimatorPlayback : public ::testing::Test {
 protected:
  void SetUp() override { CallbackLog().clear(); }
  Log Take() {
    Log out = CallbackLog();
    CallbackLog().clear();
    return out;
  }
  Engine engine;
};

// A float field that clips can drive.
class Dial : public Behaviour {
 public:
  ENGINE_TYPE(Dial, Behaviour)
  float value = -1.0f;
  static void Reflect(Reflector& r) { r.Field("value", &Dial::value); }
};
ENGINE_REGISTER(Dial)

// Writes its frame steps into the shared log, to place the animation phase among them.
class FrameMarker : public Behaviour {
 public:
  ENGINE_TYPE(FrameMarker, Behaviour)

 protected:
  void Update() override { CallbackLog().push_back("Update"); }
  void LateUpdate() override { CallbackLog().push_back("LateUpdate"); }
};

// Receives clip events as a component on the animator's object does: it registers in Awake.
class EventSink : public Behaviour {
 public:
  ENGINE_TYPE(EventSink, Behaviour)
  std::vector<AnimationEvent> received;

 protected:
  void Awake() override {
    Behaviour::Awake();
    auto* animator = GetComponent<Animator>();
    for (const char* name : {"Float", "Int", "Str", "Obj"})
      animator->RegisterEvent(name, [this](const AnimationEvent& e) { received.push_back(e); }, this);
  }
};

std::string Single(const std::string& clip, const std::string& state = "S") {
  return R"({"parameters": [{"name": "mult", "type": "Float", "default": 1}],
             "clips": [)" + clip + R"(],
             "layers": [{"name": "L", "stateMachine": {"states": [
               {"name": ")" + state + R"(", "clip": "c", "speedParameter": "mult",
                "behaviours": [{"type": "RecordingBehaviour", "label": "S"}]}]}}]})";
}

}  // namespace

TEST_F(AnimatorPlayback, NormalisedTimeCountsLoopsAndKeepsGrowingWithoutThem) {
  struct Case {
    const char* clip;
    float animatorSpeed;
    float multiplier;
    float seconds;
    float expected;
  };
  const Case cases[] = {
      {R"({"name": "c", "length": 2.0, "loop": true})", 1.0f, 1.0f, 3.0f, 1.5f},
      {R"({"name": "c", "length": 2.0, "loop": true})", 2.0f, 1.0f, 3.0f, 3.0f},
      {R"({"name": "c", "length": 0.5})", 1.0f, 1.0f, 1.0f, 2.0f},
      {R"({"name": "c", "length": 1.0, "loop": true})", 1.0f, 0.5f, 3.0f, 1.5f},
      {R"({"name": "c", "length": 0.0})", 1.0f, 1.0f, 0.5f, 0.5f},  // no length: one second
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    auto controller = MakeController(Single(c.clip));
    Animator* a = MakeAnimated(controller.get());
    a->speed = c.animatorSpeed;
    a->SetFloat("mult", c.multiplier);
    a->Update(0.0f);
    for (int i = 0; i < 10; ++i) a->Update(c.seconds / 10.0f);
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, c.expected, 1e-4f);
    EXPECT_FLOAT_EQ(info.speedMultiplier, c.multiplier);
  }
}

TEST_F(AnimatorPlayback, StateInfoCarriesHashesLengthTagAndLoop) {
  auto controller = MakeController(R"({
    "clips": [{"name": "run", "length": 0.8, "loop": true}],
    "layers": [{"name": "Base Layer", "stateMachine": {"states": [
      {"name": "Walk", "clip": "run", "speed": 1.5, "tag": "moving"}]}}]})");
  Animator* a = MakeAnimated(controller.get());
  a->Update(0.0f);
  AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
  EXPECT_EQ(info.shortNameHash, StringToHash("Walk"));
  EXPECT_EQ(info.fullPathHash, StringToHash("Base Layer.Walk"));
  EXPECT_TRUE(info.IsName("Walk"));
  EXPECT_TRUE(info.IsName("Base Layer.Walk"));
  EXPECT_TRUE(info.IsTag("moving"));
  EXPECT_FLOAT_EQ(info.length, 0.8f);
  EXPECT_FLOAT_EQ(info.speed, 1.5f);
  EXPECT_FLOAT_EQ(info.speedMultiplier, 1.0f);
  EXPECT_TRUE(info.loop);
  auto clips = a->GetCurrentAnimatorClipInfo(0);
  ASSERT_EQ(clips.size(), 1u);
  EXPECT_EQ(clips[0].clip->name(), "run");
  EXPECT_FLOAT_EQ(clips[0].weight, 1.0f);
}

TEST_F(AnimatorPlayback, UpdateWithZeroTimeEntersTheFirstStateAtOnce) {
  auto controller = MakeController(Single(R"({"name": "c", "length": 1.0, "loop": true})"));
  Animator* a = MakeAnimated(controller.get());
  EXPECT_TRUE(CallbackLog().empty());
  a->Update(0.0f);
  EXPECT_EQ(Take(), (Log{"S.enter:S", "S.update:S"}));
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorPlayback, TheAnimationPhaseEvaluatesInEnableOrderBetweenUpdateAndLateUpdate) {
  auto first = MakeController(Single(R"({"name": "c", "length": 1.0})", "A"));
  auto second = MakeController(Single(R"({"name": "c", "length": 1.0})", "B"));
  auto* marker = SceneObject::Create("Marker");
  marker->AddComponent<FrameMarker>();
  Animator* b = MakeAnimated(second.get(), "B");
  b->SetEnabled(false);
  Animator* a = MakeAnimated(first.get(), "A");
  b->SetEnabled(true);
  engine.Step();
  EXPECT_EQ(Take(), (Log{"Update", "S.enter:A", "S.update:A", "S.enter:B", "S.update:B", "LateUpdate"}));
  EXPECT_EQ(AnimatorModule::Get().animators(), (std::vector<Animator*>{a, b}));
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f / 30.0f, 1e-6f);

  // A disabled animator is not evaluated; its time stands.
  a->SetEnabled(false);
  engine.Step();
  EXPECT_EQ(Take(), (Log{"Update", "S.update:B", "LateUpdate"}));
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f / 30.0f, 1e-6f);
}

TEST_F(AnimatorPlayback, DeactivationResetsStatesAndParametersUnlessKept) {
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep);
    auto controller = MakeController(R"({
      "parameters": [{"name": "flag", "type": "Bool"}],
      "layers": [{"name": "L", "stateMachine": {"default": "A", "states": [{"name": "A"}, {"name": "B"}]}}]})");
    Animator* a = MakeAnimated(controller.get());
    a->keepStateOnDisable = keep;
    a->Update(0.0f);
    a->Play("B");
    a->SetBool("flag", true);
    a->Update(0.0f);
    a->sceneObject()->SetActive(false);
    a->sceneObject()->SetActive(true);
    a->Update(0.0f);
    EXPECT_EQ(StateName(a->GetCurrentAnimatorStateInfo(0)), keep ? "B" : "A");
    EXPECT_EQ(a->GetBool("flag"), keep);
  }
}

TEST_F(AnimatorPlayback, LayersHaveWeightsByIndexAndName) {
  auto controller = MakeController(R"({
    "layers": [{"name": "Base", "stateMachine": {"states": [{"name": "A"}]}},
               {"name": "Arms", "weight": 0.25, "stateMachine": {"states": [{"name": "B"}]}}]})");
  Animator* a = MakeAnimated(controller.get());
  EXPECT_EQ(a->layerCount(), 2);
  EXPECT_EQ(a->GetLayerIndex("Arms"), 1);
  EXPECT_EQ(a->GetLayerIndex("Legs"), -1);
  EXPECT_EQ(a->GetLayerName(1), "Arms");
  EXPECT_FLOAT_EQ(a->GetLayerWeight(0), 1.0f);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.25f);
  a->SetLayerWeight(1, 0.75f);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.75f);
  a->Update(0.0f);
  EXPECT_EQ(StateName(a->GetCurrentAnimatorStateInfo(1)), "B");
  a->Rebind();
  EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.25f);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(7), 0.0f);
}

TEST_F(AnimatorPlayback, ClipEventsReachTheRegisteredHandlersWithTheirArguments) {
  AssetDatabase::Get().Add("tests/animation/target.json", std::make_unique<AnimationClip>("target", 1.0f, false));
  auto controller = MakeController(Single(R"({"name": "c", "length": 2.0, "loop": true, "events": [
      {"time": 0.5, "function": "Float", "float": 1.5},
      {"time": 1.0, "function": "Int", "int": 7},
      {"time": 1.5, "function": "Str", "string": "hi"},
      {"time": 0.0, "function": "Obj", "object": "asset:tests/animation/target.json"}]})"));
  Animator* a = MakeAnimated(controller.get());
  auto* sink = a->sceneObject()->AddComponent<EventSink>();
  auto names = [&] {
    std::vector<std::string> out;
    for (auto& e : sink->received) out.push_back(e.functionName);
    sink->received.clear();
    return out;
  };

  a->Update(0.0f);  // the start point counts on entry
  ASSERT_EQ(sink->received.size(), 1u);
  EXPECT_EQ(sink->received[0].objectReferenceParameter.get(), AssetDatabase::Get().Find("tests/animation/target.json"));
  EXPECT_EQ(sink->received[0].animatorStateInfo.shortNameHash, StringToHash("S"));
  EXPECT_EQ(sink->received[0].animatorClipInfo.clip->name(), "c");
  names();

  a->Update(0.6f);
  ASSERT_EQ(sink->received.size(), 1u);
  EXPECT_EQ(sink->received[0].functionName, "Float");
  EXPECT_FLOAT_EQ(sink->received[0].floatParameter, 1.5f);
  names();
  a->Update(0.6f);
  ASSERT_EQ(sink->received.size(), 1u);
  EXPECT_EQ(sink->received[0].intParameter, 7);
  names();
  a->Update(0.6f);
  ASSERT_EQ(sink->received.size(), 1u);
  EXPECT_EQ(sink->received[0].stringParameter, "hi");
  names();
  // Into the next loop: the event at 0 again. A long step fires everything passed, in order.
  a->Update(0.4f);
  EXPECT_EQ(names(), (std::vector<std::string>{"Obj"}));
  a->Update(2.0f);
  EXPECT_EQ(names(), (std::vector<std::string>{"Float", "Int", "Str", "Obj"}));
}

TEST_F(AnimatorPlayback, HandlersOfADestroyedComponentAreNotCalled) {
  auto controller = MakeController(Single(R"({"name": "c", "length": 1.0, "loop": true,
                                              "events": [{"time": 0.5, "function": "Float"}]})"));
  Animator* a = MakeAnimated(controller.get());
  auto* sink = a->sceneObject()->AddComponent<EventSink>();
  int free = 0;
  a->RegisterEvent("Float", [&](const AnimationEvent&) { ++free; });
  EXPECT_TRUE(a->HasEventHandler("Float"));
  a->Update(0.0f);
  Object::DestroyImmediate(sink);
  a->Update(0.6f);
  EXPECT_EQ(free, 1);
  a->UnregisterEvents(nullptr);
  EXPECT_TRUE(a->HasEventHandler("Float")) << "handlers without owner stay";

  auto* other = a->sceneObject()->AddComponent<EventSink>();
  a->UnregisterEvents(other);
  a->Update(1.0f);
  EXPECT_TRUE(other->received.empty());
  EXPECT_EQ(free, 2);
}

TEST_F(AnimatorPlayback, EventsOfALayerWithoutWeightDoNotFire) {
  auto controller = MakeController(R"({
    "clips": [{"name": "c", "length": 1.0, "events": [{"time": 0.5, "function": "Float"}]}],
    "layers": [{"name": "Base", "stateMachine": {"states": [{"name": "A"}]}},
               {"name": "Arms", "weight": 0, "stateMachine": {"states": [{"name": "B", "clip": "c"}]}}]})");
  Animator* a = MakeAnimated(controller.get());
  int calls = 0;
  a->RegisterEvent("Float", [&](const AnimationEvent&) { ++calls; });
  a->Update(0.0f);
  a->Update(0.6f);
  EXPECT_EQ(calls, 0);
  a->SetLayerWeight(1, 1.0f);
  a->Play("B", 1, 0.0f);
  a->Update(0.6f);
  EXPECT_EQ(calls, 1);
}

TEST_F(AnimatorPlayback, AnEventWithoutHandlerIsReportedOnce) {
  auto controller = MakeController(Single(R"({"name": "c", "length": 1.0, "loop": true,
                                              "events": [{"time": 0.5, "function": "Nobody"}]})"));
  Animator* a = MakeAnimated(controller.get());
  LogCapture capture;
  a->Update(0.0f);
  for (int i = 0; i < 4; ++i) a->Update(0.6f);
  EXPECT_EQ(capture.Count("nothing handles the clip event 'Nobody'"), 1);
}

TEST_F(AnimatorPlayback, OverrideControllerSwapsAClipAndItsLength) {
  auto base = MakeController(Single(R"({"name": "c", "length": 1.0, "loop": true})"));
  AnimatorOverrideController overrides(base.get());
  AnimationClip longer("c_long", 4.0f, true);
  ASSERT_TRUE(overrides.SetOverride("c", &longer));
  EXPECT_FALSE(overrides.SetOverride("missing", &longer));
  EXPECT_EQ(overrides.overridesCount(), 1);
  auto pairs = overrides.GetOverrides();
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0].first, base->FindClip("c"));
  EXPECT_EQ(pairs[0].second, &longer);

  Animator* a = MakeAnimated(base.get());
  a->Update(0.0f);
  a->Update(0.5f);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  Take();
  // The same machines: state, time and behaviours go on, with the longer clip.
  a->SetController(&overrides);
  a->Update(1.0f);
  EXPECT_EQ(Take(), (Log{"S.update:S"}));
  AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.75f);
  EXPECT_FLOAT_EQ(info.length, 4.0f);
  EXPECT_EQ(a->GetCurrentAnimatorClipInfo(0)[0].clip->name(), "c_long");
  auto clips = overrides.animationClips();
  ASSERT_EQ(clips.size(), 1u);
  EXPECT_EQ(clips[0], &longer);

  // An override of an override replaces only what it names.
  AnimatorOverrideController outer(&overrides);
  EXPECT_EQ(outer.ResolveClip(base->FindClip("c")), &longer);
}

TEST_F(AnimatorPlayback, OverrideControllerFileReplacesClipsByName) {
  auto base = MakeController(R"({"clips": [{"name": "walk", "length": 1.0}, {"name": "idle", "length": 2.0}],
    "layers": [{"name": "L", "stateMachine": {"states": [{"name": "A", "clip": "walk"}, {"name": "B", "clip": "idle"}]}}]})");
  AssetDatabase::Get().Add("tests/animation/base.json", std::move(base));
  auto overrides = AnimatorOverrideController::FromJson(nlohmann::json::parse(R"({
    "kind": "AnimatorOverrideController", "controller": "asset:tests/animation/base.json",
    "clips": [{"name": "walk_fat", "length": 3.0, "loop": true}],
    "overrides": [{"original": "walk", "clip": "walk_fat"}]})"));
  std::vector<std::string> names;
  for (auto* c : overrides->animationClips()) names.push_back(c->name());
  EXPECT_EQ(names, (std::vector<std::string>{"walk_fat", "idle"}));

  EXPECT_THROW(AnimatorOverrideController::FromJson(nlohmann::json::parse(R"({
    "controller": "asset:tests/animation/base.json", "clips": [{"name": "x", "length": 1}],
    "overrides": [{"original": "run", "clip": "x"}]})")),
               AnimationDataError);
}

TEST_F(AnimatorPlayback, ClipCurvesDriveFieldsAndSetters) {
  auto controller = MakeController(R"({
    "parameters": [{"name": "go", "type": "Trigger"}],
    "clips": [{"name": "up", "length": 1.0, "curves": [
                 {"path": "Needle", "type": "Dial", "field": "value", "keys": [[0, 0], [1, 10]]},
                 {"setter": "blend", "keys": [[0, 1], [1, 3]]}]},
              {"name": "flat", "length": 1.0, "curves": [
                 {"path": "Needle", "type": "Dial", "field": "value", "keys": [[0, 20], [1, 20]]}]}],
    "layers": [{"name": "L", "stateMachine": {"states": [
      {"name": "A", "clip": "up", "transitions": [{"to": "B", "duration": 1.0, "conditions": [{"mode": "If", "parameter": "go"}]}]},
      {"name": "B", "clip": "flat"}]}}]})");
  Animator* a = MakeAnimated(controller.get());
  auto* needle = SceneObject::Create("Needle", a->transform());
  auto* dial = needle->AddComponent<Dial>();
  float blend = 0.0f;
  a->RegisterFloatSetter("blend", [&](float v) { blend = v; });
  a->Update(0.0f);
  EXPECT_FLOAT_EQ(dial->value, 0.0f);
  EXPECT_FLOAT_EQ(blend, 1.0f);
  a->Update(0.5f);
  EXPECT_FLOAT_EQ(dial->value, 5.0f);
  EXPECT_FLOAT_EQ(blend, 2.0f);
  // Halfway through a transition both clips count equally.
  a->SetTrigger("go");
  a->Update(0.0f);
  a->Update(0.5f);
  EXPECT_FLOAT_EQ(dial->value, 0.5f * 10.0f + 0.5f * 20.0f);
}

TEST_F(AnimatorPlayback, ACallbackThatEndsTheAnimatorStopsTheEvaluation) {
  struct Case {
    const char* type;
    bool destroyed;
  };
  for (Case c : {Case{"DeactivateOnEnter", false}, Case{"DestroyOnEnter", true}}) {
    SCOPED_TRACE(c.type);
    auto controller = MakeController(std::string(R"({"layers": [{"name": "L", "stateMachine": {"states": [
      {"name": "A", "behaviours": [{"type": ")") + c.type + R"("}, {"type": "RecordingBehaviour", "label": "S"}]}]}}]})");
    Animator* a = MakeAnimated(controller.get());
    Ref<SceneObject> object(a->sceneObject());
    a->Update(0.0f);
    EXPECT_TRUE(CallbackLog().empty()) << "nothing after the callback that ended it";
    EXPECT_EQ(!object, c.destroyed);
    if (object) {
      EXPECT_FALSE(object->activeSelf());
    }
  }
}

TEST_F(AnimatorPlayback, ParametersByNameAndHash) {
  auto controller = MakeController(R"({
    "parameters": [{"name": "f", "type": "Float", "default": 0.5}, {"name": "i", "type": "Int", "default": 3},
                   {"name": "b", "type": "Bool", "default": true}, {"name": "t", "type": "Trigger"}],
    "layers": [{"name": "L", "stateMachine": {"states": [{"name": "A"}]}}]})");
  Animator* a = MakeAnimated(controller.get());
  EXPECT_EQ(a->parameterCount(), 4);
  EXPECT_FLOAT_EQ(a->GetFloat("f"), 0.5f);
  EXPECT_EQ(a->GetInteger(StringToHash("i")), 3);
  EXPECT_TRUE(a->GetBool("b"));
  a->SetFloat(StringToHash("f"), 2.0f);
  a->SetInteger("i", -4);
  a->SetTrigger(StringToHash("t"));
  EXPECT_FLOAT_EQ(a->GetFloat("f"), 2.0f);
  EXPECT_EQ(a->GetInteger("i"), -4);
  EXPECT_TRUE(a->GetBool("t"));
  // A bool can be reset as a trigger.
  a->ResetTrigger("b");
  EXPECT_FALSE(a->GetBool("b"));
  EXPECT_TRUE(a->HasParameter(StringToHash("t")));
  EXPECT_FALSE(a->HasParameter(StringToHash("nope")));

  LogCapture capture;
  a->SetFloat("nope", 1.0f);
  a->SetFloat("nope", 1.0f);
  a->SetFloat("i", 1.0f);
  EXPECT_EQ(capture.Count("does not exist"), 1);
  EXPECT_TRUE(capture.Contains("SetFloat of the Int parameter 'i'"));
  EXPECT_EQ(a->GetInteger("i"), -4);
}

TEST_F(AnimatorPlayback, AnAnimatorWithoutControllerAnswersEmpty) {
  auto* o = SceneObject::Create("Bare");
  auto* a = o->AddComponent<Animator>();
  a->Update(0.1f);
  a->Play("A");
  a->SetBool("x", true);
  EXPECT_EQ(a->layerCount(), 0);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
  EXPECT_TRUE(a->GetCurrentAnimatorClipInfo(0).empty());
  EXPECT_FALSE(a->IsInTransition(0));
}

TEST_F(AnimatorPlayback, ControllerFilesReportWhereTheyAreWrong) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"({"layers": []})", "a controller needs at least one layer"},
      {R"({"layers": [{"name": "L", "stateMachine": {"states": [{"name": "A", "sped": 2}]}}]})",
       "layers[0].stateMachine.states[0]: unknown field 'sped'"},
      {R"({"layers": [{"name": "L", "stateMachine": {"states": [{"name": "A", "transitions": [{"to": "Z"}]}]}}]})",
       "layers[0].stateMachine.states[0].transitions[0]: no state or state machine named 'Z'"},
      {R"({"parameters": [{"name": "f", "type": "Float"}], "layers": [{"name": "L", "stateMachine": {"states": [
          {"name": "A", "transitions": [{"to": "A", "conditions": [{"mode": "If", "parameter": "f"}]}]}]}}]})",
       "the mode If does not fit the number parameter 'f'"},
      {R"({"layers": [{"name": "L", "stateMachine": {"states": [{"name": "A", "clip": "none"}]}}]})",
       "layers[0].stateMachine.states[0]: no clip named 'none'"},
      {R"({"layers": [{"name": "L", "stateMachine": {"default": "Q", "states": [{"name": "A"}]}}]})",
       "'default' names no state or state machine in it: 'Q'"},
      {R"({"layers": [{"name": "L", "stateMachine": {"states": [{"name": "A"}],
          "anyStateTransitions": [{"exit": true}]}}]})",
       "an any-state transition cannot go to an exit"},
      {R"({"layers": [{"name": "L", "stateMachine": {"states": [{"name": "A", "behaviours": [
          {"type": "RecordingBehaviour", "lable": "x"}]}]}}]})",
       "unknown field 'lable'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      MakeController(c.json);
      ADD_FAILURE() << "loaded";
    } catch (const AnimationDataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST_F(AnimatorPlayback, UnknownBehaviourTypesAreLeftOutWithAnError) {
  LogCapture capture;
  auto controller = MakeController(R"({"layers": [{"name": "L", "stateMachine": {"states": [
    {"name": "A", "behaviours": [{"type": "NoSuchBehaviour"}, {"type": "RecordingBehaviour", "label": "S"}]}]}}]})");
  EXPECT_TRUE(capture.Contains("no state behaviour type named 'NoSuchBehaviour'"));
  Animator* a = MakeAnimated(controller.get());
  EXPECT_EQ(a->behaviours().size(), 1u);
  EXPECT_EQ(a->GetBehaviours<RecordingBehaviour>().size(), 1u);
  a->Update(0.0f);
  EXPECT_EQ(Take(), (Log{"S.enter:A", "S.update:A"}));
}

TEST_F(AnimatorPlayback, EachAnimatorHasItsOwnBehaviourInstances) {
  auto controller = MakeController(Single(R"({"name": "c", "length": 1.0})"));
  Animator* a = MakeAnimated(controller.get());
  Animator* b = MakeAnimated(controller.get());
  ASSERT_EQ(a->GetBehaviours<RecordingBehaviour>().size(), 1u);
  ASSERT_EQ(b->GetBehaviours<RecordingBehaviour>().size(), 1u);
  EXPECT_NE(a->GetBehaviours<RecordingBehaviour>()[0], b->GetBehaviours<RecordingBehaviour>()[0]);
  EXPECT_EQ(a->GetBehaviours<RecordingBehaviour>()[0]->label, "S");
  EXPECT_EQ(a->GetBehaviours<RecordingBehaviour>()[0]->typeName(), "RecordingBehaviour");
}

TEST_F(AnimatorPlayback, ControllerAssetsLoadThroughTheAssetDatabase) {
  auto* controller = AssetDatabase::Get().Load<AnimatorController>("controllers/creature.json");
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->name(), "creature");
  Animator* a = MakeAnimated(controller);
  a->Update(0.0f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("AppearPipe"));
}
