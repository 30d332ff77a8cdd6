#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/TempFolder.h"
#include "tests/engine/animation/AnimationTestSupport.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/core/Random.h"
#include "engine/data/AssetDatabase.h"
#include "engine/math/Rotation.h"
#include "framework/services/AnimatedBone.h"
#include "framework/services/AnimationClipRandomizer.h"
#include "framework/services/AnimationControllerPropertySetter.h"
#include "framework/services/AnimationOverrides.h"
#include "framework/services/AnimatorDestroyOnEnd.h"
#include "framework/services/AnimatorDisableOnEnd.h"
#include "framework/services/AnimatorOverrider.h"
#include "framework/services/AnimatorPoser.h"
#include "framework/services/ExtAnimator.h"
#include "framework/services/MergedBone.h"

using namespace engine;
using Tolvan::AnimationOverride;
using Tolvan::AnimationOverrides;
using Tolvan::ExtAnimator;

namespace {

class AnimationServices : public ::testing::Test {
 protected:
  Engine engine;
};

std::unique_ptr<AnimationOverrides> Set(std::vector<std::pair<AnimationClip*, AnimationClip*>> pairs,
                                        std::vector<AnimationOverrides*> nested = {}) {
  auto set = std::make_unique<AnimationOverrides>();
  for (auto& [from, to] : pairs) set->_overrides.push_back(AnimationOverride{from, to});
  for (auto* n : nested) set->_nestedOverrides.emplace_back(n);
  return set;
}

const char* kClips = R"({"name": "body",
  "clips": [{"name": "walk", "length": 1.0, "loop": true}, {"name": "idle", "length": 2.0, "loop": true},
            {"name": "jump", "length": 0.5}],
  "layers": [{"name": "L", "stateMachine": {"states": [
    {"name": "Walk", "clip": "walk"}, {"name": "Idle", "clip": "idle"}, {"name": "Jump", "clip": "jump"}]}}]})";

std::vector<float> Lengths(const Animator* a) {
  std::vector<float> out;
  for (auto* c : a->controller()->animationClips()) out.push_back(c->length);
  return out;
}

}  // namespace

TEST_F(AnimationServices, FlatteningLetsOwnPairsWinOverNestedSets) {
  AnimationClip a("A", 1, false), b("B", 1, false), c("C", 1, false), d("D", 1, false), e("E", 1, false);
  auto nested = Set({{&a, &c}, {&d, &e}});
  auto set = Set({{&a, &b}}, {nested.get()});
  AnimationOverrides::ClipMap expected{{&a, &b}, {&d, &e}};
  EXPECT_EQ(set->GetAllNestedOverrides(), expected);

  // Later nested sets win over earlier ones.
  auto later = Set({{&d, &a}});
  auto both = Set({}, {nested.get(), later.get()});
  EXPECT_EQ(both->GetAllNestedOverrides(), (AnimationOverrides::ClipMap{{&a, &c}, {&d, &a}}));
}

TEST_F(AnimationServices, ASetThatNestsItselfIsCutWithAnError) {
  AnimationClip a("A", 1, false), b("B", 1, false);
  auto set = Set({{&a, &b}});
  set->_nestedOverrides.emplace_back(set.get());
  LogCapture capture;
  EXPECT_EQ(set->GetAllNestedOverrides(), (AnimationOverrides::ClipMap{{&a, &b}}));
  EXPECT_TRUE(capture.Contains("nests itself"));
}

TEST_F(AnimationServices, ApplyingOverridesReplacesTheNamedClipsOnly) {
  auto controller = MakeController(kClips);
  Animator* a = MakeAnimated(controller.get());
  AnimationClip fatWalk("walk_fat", 3.0f, true), fatJump("jump_fat", 0.75f, false), otherIdle("idle_other", 4.0f, true);
  auto* walk = const_cast<AnimationClip*>(controller->FindClip("walk"));
  auto* jump = const_cast<AnimationClip*>(controller->FindClip("jump"));
  auto* idle = const_cast<AnimationClip*>(controller->FindClip("idle"));

  auto first = Set({{walk, &fatWalk}, {jump, &fatJump}});
  ExtAnimator::ApplyAnimationOverrides(a, first.get());
  EXPECT_NE(dynamic_cast<AnimatorOverrideController*>(a->controller()), nullptr);
  EXPECT_EQ(a->controller()->name(), "body");
  EXPECT_EQ(Lengths(a), (std::vector<float>{3.0f, 2.0f, 0.75f}));

  // A second set on top: keyed by the base clips, it replaces only what it names.
  AnimationClip slimWalk("walk_slim", 0.5f, true);
  auto second = Set({{walk, &slimWalk}, {idle, &otherIdle}});
  ExtAnimator::ApplyAnimationOverrides(a, second.get());
  EXPECT_EQ(Lengths(a), (std::vector<float>{0.5f, 4.0f, 0.75f}));
  EXPECT_EQ(ExtAnimator::GetAllClipNames(a), (std::vector<std::string>{"walk_slim", "idle_other", "jump_fat"}));
  EXPECT_TRUE(ExtAnimator::HasClip(a, "jump_fat"));
  EXPECT_FALSE(ExtAnimator::HasClip(a, "jump"));
  EXPECT_FLOAT_EQ(ExtAnimator::GetAnimatorClipLength(a, "idle_other"), 4.0f);

  // The state machine goes on with the new clip lengths.
  a->Update(0.0f);
  a->Update(0.25f);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

TEST_F(AnimationServices, ASetThatNamesNoClipStillGivesANewOverrideController) {
  auto controller = MakeController(kClips);
  Animator* a = MakeAnimated(controller.get());
  AnimationClip stray("stray", 1, false), other("other", 1, false);
  auto set = Set({{&stray, &other}});
  ExtAnimator::ApplyAnimationOverrides(a, set.get());
  auto* overrides = dynamic_cast<AnimatorOverrideController*>(a->controller());
  ASSERT_NE(overrides, nullptr);
  EXPECT_EQ(overrides->overridesCount(), 0);
  EXPECT_EQ(ExtAnimator::GetAllClipNames(a), (std::vector<std::string>{"walk", "idle", "jump"}));
}

TEST_F(AnimationServices, OverridesMatchClipsOfTheSameName) {
  auto controller = MakeController(kClips);
  Animator* a = MakeAnimated(controller.get());
  AnimationClip walkAsset("walk", 1.0f, true), fat("walk_fat", 3.0f, true);
  auto set = Set({{&walkAsset, &fat}});
  ExtAnimator::ApplyAnimationOverrides(a, set.get());
  EXPECT_EQ(Lengths(a), (std::vector<float>{3.0f, 2.0f, 0.5f}));
}

TEST_F(AnimationServices, WithoutControllerNothingChangesAndAnErrorIsLogged) {
  auto* a = SceneObject::Create("Bare")->AddComponent<Animator>();
  auto set = Set({});
  LogCapture capture;
  ExtAnimator::ApplyAnimationOverrides(a, set.get());
  EXPECT_TRUE(capture.Contains("[ExtAnimator::ApplyAnimationOverrides] "));
  EXPECT_TRUE(capture.Contains("must not be null"));
  EXPECT_EQ(a->controller(), nullptr);
  EXPECT_FALSE(ExtAnimator::HasClip(a, "walk"));
  EXPECT_TRUE(ExtAnimator::GetAllClipNames(a).empty());
}

TEST_F(AnimationServices, TheOverriderAppliesItsSetOnceAndRemovesItself) {
  auto controller = MakeController(kClips);
  AnimationClip fat("walk_fat", 3.0f, true);
  auto set = Set({{const_cast<AnimationClip*>(controller->FindClip("walk")), &fat}});
  struct Case {
    AnimationOverrides* set;
    bool error;
  };
  for (Case c : {Case{set.get(), false}, Case{nullptr, true}}) {
    SCOPED_TRACE(c.error);
    auto* o = SceneObject::Create("Model");
    o->SetActive(false);
    auto* a = o->AddComponent<Animator>();
    a->SetController(controller.get());
    o->AddComponent<Tolvan::AnimatorOverrider>()->_animationOverrides = c.set;
    LogCapture capture;
    o->SetActive(true);
    EXPECT_EQ(capture.Contains("[AnimatorOverrider::Awake] AnimationOverrides cannot be null"), c.error);
    EXPECT_EQ(ExtAnimator::HasClip(a, "walk_fat"), !c.error);
    engine.Step();
    EXPECT_EQ(o->GetComponent<Tolvan::AnimatorOverrider>(), nullptr);
  }
}

TEST_F(AnimationServices, OverrideSetsLoadFromFilesAndRefuseCycles) {
  const testsupport::TempFolder folder("blorins-anim-overrides");
  const std::filesystem::path& dir = folder.Path();
  auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  };
  std::string walk = write("walk.json", R"({"kind": "AnimationClip", "name": "walk", "length": 1})");
  std::string fat = write("fat.json", R"({"kind": "AnimationClip", "name": "walk_fat", "length": 3})");
  std::string inner = write("inner.json", R"({"kind": "AnimationOverrides", "_overrides": [
      {"_originalClip": "asset:)" + walk + R"(", "_overrideClip": "asset:)" + fat + R"("}]})");
  std::string outer = write("outer.json", R"({"kind": "AnimationOverrides", "_nestedOverrides": ["asset:)" + inner + R"("]})");
  write("loop_a.json", R"({"kind": "AnimationOverrides", "_nestedOverrides": ["asset:)" + (dir / "loop_b.json").string() + R"("]})");
  write("loop_b.json", R"({"kind": "AnimationOverrides", "_nestedOverrides": ["asset:)" + (dir / "loop_a.json").string() + R"("]})");

  auto* set = AssetDatabase::Get().Load<AnimationOverrides>(outer);
  ASSERT_NE(set, nullptr);
  auto map = set->GetAllNestedOverrides();
  ASSERT_EQ(map.size(), 1u);
  EXPECT_EQ(map.begin()->first->name(), "walk");
  EXPECT_EQ(map.begin()->second->name(), "walk_fat");

  LogCapture capture;
  EXPECT_EQ(AssetDatabase::Get().Load<AnimationOverrides>((dir / "loop_a.json").string()), nullptr);
  EXPECT_TRUE(capture.Contains("includes itself"));
}

TEST_F(AnimationServices, EndOfStateBehavioursEndTheObjectAfterTheStateEnds) {
  struct Case {
    const char* type;
    bool destroys;
  };
  for (Case c : {Case{"AnimatorDestroyOnEnd", true}, Case{"AnimatorDisableOnEnd", false}}) {
    SCOPED_TRACE(c.type);
    auto controller = MakeController(std::string(R"({"clips": [{"name": "pop", "length": 0.5}],
      "layers": [{"name": "L", "stateMachine": {"states": [{"name": "Pop", "clip": "pop", "behaviours": [{"type": ")") +
                                     c.type + R"("}]}]}}]})");
    Animator* a = MakeAnimated(controller.get());
    Ref<SceneObject> object(a->sceneObject());
    // 0.5 s at 1/30 s a frame: the normalised time passes 1 in the 16th frame.
    engine.RunFrames(15);
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->activeSelf());
    engine.Step();
    if (c.destroys) {
      EXPECT_FALSE(object);
    } else {
      ASSERT_TRUE(object);
      EXPECT_FALSE(object->activeSelf());
    }
  }
}

TEST_F(AnimationServices, AStateEnteredAgainAfterLeavingEarlyEndsTheObjectAtOnce) {
  auto controller = MakeController(R"({"parameters": [{"name": "swap", "type": "Trigger"}],
    "clips": [{"name": "pop", "length": 1.0}],
    "layers": [{"name": "L", "stateMachine": {"states": [
      {"name": "Pop", "clip": "pop", "behaviours": [{"type": "AnimatorDisableOnEnd"}],
       "transitions": [{"to": "Rest", "duration": 0, "conditions": [{"mode": "If", "parameter": "swap"}]}]},
      {"name": "Rest", "transitions": [{"to": "Pop", "duration": 0, "conditions": [{"mode": "If", "parameter": "swap"}]}]}]}}]})");
  Animator* a = MakeAnimated(controller.get());
  a->Update(0.0f);
  a->Update(0.5f);
  a->SetTrigger("swap");
  a->Update(0.0f);
  EXPECT_TRUE(a->sceneObject()->activeSelf());
  a->SetTrigger("swap");
  a->Update(0.0f);
  EXPECT_FALSE(a->sceneObject()->activeSelf());
}

TEST_F(AnimationServices, TheClipRandomizerStartsAtARandomPhaseAndSpeedAndGoes) {
  Random::InitState(7);
  auto controller = MakeController(R"({"parameters": [{"name": "speed", "type": "Float", "default": 1}],
    "clips": [{"name": "idle", "length": 1.0, "loop": true}],
    "layers": [{"name": "L", "stateMachine": {"states": [{"name": "Idle", "clip": "idle", "speedParameter": "speed"}]}}]})");
  Animator* a = MakeAnimated(controller.get());
  auto* randomizer = a->sceneObject()->AddComponent<AnimationClipRandomizer>();
  randomizer->_firstFrameRange = {0.25f, 0.75f};
  randomizer->_speedRangeMin = 2.0f;
  randomizer->_speedRangeMax = 3.0f;
  engine.Step();
  float speed = a->GetFloat("speed");
  EXPECT_GE(speed, 2.0f);
  EXPECT_LE(speed, 3.0f);
  float t = a->GetCurrentAnimatorStateInfo(0).normalizedTime - speed / 30.0f;
  EXPECT_GE(t, 0.25f - 1e-5f);
  EXPECT_LE(t, 0.75f + 1e-5f);
  EXPECT_EQ(a->sceneObject()->GetComponent<AnimationClipRandomizer>(), nullptr);
}

TEST_F(AnimationServices, ThePoserRemovesItself) {
  auto* o = SceneObject::Create("Posed");
  o->AddComponent<AnimatorPoser>();
  engine.Step();
  EXPECT_EQ(o->GetComponent<AnimatorPoser>(), nullptr);
}

TEST_F(AnimationServices, AMergedBoneTurnsTowardItsTargetByItsWeight) {
  struct Case {
    float weight;
    float shareOfTheTurn;
  };
  for (Case c : {Case{1.0f, 1.0f}, Case{0.5f, 0.5f}, Case{0.0f, 0.0f}, Case{3.0f, 1.0f}}) {
    SCOPED_TRACE(c.weight);
    auto* bone = SceneObject::Create("Bone");
    auto* target = SceneObject::Create("Target");
    target->transform()->SetPosition({0.0f, 0.0f, 10.0f});
    auto* merged = bone->AddComponent<Tolvan::MergedBone>();
    merged->target = target->transform();
    merged->weight = c.weight;
    merged->Init();
    Quaternion start = bone->transform()->rotation();
    merged->UpdateBone();
    Quaternion goal = LookRotation({0.0f, 0.0f, 1.0f}, Vec3::up) * merged->rotationCorrection;
    EXPECT_NEAR(Angle(start, bone->transform()->rotation()), Angle(start, goal) * c.shareOfTheTurn, 1e-2f);
    if (c.shareOfTheTurn == 1.0f) {
      Vector3 axis = merged->lookAtVector();
      EXPECT_NEAR(axis.x, 0.0f, 1e-5f);
      EXPECT_NEAR(axis.y, 0.0f, 1e-5f);
      EXPECT_NEAR(axis.z, 1.0f, 1e-5f);
    }
  }
}

TEST_F(AnimationServices, AMergedBoneLeavesTheBoneWithoutTargetOrDirection) {
  auto* bone = SceneObject::Create("Bone");
  auto* merged = bone->AddComponent<Tolvan::MergedBone>();
  merged->Init();
  Quaternion start = bone->transform()->rotation();
  merged->UpdateBone();
  merged->target = bone->transform();  // on the bone itself
  merged->UpdateBone();
  EXPECT_TRUE(ApproxEqual(bone->transform()->rotation(), start));
}

TEST_F(AnimationServices, ThePropertySetterDrivesItsBonesAfterTheFrameUpdates) {
  auto* rig = SceneObject::Create("Rig");
  auto* target = SceneObject::Create("Target");
  target->transform()->SetPosition({10.0f, 0.0f, 0.0f});
  auto* setter = rig->AddComponent<Tolvan::AnimationControllerPropertySetter>();
  auto* bone = SceneObject::Create("Head", rig->transform())->AddComponent<Tolvan::MergedBone>();
  setter->sortedMergedBones.emplace_back(bone);
  setter->target = target->transform();
  setter->Init();
  EXPECT_EQ(bone->target.get(), target->transform());
  engine.Step();
  EXPECT_NEAR(bone->lookAtVector().y, 1.0f, 1e-5f) << "not driven while bUpdate is off";
  setter->bUpdate = true;
  engine.Step();
  EXPECT_NEAR(bone->lookAtVector().x, 1.0f, 1e-5f);
}

TEST_F(AnimationServices, AnAnimatedBoneCopiesItsSourcesLocalPose) {
  auto* source = SceneObject::Create("Source");
  source->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
  source->transform()->SetLocalRotation(Euler(0.0f, 90.0f, 0.0f));
  auto* copy = SceneObject::Create("Copy")->AddComponent<AnimatedBone>();
  copy->LookAt(source->transform());
  engine.Step();
  EXPECT_EQ(copy->transform()->localPosition(), Vector3(0.0f));
  copy->animatedBone = source->transform();
  engine.Step();
  EXPECT_EQ(copy->transform()->localPosition(), Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_TRUE(ApproxEqual(copy->transform()->localRotation(), Euler(0.0f, 90.0f, 0.0f)));
}
