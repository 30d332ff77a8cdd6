/*
 * Checks the components that make one object follow, copy or leave another, by stepping the engine
 * and comparing placements. Targets are moved either directly between steps or by another
 * component's update during the frame. The second way shows that the trackers read their source
 * after the updates have run. Expected distances and angles are worked out from a frame of one
 * thirtieth of a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Core.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "framework/core/MoveToRoot.h"
#include "framework/core/PositionInterpolator.h"
#include "framework/core/PositionTracker.h"
#include "framework/core/Rotate.h"
#include "framework/core/RotationTracker.h"
#include "framework/core/TargetFollower.h"

using namespace engine;
using Tolvan::PositionInterpolator;
using Tolvan::TargetFollower;

namespace {

void ExpectVec(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << ToString(actual);
  EXPECT_NEAR(actual.y, expected.y, tolerance) << ToString(actual);
  EXPECT_NEAR(actual.z, expected.z, tolerance) << ToString(actual);
}

// The engine's frame length in these tests. The expected values rest on it: 90 degrees a second
// over 10 frames is 30 degrees.
constexpr float kFrame = 1.0f / 30.0f;

// Runs `step` in its per-frame update.
class Stepper : public Behaviour {
  ENGINE_TYPE(Stepper, Behaviour)
  std::function<void()> step;

 protected:
  void Update() override {
    // Calling an empty std::function throws, so a Stepper without a step does nothing.
    if (step) step();
  }
};

}  // namespace

// The step is the distance times 0.2 times the frame time, limited to 0.1. At distance 10 that is
// about 0.067. At about 1000 it would be about 6.7, so the limit applies.
TEST(TargetFollower, EasesTowardTheTargetWithinTheCap) {
  Engine engine;
  SceneObject* target = SceneObject::Create("target");
  target->transform()->SetPosition({0, 0, 10});
  auto* follower = SceneObject::Create("follower")->AddComponent<TargetFollower>();
  follower->_target = target->transform();
  engine.Step();
  // 0.2 x 10 / 30 is below the cap of 0.1 a frame.
  const float step = 0.2f * 10.0f * kFrame;
  ExpectVec(follower->transform()->position(), {0, 0, step}, 1e-5f);
  // The recorded velocity is the distance moved in this frame, not units per second.
  ExpectVec(follower->currentTranslationVelocity(), {0, 0, step}, 1e-5f);

  // Far away the cap holds.
  target->transform()->SetPosition({0, 0, 1000});
  const Vector3 before = follower->transform()->position();
  engine.Step();
  EXPECT_NEAR(Distance(follower->transform()->position(), before), 0.1f, 1e-5f);
}

// With y clamped, the target's height of 5 is ignored both in the movement and in the distance
// that decides whether to move.
TEST(TargetFollower, ClampedAxisIsNotFollowedAndTheLastStepStaysRecorded) {
  Engine engine;
  SceneObject* target = SceneObject::Create("target");
  target->transform()->SetPosition({3, 5, 0});
  auto* follower = SceneObject::Create("follower")->AddComponent<TargetFollower>();
  follower->_target = target->transform();
  follower->_translationConfig._clampY = true;
  engine.RunFrames(5);
  EXPECT_EQ(follower->transform()->position().y, 0.0f);
  EXPECT_GT(follower->transform()->position().x, 0.0f);
  const Vector3 lastStep = follower->currentTranslationVelocity();

  // Straight above: no horizontal distance, so nothing moves and the last step stays.
  follower->transform()->SetPosition({3, 0, 0});
  engine.RunFrames(3);
  EXPECT_EQ(follower->transform()->position(), Vector3(3, 0, 0));
  // The recorded step is not cleared when the follower stops, so a nonzero value does not mean
  // that it is moving.
  EXPECT_EQ(follower->currentTranslationVelocity(), lastStep);
}

TEST(TargetFollower, TurnsTowardTheTargetOnTheGroundPlaneOnly) {
  Engine engine;
  SceneObject* target = SceneObject::Create("target");
  target->transform()->SetPosition({10, 4, 0});
  auto* follower = SceneObject::Create("follower")->AddComponent<TargetFollower>();
  follower->_target = target->transform();
  // The turn factor is this value times the frame time: 30 x 1/30 = 1, the whole way. The target's
  // height of 4 must not tilt the result, so forward ends up exactly along +x.
  follower->_orientationConfig._orientationK = 30.0f;  // a full turn in one frame
  engine.Step();
  ExpectVec(follower->transform()->forward(), Vec3::right, 1e-4f);

  // A target straight above or below does not turn it.
  follower->transform()->SetPosition({0, 0, 0});
  follower->transform()->SetRotation(Quat::identity);
  // A cap of zero keeps the follower in place, so the target set on the next line stays straight
  // above it for all three frames.
  follower->_translationConfig._maxTranslationVelocity = 0.0f;
  target->transform()->SetPosition({0, 7, 0});
  engine.RunFrames(3);
  EXPECT_TRUE(ApproxEqual(follower->transform()->rotation(), Quat::identity));
}

TEST(TargetFollower, PartialTurnByTheOrientationFactor) {
  Engine engine;
  SceneObject* target = SceneObject::Create("target");
  target->transform()->SetPosition({10, 0, 0});
  auto* follower = SceneObject::Create("follower")->AddComponent<TargetFollower>();
  follower->_target = target->transform();
  // Standing still keeps the direction to the target fixed, so the expected turn is a single blend
  // of 0.2 / 30, about 0.0067, from no rotation toward +x.
  follower->_translationConfig._maxTranslationVelocity = 0.0f;
  engine.Step();
  const Quaternion expected = Lerp(Quat::identity, LookRotation(Vec3::right), 0.2f * kFrame);
  EXPECT_TRUE(ApproxEqual(follower->transform()->rotation(), expected));
}

// Covers a target that is assigned and then destroyed. The follower must notice that it is gone;
// otherwise it would use a dead transform or set off toward (5, 0, 5).
TEST(TargetFollower, DoesNothingWithoutATarget) {
  Engine engine;
  auto* follower = SceneObject::Create("follower")->AddComponent<TargetFollower>();
  SceneObject* target = SceneObject::Create("target");
  target->transform()->SetPosition({5, 0, 5});
  follower->_target = target->transform();
  Object::DestroyImmediate(target);
  engine.RunFrames(3);
  EXPECT_EQ(follower->transform()->position(), Vec3::zero);
}

// Equality is checked after every frame, so a tracker lagging one frame behind would fail while
// the hand is still moving.
TEST(PositionTracker, SeesTheFinalPlacementOfTheFrame) {
  Engine engine;
  SceneObject* tracker = SceneObject::Create("tracker");
  auto* tracking = tracker->AddComponent<PositionTracker>();
  // The tracked object is moved by updates that run after the tracker's own object was made.
  SceneObject* hand = SceneObject::Create("hand");
  tracking->_trackedTrans = hand->transform();
  auto* mover = hand->AddComponent<PositionInterpolator>();
  mover->_interpolationTime = 0.3f;
  mover->InterpolateTo({9, 3, 0});
  // The move takes 0.3 seconds, about 9 frames. The rest show that both objects stay at the end
  // point.
  for (int frame = 0; frame < 12; ++frame) {
    engine.Step();
    EXPECT_EQ(tracker->transform()->position(), hand->transform()->position()) << frame;
  }
  EXPECT_EQ(tracker->transform()->position(), Vector3(9, 3, 0));
}

TEST(PositionTracker, OffsetAlongTheTrackedAxesAndUntrackedAxesKeepTheirValue) {
  Engine engine;
  SceneObject* tracked = SceneObject::Create("tracked");
  tracked->transform()->SetPosition({10, 0, 0});
  tracked->transform()->SetRotation(Euler(0, 90, 0));  // forward +x, right -z
  SceneObject* tracker = SceneObject::Create("tracker");
  tracker->transform()->SetPosition({-1, -2, -3});
  auto* tracking = tracker->AddComponent<PositionTracker>();
  tracking->_trackedTrans = tracked->transform();
  tracking->offset = {1, 2, 3};
  tracking->_trackX = false;
  engine.Step();
  // right x 1 + up x 2 + forward x 3 = (3, 2, -1); x stays the tracker's own.
  ExpectVec(tracker->transform()->position(), {-1, 2, -1});
}

// Unlike PositionTracker, which keeps its own value on an untracked axis, this one sets that angle
// to zero. The tracked angles (20, 40, 10) plus the offset of 5 on y, without x, give (0, 45, 10).
TEST(RotationTracker, CopiesTrackedAnglesAndZeroesTheOthers) {
  Engine engine;
  SceneObject* tracked = SceneObject::Create("tracked");
  tracked->transform()->SetRotation(Euler(20, 40, 10));
  SceneObject* tracker = SceneObject::Create("tracker");
  tracker->transform()->SetRotation(Euler(30, 0, 0));
  auto* tracking = tracker->AddComponent<RotationTracker>();
  tracking->_trackedTrans = tracked->transform();
  tracking->_trackX = false;
  tracking->eulerOffset = {0, 5, 0};
  engine.Step();
  // x goes to 0, not back to the tracker's own 30.
  EXPECT_TRUE(ApproxEqual(tracker->transform()->rotation(), Euler(0, 45, 10)));
}

TEST(RotationTracker, SeesTheFinalPlacementOfTheFrame) {
  Engine engine;
  SceneObject* tracker = SceneObject::Create("tracker");
  auto* tracking = tracker->AddComponent<RotationTracker>();
  SceneObject* head = SceneObject::Create("head");
  tracking->_trackedTrans = head->transform();
  float yaw = 0.0f;
  // Four frames of 10 degrees make 40. A tracker that read the head before this update would end
  // at 30.
  head->AddComponent<Stepper>()->step = [&] {
    yaw += 10.0f;
    head->transform()->SetRotation(Euler(0, yaw, 0));
  };
  engine.RunFrames(4);
  EXPECT_TRUE(ApproxEqual(tracker->transform()->rotation(), Euler(0, 40, 0)));
}

// At normal speed both objects turn 30 degrees in 10 frames, the scaled one from its starting 10.
// With the time scale at zero the scaled one stays at 40 while the real-time one goes on to 60.
TEST(Rotate, SpinsAboutUpByGameOrRealTime) {
  Engine engine;
  SceneObject* scaled = SceneObject::Create("scaled");
  scaled->transform()->SetRotation(Euler(0, 10, 0));
  scaled->AddComponent<Rotate>()->speed = 90.0f;
  SceneObject* real = SceneObject::Create("real");
  auto* realSpin = real->AddComponent<Rotate>();
  realSpin->speed = 90.0f;
  realSpin->unscaled = true;
  engine.RunFrames(10);
  EXPECT_TRUE(ApproxEqual(scaled->transform()->rotation(), Euler(0, 40, 0)));
  EXPECT_TRUE(ApproxEqual(real->transform()->rotation(), Euler(0, 30, 0)));
  Time::SetTimeScale(0.0f);
  engine.RunFrames(10);
  EXPECT_TRUE(ApproxEqual(scaled->transform()->rotation(), Euler(0, 40, 0)));
  EXPECT_TRUE(ApproxEqual(real->transform()->rotation(), Euler(0, 60, 0)));
}

TEST(MoveToRoot, DetachesAtTheEndOfTheThirdFrameKeepingTheWorldPlacement) {
  Engine engine;
  SceneObject* parent = SceneObject::Create("parent");
  parent->transform()->SetPosition({4, 0, 0});
  parent->transform()->SetRotation(Euler(0, 90, 0));
  SceneObject* child = SceneObject::Create("effect", parent->transform());
  child->transform()->SetLocalPosition({0, 0, 2});
  // Taken while still attached: the parent's quarter turn points the local z offset along +x, so
  // the child is at (6, 0, 0). Detaching must leave it there.
  const Vector3 world = child->transform()->position();
  child->AddComponent<MoveToRoot>();
  engine.RunFrames(2);
  EXPECT_EQ(child->transform()->parent(), parent->transform());
  engine.Step();
  EXPECT_EQ(child->transform()->parent(), nullptr);
  ExpectVec(child->transform()->position(), world);
  EXPECT_TRUE(ApproxEqual(child->transform()->rotation(), Euler(0, 90, 0)));
}
