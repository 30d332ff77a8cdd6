/*
 * Checks how a character's head follows targets: the 60 degree view limit, the fading of the
 * look-at weight, the dropping of targets and the share of the weight a bone gets. The fixture
 * builds a model with a neck, a head and a trigger volume, and keeps the head's world position so
 * that targets can be placed by angle. A test hands a target to the volume with OnEnterEvent,
 * steps the engine and reads the controller's state. The chosen target is read only after at least
 * one step has followed the enter event.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "genome/CharacterLookAtController.h"
#include "engine/core/Core.h"
#include "engine/core/Debug.h"
#include "engine/math/VectorMath.h"
#include "framework/core/LookAtTarget.h"
#include "framework/core/LookAtTrigger.h"
#include "framework/services/MergedBone.h"

namespace {

using Tolvan::Blorins::BlorinsWorld::CharacterLookAtController;
using engine::Vector3;

constexpr float kPi = 3.14159265f;

// A head on a neck, facing +z, with a look-at volume; targets are fed to the volume directly.
class LookAt : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* model = engine::SceneObject::Create("Model");
    // The model stays inactive until the bone list is filled in, so that whatever the controller
    // does on activation finds both bones.
    model->SetActive(false);
    auto* neck = engine::SceneObject::Create("Neck", model->transform());
    neck->transform()->SetLocalPosition(Vector3(0, 1.0f, 0));
    auto* head = engine::SceneObject::Create("Head", neck->transform());
    head->transform()->SetLocalPosition(Vector3(0, 0.3f, 0));
    trigger = engine::SceneObject::Create("LookAtVolume", model->transform())->AddComponent<Tolvan::LookAtTrigger>();
    controller = model->AddComponent<CharacterLookAtController>();
    controller->_mergedBoneConfigs = {{neck, 0.3f, Vector3(0, 1, 0), Vector3(-1, 0, 0)},
                                      {head, 0.7f, Vector3(0, 1, 0), Vector3(-1, 0, 0)}};
    model->SetActive(true);
    // Read once the chain is complete: 1.0 for the neck plus 0.3 for the head gives a height of
    // 1.3.
    headPosition = head->transform()->position();
  }

  // A target at `degrees` to the right of straight ahead, `rise` above the head, 2 m away.
  Tolvan::LookAtTarget* Target(const std::string& name, float degrees, float rise = 0.0f) {
    auto* o = engine::SceneObject::Create(name);
    const float a = degrees * kPi / 180.0f;
    // The 2 m are measured horizontally and the rise is added on top. At 30 degrees the target
    // sits 1.0 to the side and about 1.73 ahead; with a rise of 4 it is about 4.47 away in a
    // straight line.
    o->transform()->SetPosition(headPosition + Vector3(2.0f * std::sin(a), rise, 2.0f * std::cos(a)));
    return o->AddComponent<Tolvan::LookAtTarget>();
  }

  engine::Engine engine;
  CharacterLookAtController* controller = nullptr;
  Tolvan::LookAtTrigger* trigger = nullptr;
  Vector3 headPosition{0.0f};
};

TEST_F(LookAt, FieldOfViewIsSixtyDegreesEachWay) {
  struct Case {
    const char* name;
    float degrees;
    float rise;
    bool inView;
  };
  // The rise cases put the vertical angle against the same limit: 1 up over 2 ahead is about 27
  // degrees and in view, 4 up over 2 ahead is about 63 degrees and out.
  const std::vector<Case> cases = {
      {"ahead", 0.0f, 0.0f, true},           {"59 to the right", 59.0f, 0.0f, true},
      {"61 to the right", 61.0f, 0.0f, false}, {"59 to the left", -59.0f, 0.0f, true},
      {"behind", 180.0f, 0.0f, false},       {"slightly up", 0.0f, 1.0f, true},
      {"steeply up", 0.0f, 4.0f, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(controller->TargetIsInCharacterView(Target(c.name, c.degrees, c.rise)->transform()), c.inView) << c.name;
  // Straight above: nothing to the side at all, but 90 degrees up.
  auto* above = engine::SceneObject::Create("Above");
  // With no horizontal part there is no heading to compare, so a check of the sideways angle alone
  // could let this target through.
  above->transform()->SetPosition(headPosition + Vector3(0, 2, 0));
  EXPECT_FALSE(controller->TargetIsInCharacterView(above->transform()));
}

TEST_F(LookAt, TheHeadFadesInTowardATargetInViewAndBackWhenItLeaves) {
  Tolvan::LookAtTarget* t = Target("Ball", 30.0f);
  trigger->OnEnterEvent(t->sceneObject());
  engine.Step();
  EXPECT_EQ(controller->GetTarget(), t->transform());
  // One frame covers 1/30 of the gap at a blending speed of 1.
  EXPECT_NEAR(controller->weightMultiplier(), 1.0f / 30.0f, 1e-4f);
  // Each step leaves 29/30 of the gap. After 61 steps about 0.13 of it remains, so the weight is
  // near 0.87 and clears the 0.8 below.
  engine.RunFrames(60);
  const float looking = controller->weightMultiplier();
  EXPECT_GT(looking, 0.8f);
  // Out of view: the weight fades back and the follower stops.
  const float a = 90.0f * kPi / 180.0f;
  // Only the position changes and no exit event is sent, so the view check alone has to let the
  // target go.
  t->transform()->SetPosition(headPosition + Vector3(2.0f * std::sin(a), 0, 2.0f * std::cos(a)));
  engine.RunFrames(30);
  EXPECT_LT(controller->weightMultiplier(), looking);
  EXPECT_FALSE(controller->targetFollower()->isActiveAndEnabled());
}

TEST_F(LookAt, IgnoringDropsTheTargetAtOnceAndClearingTakesItBack) {
  Tolvan::LookAtTarget* t = Target("Ball", 10.0f);
  trigger->OnEnterEvent(t->sceneObject());
  engine.RunFrames(10);
  ASSERT_EQ(controller->GetTarget(), t->transform());
  controller->_ignoreLookat = true;
  engine.Step();
  EXPECT_EQ(controller->GetTarget(), nullptr);
  // No second enter event follows, so the target can come back only if its presence in the volume
  // was remembered while it was ignored.
  controller->_ignoreLookat = false;
  engine.Step();
  EXPECT_EQ(controller->GetTarget(), t->transform());
}

TEST_F(LookAt, WhileIgnoringTheTargetIsClearedEveryFrame) {
  Tolvan::LookAtTarget* t = Target("Ball", 10.0f);
  trigger->OnEnterEvent(t->sceneObject());
  engine.RunFrames(10);
  controller->_trace = true;
  controller->_ignoreLookat = true;
  // The capture starts after the ten frames of looking, so the count covers just the three ignored
  // frames: one line for each, not one for the change.
  engine::LogCapture log;
  engine.RunFrames(3);
  EXPECT_EQ(controller->GetTarget(), nullptr);
  EXPECT_EQ(log.Count("none"), 3);
}

TEST_F(LookAt, SwitchingOffResetsTheWeightAtOnce) {
  Tolvan::LookAtTarget* t = Target("Ball", 0.0f);
  trigger->OnEnterEvent(t->sceneObject());
  engine.RunFrames(20);
  ASSERT_GT(controller->weightMultiplier(), 0.0f);
  // No frame runs after this call, so the reset has to happen inside it and not in a later update.
  controller->SetEnabled(false);
  EXPECT_EQ(controller->weightMultiplier(), 0.0f);
  EXPECT_EQ(controller->GetTarget(), nullptr);
}

TEST_F(LookAt, TheOwnTargetIsNeverTaken) {
  Tolvan::LookAtTarget* own = Target("Own", 0.0f);
  // Registered before it enters the volume. It stands straight ahead, so the view limit cannot be
  // what keeps it out.
  controller->IgnoreLookAtTarget(own);
  trigger->OnEnterEvent(own->sceneObject());
  engine.RunFrames(5);
  EXPECT_EQ(controller->GetTarget(), nullptr);
}

// A configuration whose bone is missing drives nothing, and the bones after it keep their own weights.
TEST(LookAtChain, ABoneMissingFromTheChainLeavesTheOthersTheirWeights) {
  engine::Engine engine;
  auto* model = engine::SceneObject::Create("Model");
  model->SetActive(false);
  auto* head = engine::SceneObject::Create("Head", model->transform());
  head->transform()->SetLocalPosition(Vector3(0, 1.3f, 0));
  auto* trigger =
      engine::SceneObject::Create("LookAtVolume", model->transform())->AddComponent<Tolvan::LookAtTrigger>();
  auto* controller = model->AddComponent<CharacterLookAtController>();
  // With the empty entry in front, the head is the second configuration but the first bone that
  // exists. Matching weights to bones by their place among the existing ones would give it 0.3
  // instead of 0.7.
  controller->_mergedBoneConfigs = {{nullptr, 0.3f, Vector3(0, 1, 0), Vector3(-1, 0, 0)},
                                    {head, 0.7f, Vector3(0, 1, 0), Vector3(-1, 0, 0)}};
  model->SetActive(true);
  auto* ball = engine::SceneObject::Create("Ball");
  ball->transform()->SetPosition(head->transform()->position() + Vector3(0, 0, 2));
  trigger->OnEnterEvent(ball->AddComponent<Tolvan::LookAtTarget>()->sceneObject());
  engine.RunFrames(30);
  auto* bone = head->GetComponent<Tolvan::MergedBone>();
  ASSERT_NE(bone, nullptr);
  EXPECT_EQ(controller->GetLastBone(), bone);
  // Needed before the last check: at a multiplier of 0 that comparison would hold for any
  // configured weight.
  ASSERT_GT(controller->weightMultiplier(), 0.0f);
  EXPECT_FLOAT_EQ(bone->weight, 0.7f * controller->weightMultiplier());
}

}  // namespace
