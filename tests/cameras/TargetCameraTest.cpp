/*
 * Runs a camera that follows a target at a set distance, height and pair of angles, and the
 * triggers that change those values. The fixture builds the rig by hand but does not start it, so
 * a test can alter the configuration or the rotation first and then call Begin. From then on the
 * configuration steers the rig in each frame of the playing substate. The tests compare rig
 * positions and eased angles with formulas of their own. The trigger tests call the contact
 * handler directly and read the configuration afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "tests/cameras/CameraLevel.h"
#include "cameras/TargetCameraConfig.h"
#include "cameras/TargetCameraTarget.h"
#include "cameras/TargetCameraTrigger.h"
#include "engine/core/Core.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/DebugLines.h"
#include "level/BlorinInGame.h"

namespace cameratest {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

// A target camera level: the rig of a rail camera level under a TargetCameraConfig, no fly-over
// and no countdown, so that the playing substate starts at once.
class TargetCamera : public ::testing::Test {
 protected:
  // The order follows the hierarchy: configuration object, level camera, set, then the rail camera
  // and the camera parent side by side under the set. The level is only built here, not started.
  void SetUp() override {
    LevelOptions options;
    options.countDown = false;
    options.cameraConfig = false;
    level = std::make_unique<CameraLevel>(options);
    auto* cameras = CameraLevel::Child("Cameras", level->root);
    config = cameras->AddComponent<TargetCameraConfig>();
    auto* levelObject = CameraLevel::Child("LevelCamera", cameras);
    levelObject->AddComponent<LevelCamera>();
    set = CameraLevel::Child("CameraSet", levelObject)->transform();
    auto* railObject = CameraLevel::Child("RailCamera", set->sceneObject());
    railObject->AddComponent<RailCamera>();
    // A kinematic body is placed by code and not pushed by physics, so the positions in the tests
    // can be compared directly.
    railObject->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    joint = railObject->AddComponent<engine::SpringJoint>();
    rail = railObject->transform();
    parent = CameraLevel::Child("CameraParent", set->sceneObject())->transform();
    target = CameraLevel::Child("Target", level->root)->transform();
    target->SetPosition({5.0f, 1.0f, 5.0f});
    config->target = target;
  }

  // Starts the level and runs the first frame, in which the camera already takes up its place and
  // eases its angles once. Anything that should count as the starting state has to be set before
  // this.
  void Begin() {
    level->Start();
    engine.RunFrames(1);
  }

  // Where the rail camera object stands behind the target.
  engine::Vector3 Behind() const {
    // Uses the rail's present direction, so it checks the place but not the turn. Facing (0, 0, 1)
    // at distance 20 and height offset 2, a target at (5, 1, 5) gives (5, 3, -15).
    return target->position() - rail->forward() * config->distance + engine::Vector3(0.0f, config->heightOffset, 0.0f);
  }

  // Declared before the level, so the engine outlives it.
  engine::Engine engine;
  std::unique_ptr<CameraLevel> level;
  TargetCameraConfig* config = nullptr;
  engine::Transform* set = nullptr;
  engine::Transform* rail = nullptr;
  engine::Transform* parent = nullptr;
  engine::Transform* target = nullptr;
  engine::SpringJoint* joint = nullptr;
};

TEST_F(TargetCamera, CreationRemovesTheRailCameraAndKeepsItsRig) {
  Begin();
  EXPECT_EQ(rail->sceneObject()->GetComponent<RailCamera>(), nullptr);
  EXPECT_NE(rail->sceneObject()->GetComponent<engine::SpringJoint>(), nullptr);
  // The pivot moves only while the playing substate runs, so the position check below would mean
  // nothing without this.
  ASSERT_EQ(level->substates->currentSubstate.get(), level->playing);
  // The first frame moved the set's pivot onto the target; the rig kept its world places.
  EXPECT_TRUE(Near(set->position(), {5.0f, 1.0f, 5.0f}));
}

TEST_F(TargetCamera, FollowsTheTargetFromItsDistanceAndHeightOnItsSpring) {
  config->heightOffset = 2.0f;
  // Already turned to its angles (the yaw reads back in 0..360), so only the target moves.
  set->SetRotation(engine::Euler(30.0f, 235.0f, 0.0f));
  // The azimuth equals the yaw already set, so easing from 235 to 235 changes nothing.
  config->azimuth = 235.0f;
  Begin();
  EXPECT_FLOAT_EQ(joint->spring, config->springValue);
  // The target jumps several units between frames, and the camera must be in place after a single
  // one: its position is not eased, unlike its angles.
  const engine::Vector3 path[] = {{5.0f, 1.0f, 5.0f}, {8.0f, 1.0f, 9.0f}, {-3.0f, 4.0f, 12.0f}};
  for (const engine::Vector3& at : path) {
    target->SetPosition(at);
    engine.RunFrames(1);
    EXPECT_TRUE(Near(rail->position(), Behind())) << engine::ToString(at);
  }
}

TEST_F(TargetCamera, TurnsSmoothlyToAStepOfTheRotatingLevel) {
  Begin();
  // The eased angles follow their formula from the set's start; check it against the set.
  float angle = config->previousAngleValue();
  // Begin has already eased once, so these values include the first frame and the copy starts
  // level with the configuration.
  float azimuth = config->previousAzimuthValue();
  // Repeats the easing once per frame. Each step covers a fixed share of what is left, so the
  // number of steps matters: with a share of 0.1, 90 degrees would shrink by 9, then by 8.1.
  auto ease = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      angle = engine::Lerp(angle, config->angle, kFrame * config->rotationLerpSpeed);
      azimuth = engine::Lerp(azimuth, config->azimuth, kFrame * config->rotationLerpSpeed);
    }
  };
  ease(0);
  engine.RunFrames(60);
  // The copy must advance by as many frames as the engine, here and in the loop below, or the two
  // drift apart.
  ease(60);
  EXPECT_NEAR(config->previousAzimuthValue(), azimuth, 1e-2f);
  // A swipe of the rotating level steps the azimuth by its rotation step.
  constexpr float kRotationStep = 90.0f;
  // The configuration takes the step at once; only the eased value lags behind it.
  config->azimuth += kRotationStep;
  for (int second = 0; second < 8; ++second) {
    engine.RunFrames(30);
    ease(30);
    EXPECT_NEAR(config->previousAngleValue(), angle, 1e-2f) << second;
    EXPECT_NEAR(config->previousAzimuthValue(), azimuth, 1e-2f) << second;
    // Compares directions rather than angles, since the set's yaw may read back in another turn of
    // the circle.
    const engine::Vector3 facing = set->rotation() * engine::Vec3::forward;
    EXPECT_TRUE(Near(facing, engine::Euler(angle, azimuth, 0.0f) * engine::Vec3::forward, 1e-3f)) << second;
    // Turned or not, the camera looks at its target.
    EXPECT_TRUE(Near(rail->position() + rail->forward() * config->distance, target->position(), 1e-3f)) << second;
  }
}

TEST_F(TargetCamera, AYawReadAs235TurnsThroughTheWholeCircleToMinus125) {
  set->SetRotation(engine::Euler(0.0f, 235.0f, 0.0f));
  // 235 and -125 are the same direction, 360 degrees apart. Eased as plain numbers, the yaw still
  // travels all the way round.
  config->azimuth = -125.0f;
  config->angle = 0.0f;
  Begin();
  // After one frame the value is 235 less 360 times the share covered per frame.
  EXPECT_NEAR(config->previousAzimuthValue(), 235.0f * (1.0f - kFrame * config->rotationLerpSpeed) +
                                                  -125.0f * kFrame * config->rotationLerpSpeed, 1e-2f);
  engine.RunFrames(300);
  // Plain numbers, no wrapping: well on its way down through 55 and below.
  EXPECT_LT(config->previousAzimuthValue(), 55.0f);
  // 55 is halfway between 235 and -125, so more than half the way is done after ten seconds. A
  // fixed share of the rest never quite reaches the goal, hence the strict lower bound.
  EXPECT_GT(config->previousAzimuthValue(), -125.0f);
}

TEST_F(TargetCamera, HoldsItsPoseUntilThePlayingSubstateRuns) {
  // The fixture switched the countdown off; it must be turned on again before Start so that
  // another substate comes first.
  level->config->_countDown = true;
  level->Start();
  engine.RunFrames(1);
  ASSERT_NE(level->substates->currentSubstate.get(), level->playing);
  const engine::Vector3 before = rail->position();
  // Moved far off, so a camera that followed too early would clearly show.
  target->SetPosition({20.0f, 0.0f, 0.0f});
  engine.RunFrames(20);
  EXPECT_TRUE(Near(rail->position(), before));
}

TEST_F(TargetCamera, TheFallbackServesWhenATargetIsCleared) {
  Begin();
  auto* fallback = CameraLevel::Child("Fallback", level->root)->transform();
  fallback->SetPosition({-4.0f, 0.0f, 2.0f});
  config->SetFallbackTarget(fallback);
  // Clearing the target puts the fallback in its place at once.
  config->SetTarget(nullptr);
  EXPECT_EQ(config->target.get(), fallback);
  // Moves the rig in the call itself; no frame runs before the checks. The rail camera and the
  // camera parent are each placed by their own direction.
  config->MoveToFallbackTarget();
  EXPECT_TRUE(Near(rail->position(), fallback->position() - rail->forward() * config->distance));
  EXPECT_TRUE(Near(parent->position(), fallback->position() - parent->forward() * config->distance));
}

TEST_F(TargetCamera, ATargetThatGoesLeavesTheCameraWhereItIs) {
  Begin();
  engine.RunFrames(2);
  const engine::Vector3 before = rail->position();
  // The target goes without SetTarget being called, so the configuration has to notice by itself
  // that its reference has become empty.
  engine::Object::DestroyImmediate(target->sceneObject());
  engine.RunFrames(5);
  EXPECT_TRUE(Near(rail->position(), before));
}

// Triggers: each case is one or two contacts and the values the configuration then holds.
class Triggers : public TargetCamera {
 protected:
  // The trigger comes with its default values; a test overrides only what it is about.
  TargetCameraTrigger* Trigger(const std::string& name) {
    auto* object = CameraLevel::Child(name, level->root);
    return object->AddComponent<TargetCameraTrigger>();
  }
  // Calls the handler through the base type, without any physics. It is handed no collider, so the
  // handler must do without one.
  static void Touch(TargetCameraTrigger* trigger) { static_cast<engine::Behaviour*>(trigger)->OnTriggerEnter(nullptr); }
};

TEST_F(Triggers, ADefaultTriggerTargetsTheFirstCreatureWithItsOwnValues) {
  Begin();
  auto* blorinObject = CameraLevel::Child("Blorin", level->root);
  // The creature is switched on only once its component is attached.
  blorinObject->SetActive(false);
  blorinObject->AddComponent<BlorinInGame>();
  blorinObject->SetActive(true);
  auto* trigger = Trigger("Trigger");
  trigger->heightOffset = 0.0f;
  // Saved before the contact, because the default trigger must leave these two as they are.
  const float spring = config->springValue;
  const float speed = config->rotationLerpSpeed;
  Touch(trigger);
  EXPECT_EQ(config->target.get(), blorinObject->transform());
  EXPECT_FLOAT_EQ(config->heightOffset, 0.0f);
  // The configuration starts at 20, so 25 shows that the trigger's own default was taken over.
  EXPECT_FLOAT_EQ(config->distance, 25.0f);
  EXPECT_FLOAT_EQ(config->angle, 30.0f);
  EXPECT_FLOAT_EQ(config->azimuth, -135.0f);
  EXPECT_FLOAT_EQ(config->springValue, spring);
  EXPECT_FLOAT_EQ(config->rotationLerpSpeed, speed);
}

TEST_F(Triggers, ATransformTargetsValuesWinAndTheLastContactWins) {
  Begin();
  auto* first = Trigger("First");
  first->cameraTarget = TargetCameraTrigger::CameraTarget::Transform;
  auto* goal = CameraLevel::Child("Goal", level->root);
  // Values on the goal object take precedence over those of the trigger, whose own distance, angle
  // and azimuth are left at their defaults here.
  auto* values = goal->AddComponent<TargetCameraTarget>();
  values->distance = 12.0f;
  values->angle = 45.0f;
  values->azimuth = 90.0f;
  first->target = goal->transform();
  first->springValue = 7.0f;
  first->heightOffset = 3.0f;
  auto* second = Trigger("Second");
  // This mode clears the target. Its azimuth of 10 is taken over, while the two values of -1 leave
  // the first contact's 12 and 45 standing.
  second->cameraTarget = TargetCameraTrigger::CameraTarget::None;
  second->distance = -1.0f;
  second->angle = -1.0f;
  second->azimuth = 10.0f;

  Touch(first);
  EXPECT_EQ(config->target.get(), goal->transform());
  EXPECT_FLOAT_EQ(config->distance, 12.0f);
  EXPECT_FLOAT_EQ(config->angle, 45.0f);
  EXPECT_FLOAT_EQ(config->azimuth, 90.0f);
  EXPECT_FLOAT_EQ(config->springValue, 7.0f);
  EXPECT_FLOAT_EQ(config->heightOffset, 0.0f) << "the height offset is the trigger's only in the mode Blorin";

  Touch(second);
  EXPECT_EQ(config->target.get(), nullptr) << "no fallback was set";
  EXPECT_FLOAT_EQ(config->distance, 12.0f) << "-1 keeps the configuration's value";
  EXPECT_FLOAT_EQ(config->angle, 45.0f);
  EXPECT_FLOAT_EQ(config->azimuth, 10.0f);
}

TEST_F(Triggers, WithNobodyToTargetOrNoTransformLittleOrNothingChanges) {
  Begin();
  // No creature exists in this level, so the whole contact is dropped: the distance stays at 20
  // and the 99 is lost.
  auto* blorinMode = Trigger("NoCreature");
  blorinMode->distance = 99.0f;
  Touch(blorinMode);
  EXPECT_EQ(config->target.get(), target);
  EXPECT_FLOAT_EQ(config->distance, 20.0f);

  // With no transform to aim at, the old target stays, yet the other values still apply. This
  // differs from the mode above, which changes nothing.
  auto* emptyTransform = Trigger("EmptyTransform");
  emptyTransform->cameraTarget = TargetCameraTrigger::CameraTarget::Transform;
  emptyTransform->distance = 33.0f;
  Touch(emptyTransform);
  EXPECT_EQ(config->target.get(), target);
  EXPECT_FLOAT_EQ(config->distance, 33.0f);
}

// The authoring line: yellow, 2 long, against the view the trigger asks for, with the
// configuration's values standing in for the trigger's -1; the gizmo colour of others is left alone.
TEST_F(Triggers, EachTriggerDrawsItsAuthoringLineInYellow) {
  Begin();
  auto* trigger = Trigger("Trigger");
  trigger->transform()->SetPosition({1.0f, 2.0f, 3.0f});
  trigger->angle = -1.0f;
  trigger->azimuth = 90.0f;
  // Read before the step, since drawing the line needs another colour for a moment and must put
  // this one back.
  const glm::vec4 gizmoColor = engine::DebugLines::color();
  engine.Step();
  const engine::Vector3 from(1.0f, 2.0f, 3.0f);
  // The line runs from the trigger back towards where the camera would stand. With an angle of 30
  // the view direction is (0.866, -0.5, 0), so it ends at about (-0.732, 3, 3).
  const engine::Vector3 to = from - engine::Euler(config->angle, 90.0f, 0.0f) * engine::Vector3(0.0f, 0.0f, 1.0f) * 2.0f;
  int found = 0;
  for (const engine::DebugLine& line : engine::DebugLines::lines())
    if (Near(line.from, from)) {
      // Lines are picked out by their starting point, so others in the scene do not count. Exactly
      // one must be found after a single step.
      ++found;
      EXPECT_TRUE(Near(line.to, to)) << engine::ToString(line.to);
      EXPECT_TRUE(Near(engine::Vector3(line.color), {1.0f, 0.92f, 0.016f}));
    }
  EXPECT_EQ(found, 1);
  EXPECT_EQ(engine::DebugLines::color(), gizmoColor);
}

}  // namespace
}  // namespace cameratest
