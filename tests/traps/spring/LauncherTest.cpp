/*
 * Checks how a spring launcher throws the creatures standing on it: pull and mass give an upward
 * speed, and that speed and the walking direction pick the target. The fixture wires launcher,
 * targets and plate, and the tests feed OnSpringManipulated the records of a pull. Frames run
 * first so that the counting trigger can notice the creatures. Their state keeps a list of the
 * jumps it is given, so velocities are compared without waiting for a landing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "tests/traps/TrapKindsWorld.h"
#include "creatures/CharacterCountingTrigger.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "framework/core/ExtRigidBody.h"
#include "framework/core/PositionInterpolator.h"
#include "framework/services/HashBlorins.h"
#include "traps/spring/TrapLauncherSpring.h"

namespace trapkinds {
namespace {

class LauncherTest : public ::testing::Test {
 protected:
  // A spring launcher at the origin holding creatures in a 4 m volume, with targets: low and high
  // ahead (+z), the highest to the right (+x), and a default ahead.
  void SetUp() override {
    controller = engine::AnimatorController::FromJson(nlohmann::json::parse(kJumpController));
    auto* root = engine::SceneObject::Create("Launcher");
    // Kept inactive while the parts are wired and switched on last, so that start-up code finds
    // them all; a test below reads the collected targets without running a frame.
    root->SetActive(false);
    launcher = root->AddComponent<TrapLauncherSpring>();
    launcher->K = 100.0f;
    MakeTriggerBox(root, {4, 2, 4});
    launcher->charaterCounting = root->AddComponent<CharacterCountingTrigger>();
    auto* vertices = engine::SceneObject::Create("Vertices", root->transform())->transform();
    // A target's height is its offset above the launcher's plane.
    low = AddVertex("Low", {0, 0, 4}, 0.5f, vertices);
    high = AddVertex("High", {0, 3, 5}, 1.2f, vertices);
    right = AddVertex("Right", {4, 0, 0}, 1.5f, vertices);
    fallback = AddVertex("Default", {0, 0, 3}, 0.2f, vertices);
    AddVertex("Behind", {0, 0, -3}, 0.2f, vertices);
    launcher->vertexTransforms = vertices;
    launcher->defaultVertices = {fallback};
    auto* plateObject = engine::SceneObject::Create("Plate", root->transform());
    plateObject->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    plateObject->AddComponent<Tolvan::PositionInterpolator>();
    plate = plateObject->AddComponent<SpringPlattform>();
    plate->body = plateObject->GetComponent<engine::Rigidbody>();
    plate->bottomLimit = MakePoint("Bottom", {0, -0.5f, 0}, root->transform());
    root->SetActive(true);
  }
  // The position is what a throw aims at, while offset is the height used to choose between
  // targets. They are independent: Low lies at y = 0 with offset 0.5.
  LauncherVertex* AddVertex(const std::string& name, const Vector3& at, float offset, engine::Transform* parent) {
    auto* vertex = MakePoint(name, at, parent)->sceneObject()->AddComponent<LauncherVertex>();
    vertex->offset = offset;
    return vertex;
  }
  // A creature on the launcher walking along `walking`, with an animator.
  Creature OnLauncher(const std::string& name, const Vector3& walking, float mass = 1.0f) {
    Creature c = MakeCreature(name, {0, 0, 0}, true, true);
    // The launcher judges which targets are ahead by this direction.
    c.pathFinder->_currDir = walking;
    c.body->SetMass(mass);
    c.character->sceneObject()->AddComponent<engine::Animator>()->SetController(controller.get());
    c.character->sceneObject()->AddComponent<AnimatorControllerWrapper>();
    c.character->sceneObject()->AddComponent<Tolvan::RotationInterpolator>();
    return c;
  }
  // Sends three records in order: a press with no pull set, the same press with its compression,
  // and a default-built one as the release. The last sets no compression, so the launcher has to
  // remember the pull from the one before.
  void PullAndRelease(float compression) {
    MsgEvtSpringManipulated record;
    record.pressing = true;
    record.justReleased = false;
    launcher->OnSpringManipulated(record);
    record.compression = compression;
    launcher->OnSpringManipulated(record);
    MsgEvtSpringManipulated letGo;
    launcher->OnSpringManipulated(letGo);
  }
  // Upward speed for spring constant k. With k = 100, a full pull gives 10 for mass 1 and 5 for
  // mass 4; a pull of 0.2 on mass 1 gives about 4.47.
  static float Vy(float k, float mass, float c) { return std::sqrt(k / mass) * std::sqrt(c); }
  static bool GetBool(const Creature& c, int hash) {
    return c.character->GetComponent<engine::Animator>()->GetBool(hash);
  }

  engine::Engine engine;
  std::unique_ptr<engine::AnimatorController> controller;
  TrapLauncherSpring* launcher = nullptr;
  SpringPlattform* plate = nullptr;
  LauncherVertex* low = nullptr;
  LauncherVertex* high = nullptr;
  LauncherVertex* right = nullptr;
  LauncherVertex* fallback = nullptr;
};

TEST_F(LauncherTest, TheTargetsAreCollectedWithTheirGreatestOffset) {
  EXPECT_EQ(launcher->allVertices.size(), 5u);
  EXPECT_FLOAT_EQ(launcher->highestVertexHight, 1.5f);
}

TEST_F(LauncherTest, AReleaseBelowTheMinimumThrowsNobody) {
  Creature blorin = OnLauncher("Blorin", {0, 0, 1});
  engine.RunFrames(2);
  PullAndRelease(0.19f);
  EXPECT_TRUE(blorin.state->jumps.empty());
  EXPECT_TRUE(launcher->released());
  EXPECT_EQ(launcher->normalizedCompression(), 0.0f);
  EXPECT_FALSE(plate->body->isKinematic());
  // The minimum is inclusive: 0.2 throws, 0.19 does not.
  PullAndRelease(0.2f);
  EXPECT_EQ(blorin.state->jumps.size(), 1u);
}

TEST_F(LauncherTest, EveryCreatureIsThrownToTheHighestTargetItsMassAndThePullReach) {
  struct Case {
    float mass;
    float compression;
    LauncherVertex* target;
  };
  // A throw rises vy² / 2g. With g = 9.81, mass 4 at full pull rises 25 / 19.62 ≈ 1.27 and clears
  // High's 1.2, mass 9 rises about 0.57 and gets Low's 0.5, and mass 20 at 0.2 rises about 0.05,
  // below even the default's 0.2. Right is higher still but lies to the side.
  const Case cases[] = {
      {1.0f, 1.0f, high},
      {1.0f, 0.2f, low},
      {4.0f, 1.0f, high},
      {9.0f, 1.0f, low},
      // Nothing below the top of so small a throw: the default ahead.
      {20.0f, 0.2f, fallback},
  };
  for (const Case& c : cases) {
    Creature blorin = OnLauncher("Blorin", {0, 0, 1}, c.mass);
    engine.RunFrames(2);
    PullAndRelease(c.compression);
    ASSERT_EQ(blorin.state->jumps.size(), 1u) << c.mass;
    const float vy = Vy(100.0f, c.mass, c.compression);
    // Computed from the body's position after the release, so no frame may run in between or the
    // creature could have moved.
    const Vector3 expected = Tolvan::ExtRigidBody::GetLaunchVelocityToPoint(
        blorin.body, c.target->transform()->position(), vy);
    ExpectNear(blorin.state->jumps[0].velocity, expected, 1e-3f);
    EXPECT_TRUE(blorin.state->jumps[0].rotate);
    EXPECT_TRUE(GetBool(blorin, Tolvan::Blorins::HashBlorins::_hashJumpMedium)) << c.mass;
    EXPECT_FALSE(GetBool(blorin, Tolvan::Blorins::HashBlorins::_hashJumpHigh));
    // The creature must be gone before the next case, or two would stand on the launcher.
    engine::Object::DestroyImmediate(blorin.character->sceneObject());
    engine.RunFrames(2);
  }
}

TEST_F(LauncherTest, TwoCreaturesOfDifferentMassLeaveAtDifferentSpeeds) {
  Creature light = OnLauncher("Light", {0, 0, 1}, 1.0f);
  Creature heavy = OnLauncher("Heavy", {0, 0, 1}, 4.0f);
  engine.RunFrames(2);
  PullAndRelease(1.0f);
  ASSERT_EQ(light.state->jumps.size(), 1u);
  ASSERT_EQ(heavy.state->jumps.size(), 1u);
  // The speed is worked out per creature, not once per release: four times the mass halves it.
  EXPECT_NEAR(light.state->jumps[0].velocity.y, 10.0f, 1e-3f);
  EXPECT_NEAR(heavy.state->jumps[0].velocity.y, 5.0f, 1e-3f);
}

TEST_F(LauncherTest, TheHighestTargetOfAllPlaysTheHighJump) {
  Creature blorin = OnLauncher("Blorin", {1, 0, 0});
  engine.RunFrames(2);
  PullAndRelease(1.0f);
  ASSERT_EQ(blorin.state->jumps.size(), 1u);
  // Right's offset of 1.5 equals highestVertexHight, which selects the high jump; High's 1.2 gets
  // the medium one.
  EXPECT_TRUE(GetBool(blorin, Tolvan::Blorins::HashBlorins::_hashJumpHigh));
  EXPECT_FALSE(GetBool(blorin, Tolvan::Blorins::HashBlorins::_hashJumpMedium));
  // It turns toward its throw.
  EXPECT_TRUE(blorin.character->rotInterpolator()->interpolating());
  EXPECT_FLOAT_EQ(blorin.character->rotInterpolator()->_interpolationTime, 0.2f);
}

TEST_F(LauncherTest, ACreatureWithNoTargetAheadIsLeftStanding) {
  launcher->defaultVertices.clear();
  // Walking along -x puts Right behind and the other targets at a right angle, so none is ahead,
  // and the cleared defaults leave nothing to fall back on.
  Creature blorin = OnLauncher("Blorin", {-1, 0, 0});
  engine.RunFrames(2);
  PullAndRelease(1.0f);
  EXPECT_TRUE(blorin.state->jumps.empty());
}

TEST_F(LauncherTest, ADisconnectedDeviceLetsThePlateGoWithoutAThrow) {
  Creature blorin = OnLauncher("Blorin", {0, 0, 1});
  engine.RunFrames(2);
  MsgEvtSpringManipulated record;
  record.pressing = true;
  record.justReleased = false;
  launcher->OnSpringManipulated(record);
  record.compression = 1.0f;
  launcher->OnSpringManipulated(record);
  EXPECT_TRUE(launcher->IsCompressing());
  // The device is lost at full compression, a pull that throws when released normally, so the
  // missing jump is due to the disconnect.
  launcher->OnDeviceDisconnected();
  EXPECT_TRUE(blorin.state->jumps.empty());
  EXPECT_TRUE(launcher->released());
  EXPECT_FALSE(launcher->IsCompressing());
  EXPECT_FALSE(plate->body->isKinematic());
}

}  // namespace
}  // namespace trapkinds
