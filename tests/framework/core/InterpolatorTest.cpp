/*
 * Drives position, rotation and scale interpolators through a stepped engine and checks the value,
 * the progress, the finished event and the trace lines frame by frame. Each test creates an Engine
 * first, because scene objects and the clock depend on it, then starts an interpolation and
 * advances time with Step or RunFrames. Intermediate values are compared with a tolerance, while
 * most end positions are compared exactly, since a finished interpolation has to land on its
 * target and not merely near it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "framework/core/PositionInterpolator.h"
#include "framework/core/RotationInterpolator.h"
#include "framework/core/ScaleInterpolator.h"

using namespace engine;
using namespace Tolvan;

namespace {

void ExpectVec(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << ToString(actual);
  EXPECT_NEAR(actual.y, expected.y, tolerance) << ToString(actual);
  EXPECT_NEAR(actual.z, expected.z, tolerance) << ToString(actual);
}

// Length of one stepped frame in seconds. The expectations compute elapsed time from it, so it has
// to agree with the step the engine clock takes.
constexpr float kFrame = 1.0f / 30.0f;

// An object with a position interpolator that counts its finished events.
struct Mover {
  SceneObject* object;
  PositionInterpolator* interpolator;
  int finished = 0;

  // Needs a live Engine, since it creates a scene object straight away.
  explicit Mover(float duration) {
    object = SceneObject::Create("mover");
    interpolator = object->AddComponent<PositionInterpolator>();
    interpolator->_interpolationTime = duration;
    // The callback captures this, so a Mover has to stay at its address for as long as the event
    // can still be raised. The address of the counter serves as the listener key.
    interpolator->onInterpolationFinishedEvent.Add(&finished, [this] { ++finished; });
  }
  Vector3 position() const { return object->transform()->position(); }
};

}  // namespace

TEST(PositionInterpolator, MovesLinearlyOverSteppedFramesAndFinishesOnce) {
  Engine engine;
  Mover m(0.45f);  // 13.5 frames: done on the 14th
  m.interpolator->InterpolateTo({9, 0, 0});
  EXPECT_TRUE(m.interpolator->interpolating());
  EXPECT_EQ(m.interpolator->srcValue(), Vec3::zero);
  EXPECT_EQ(m.interpolator->targetValue(), Vector3(9, 0, 0));
  for (int frame = 1; frame <= 13; ++frame) {
    engine.Step();
    // Every frame adds 9 / 13.5, about 0.667, so frame 1 stands at 0.667 and frame 13 at 8.667.
    ExpectVec(m.position(), {9.0f * frame * kFrame / 0.45f, 0, 0});
    EXPECT_NEAR(m.interpolator->progress(), frame * kFrame / 0.45f, 1e-5f);
  }
  EXPECT_EQ(m.finished, 0);
  // The 14th frame brings the timer to about 0.467 s, past the 0.45 s duration. The exact
  // comparison below shows that the overshoot is cut off and the target itself is applied.
  engine.Step();
  EXPECT_EQ(m.position(), Vector3(9, 0, 0));
  EXPECT_FALSE(m.interpolator->interpolating());
  EXPECT_EQ(m.finished, 1);
  // Extra frames after the end catch an event that is raised again on each idle frame.
  engine.RunFrames(5);
  EXPECT_EQ(m.finished, 1);
}

TEST(PositionInterpolator, TheCurveShapesTheBlend) {
  Engine engine;
  Mover m(0.5f);
  m.interpolator->_curve = AnimationCurve({Keyframe(0, 0, 0, 0), Keyframe(1, 1, 0, 0)});  // ease in and out
  m.interpolator->InterpolateTo({10, 0, 0});
  for (int i = 0; i < 4; ++i) engine.Step();
  const float t = 4 * kFrame / 0.5f;
  const float eased = m.interpolator->_curve.Evaluate(t);
  // Four frames of a 0.5 s run give t of about 0.267, where an ease-in curve lies below the
  // straight line. Without this check a curve that happened to be linear would let the next
  // comparison pass with no easing at all.
  EXPECT_LT(eased, t);
  ExpectVec(m.position(), {10.0f * eased, 0, 0});
}

TEST(PositionInterpolator, LocalFormWorksInTheParentsSpace) {
  Engine engine;
  SceneObject* parent = SceneObject::Create("parent");
  parent->transform()->SetPosition({100, 0, 0});
  SceneObject* child = SceneObject::Create("child", parent->transform());
  auto* interpolator = child->AddComponent<PositionInterpolator>();
  interpolator->_interpolationTime = 0.1f;
  interpolator->InterpolateTo({0, 5, 0}, true);
  // The source is read in the parent's space: the child stands at x = 100 in the world but at zero
  // locally.
  EXPECT_EQ(interpolator->srcValue(), Vec3::zero);
  // 0.1 s is three frames; the fourth makes sure the end is reached whatever the rounding of the
  // timer.
  engine.RunFrames(4);
  EXPECT_EQ(child->transform()->localPosition(), Vector3(0, 5, 0));
  ExpectVec(child->transform()->position(), {100, 5, 0});
  // The one-argument form is the world form again.
  interpolator->InterpolateTo({0, 0, 0});
  // Had the local form stuck from the earlier call, the child would end at (100, 0, 0) in the
  // world instead of at the origin.
  engine.RunFrames(4);
  ExpectVec(child->transform()->position(), Vec3::zero);
}

TEST(Interpolator, ZeroOrNegativeDurationCompletesOnTheFirstFrame) {
  Engine engine;
  for (float duration : {0.0f, -1.0f}) {
    Mover m(duration);
    m.interpolator->InterpolateTo({1, 2, 3});
    // Progress already reads 1 before a frame has run, so dividing by a zero or negative duration
    // never shows through. The value and the event are looked at after one step.
    EXPECT_FLOAT_EQ(m.interpolator->progress(), 1.0f);
    engine.Step();
    EXPECT_EQ(m.position(), Vector3(1, 2, 3));
    EXPECT_EQ(m.finished, 1);
    EXPECT_FALSE(m.interpolator->interpolating());
  }
}

TEST(Interpolator, CancelLeavesTheValueAndRaisesNothing) {
  Engine engine;
  Mover m(0.5f);
  m.interpolator->InterpolateTo({10, 0, 0});
  engine.RunFrames(3);
  const Vector3 reached = m.position();
  m.interpolator->CancelInterpolation();
  EXPECT_FALSE(m.interpolator->interpolating());
  // Thirty frames are a full second, twice the duration, so a timer that kept running after the
  // cancel would have reached the target by now.
  engine.RunFrames(30);
  EXPECT_EQ(m.position(), reached);
  EXPECT_EQ(m.finished, 0);
}

TEST(Interpolator, CompleteJumpsToTheTargetAndOnAnIdleOneAppliesTheLastTargetAgain) {
  Engine engine;
  Mover m(0.5f);
  m.interpolator->InterpolateTo({10, 0, 0});
  engine.Step();
  m.interpolator->CompleteCurrentInterpolation();
  EXPECT_EQ(m.position(), Vector3(10, 0, 0));
  EXPECT_EQ(m.finished, 1);
  EXPECT_FALSE(m.interpolator->interpolating());

  // Moves the object away by hand while nothing is running, so that a return to x = 10 can only
  // come from the remembered target.
  m.object->transform()->SetPosition({-3, 0, 0});
  m.interpolator->CompleteCurrentInterpolation();
  EXPECT_EQ(m.position(), Vector3(10, 0, 0));
  // The second completion raises the event again, so a listener cannot count on one event per
  // InterpolateTo.
  EXPECT_EQ(m.finished, 2);
}

TEST(Interpolator, PauseHoldsTheTimerAndInterpolateToDoesNotUnpause) {
  Engine engine;
  Mover m(0.2f);
  m.interpolator->InterpolateTo({6, 0, 0});
  engine.Step();
  // One of six frames has passed, so the held value is about (1, 0, 0).
  const Vector3 held = m.position();
  m.interpolator->Pause(true);
  // Twenty frames are more than three times the 0.2 s duration. The interpolation still counts as
  // running while paused, so interpolating() alone does not tell whether the value is moving.
  engine.RunFrames(20);
  EXPECT_EQ(m.position(), held);
  EXPECT_TRUE(m.interpolator->interpolating());

  // A new interpolation starts paused, from where the value stands.
  m.interpolator->InterpolateTo({0, 6, 0});
  EXPECT_EQ(m.interpolator->srcValue(), held);
  engine.RunFrames(20);
  EXPECT_EQ(m.position(), held);
  EXPECT_EQ(m.finished, 0);

  m.interpolator->Pause(false);
  engine.RunFrames(6);
  EXPECT_EQ(m.position(), Vector3(0, 6, 0));
  // The single event belongs to the second interpolation; the one it replaced while paused raised
  // none.
  EXPECT_EQ(m.finished, 1);
}

TEST(Interpolator, ANewTargetWhileRunningRestartsFromTheCurrentValue) {
  Engine engine;
  Mover m(0.3f);
  m.interpolator->InterpolateTo({9, 0, 0});
  engine.RunFrames(3);
  // Three of nine frames put the value near (3, 0, 0), which becomes the new source. Blending from
  // the old source would make the object jump back.
  const Vector3 midway = m.position();
  m.interpolator->InterpolateTo({0, 0, 9});
  EXPECT_EQ(m.interpolator->srcValue(), midway);
  EXPECT_NEAR(m.interpolator->progress(), 0.0f, 1e-6f);
  engine.RunFrames(10);
  EXPECT_EQ(m.position(), Vector3(0, 0, 9));
  // Replacing a running interpolation raises no event for it, so two starts give one finish.
  EXPECT_EQ(m.finished, 1);
}

TEST(Interpolator, TraceLinesNameTheObjectAndTheTarget) {
  Engine engine;
  Mover m(0.1f);
  m.interpolator->_trace = true;
  // Capturing has to begin before InterpolateTo, which writes the start line at once.
  LogCapture log;
  m.interpolator->InterpolateTo({1, 0, 0});
  engine.RunFrames(4);
  // A cancel line is written although nothing was running before, so its presence in a trace does
  // not prove that an interpolation was cut short.
  EXPECT_TRUE(log.Contains("mover cancels interpolation to"));
  EXPECT_TRUE(log.Contains("mover hash: " + std::to_string(m.interpolator->GetInstanceID()) +
                           " starts interpolation to " + ToString(Vector3(1, 0, 0))));
  EXPECT_TRUE(log.Contains(" value: "));
  EXPECT_TRUE(log.Contains("mover completes interpolation to"));
  EXPECT_TRUE(log.Contains("[Interpolator::InterpolateTo] "));
}

TEST(RotationInterpolator, TurnsAboutUpToFaceADirection) {
  Engine engine;
  SceneObject* o = SceneObject::Create("turner");
  auto* turner = o->AddComponent<RotationInterpolator>();
  turner->_interpolationTime = 0.2f;
  int finished = 0;
  turner->onInterpolationFinishedEvent.Add(&finished, [&] { ++finished; });

  turner->InterpolateToDir({1, 0, 0});
  engine.Step();
  // After one of six frames the 90 degree turn has to be under way but not done. The wide bounds
  // leave room for any shape of the blend.
  const float partway = Angle(o->transform()->forward(), Vec3::forward);
  EXPECT_GT(partway, 1.0f);
  EXPECT_LT(partway, 89.0f);
  engine.RunFrames(6);
  ExpectVec(o->transform()->forward(), Vec3::right);
  EXPECT_EQ(finished, 1);

  // Left of the current facing is a negative turn; a look-at point works the same.
  o->transform()->SetPosition({5, 0, 5});
  // The offset to the point is (0, 3, 10), yet the result expected is level forward: the height
  // difference is dropped and the object does not pitch up.
  turner->InterpolateLookAt({5, 3, 15});
  engine.RunFrames(7);
  ExpectVec(o->transform()->forward(), Vec3::forward);
  EXPECT_EQ(finished, 2);
}

TEST(RotationInterpolator, AZeroDirectionLeavesARunningTurnAlone) {
  Engine engine;
  SceneObject* o = SceneObject::Create("turner");
  auto* turner = o->AddComponent<RotationInterpolator>();
  turner->_interpolationTime = 0.2f;
  turner->InterpolateToDir({-1, 0, 0});
  engine.Step();
  const Quaternion target = turner->targetValue();
  // The first direction is tiny as well as vertical, the second is exactly zero. Neither yields a
  // facing, so the call has to leave both the target and the running turn untouched.
  turner->InterpolateToDir({0, 0.0005f, 0});
  turner->InterpolateToDir(Vec3::zero);
  EXPECT_TRUE(turner->interpolating());
  EXPECT_TRUE(ApproxEqual(turner->targetValue(), target));
  engine.RunFrames(6);
  ExpectVec(o->transform()->forward(), Vec3::left);
}

TEST(RotationInterpolator, TraceAlsoWritesTheLerpLine) {
  Engine engine;
  auto* turner = SceneObject::Create("turner")->AddComponent<RotationInterpolator>();
  turner->_trace = true;
  LogCapture log;
  turner->InterpolateToDir({1, 0, 0});
  engine.Step();
  EXPECT_TRUE(log.Contains("[Lerping] value: "));
}

TEST(ScaleInterpolator, IgnoresTheCurveAndRunsLinearly) {
  Engine engine;
  SceneObject* o = SceneObject::Create("grower");
  auto* scaler = o->AddComponent<ScaleInterpolator>();
  scaler->_interpolationTime = 0.5f;
  scaler->_curve = AnimationCurve({Keyframe(0, 0, 0, 0), Keyframe(1, 1, 0, 0)});
  scaler->InterpolateTo({3, 3, 3});
  engine.RunFrames(5);
  // Five of fifteen frames give t = 1/3 and a scale of about 1.667. The easing curve set above
  // lies below the line at that point, so applying it would give a smaller scale and fail.
  const float t = 5 * kFrame / 0.5f;
  ExpectVec(o->transform()->localScale(), Vector3(1.0f + 2.0f * t));
  engine.RunFrames(11);
  EXPECT_EQ(o->transform()->localScale(), Vector3(3, 3, 3));
}

TEST(Interpolator, TimeScaleZeroFreezesIt) {
  Engine engine;
  Mover m(0.2f);
  m.interpolator->InterpolateTo({5, 0, 0});
  Time::SetTimeScale(0.0f);
  // At normal speed these frames would outlast the 0.2 s duration more than three times.
  engine.RunFrames(20);
  EXPECT_EQ(m.position(), Vec3::zero);
  // The time scale is static state and not part of the interpolator. The checks before this line
  // do not abort the test, so it is put back even when one of them fails.
  Time::SetTimeScale(1.0f);
  engine.RunFrames(7);
  EXPECT_EQ(m.position(), Vector3(5, 0, 0));
}
