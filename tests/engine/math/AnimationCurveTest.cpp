/*
 * Checks how curves built from keys turn a time into a value: between keys, outside the key range
 * and with degenerate key sets. Most tests build a curve through a factory or a key list and hand
 * it to ExpectCurve, which evaluates it at listed times. The expected numbers are worked out from
 * cubic Hermite interpolation, so they pin the formula as well as the end points.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Math.h"

namespace engine {
namespace {

struct Sample {
  float time;
  float expected;
};

void ExpectCurve(const AnimationCurve& curve, std::initializer_list<Sample> samples, const char* name) {
  for (const Sample& s : samples) {
    EXPECT_NEAR(curve.Evaluate(s.time), s.expected, 1e-5f) << name << " at " << s.time;
  }
}

TEST(AnimationCurveTest, Linear) {
  ExpectCurve(AnimationCurve::Linear(0, 0, 1, 1), {{0, 0}, {0.25f, 0.25f}, {0.5f, 0.5f}, {0.8f, 0.8f}, {1, 1}},
              "0 to 1");
  ExpectCurve(AnimationCurve::Linear(0, 1, 1, 0), {{0, 1}, {0.25f, 0.75f}, {1, 0}}, "1 to 0");
  // The slope is per unit of time: the segment's length scales it.
  ExpectCurve(AnimationCurve::Linear(2, 10, 4, 20), {{2, 10}, {2.5f, 12.5f}, {3, 15}, {4, 20}}, "2..4");
}

TEST(AnimationCurveTest, ClampedOutsideTheKeys) {
  AnimationCurve curve = AnimationCurve::Linear(2, 10, 4, 20);
  ExpectCurve(curve, {{-100, 10}, {1.999f, 10}, {4.001f, 20}, {1000, 20}}, "clamp");
}

// With zero slope at both ends the segment is 3t^2 - 2t^3, so t = 0.25 gives 0.1875 - 0.03125 =
// 0.15625. In the second curve time 0.5 of 2 is also t = 0.25, and the value is ten times that,
// 1.5625.
TEST(AnimationCurveTest, EaseInOutHasFlatEnds) {
  ExpectCurve(AnimationCurve::EaseInOut(0, 0, 1, 1),
              {{0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}, {1, 1}}, "ease 0..1");
  ExpectCurve(AnimationCurve::EaseInOut(0, 0, 2, 10), {{0.5f, 1.5625f}, {1, 5}, {2, 10}}, "ease 0..2");
}

TEST(AnimationCurveTest, TangentsAreScaledBySegmentLength) {
  AnimationCurve curve({Keyframe(0, 0, 0, 1), Keyframe(2, 0, -1, 0)});
  // Hermite with m0 = 1 * 2 and m1 = -1 * 2 at the middle: 0.125 * 2 + 0.125 * 2.
  EXPECT_NEAR(curve.Evaluate(1), 0.5f, 1e-6f);
}

TEST(AnimationCurveTest, ThreeKeys) {
  // Keys given without tangents have flat ones. Time 1.75 is t = 0.75 on the falling segment: 1 -
  // 0.84375 = 0.15625.
  AnimationCurve curve({Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 0)});
  ExpectCurve(curve, {{0.5f, 0.5f}, {1, 1}, {1.5f, 0.5f}, {1.75f, 0.15625f}}, "hill");
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheLeftValue) {
  // An infinite tangent on either side of a segment turns it into a step. The jump happens exactly
  // at the right key, so 0.999 still reads 0.
  AnimationCurve outStep({Keyframe(0, 0, 0, kInfinity), Keyframe(1, 1, 0, 0)});
  ExpectCurve(outStep, {{0, 0}, {0.5f, 0}, {0.999f, 0}, {1, 1}}, "out step");
  AnimationCurve inStep({Keyframe(0, 3, 0, 0), Keyframe(1, 1, -kInfinity, 0)});
  ExpectCurve(inStep, {{0.5f, 3}, {1, 1}}, "in step");
}

TEST(AnimationCurveTest, OneKeyAndEmpty) {
  AnimationCurve one({Keyframe(3, 7)});
  ExpectCurve(one, {{-10, 7}, {3, 7}, {50, 7}}, "one key");
  AnimationCurve empty;
  ExpectCurve(empty, {{-1, 0}, {0, 0}, {1, 0}}, "empty");
}

TEST(AnimationCurveTest, ConstantAndEqualTimes) {
  ExpectCurve(AnimationCurve::Constant(0, 1, 5), {{-1, 5}, {0.3f, 5}, {2, 5}}, "constant");
  // Both keys would sit at time 1; only the first is kept, hence the value 4 and not 9.
  AnimationCurve single = AnimationCurve::Linear(1, 4, 1, 9);
  EXPECT_EQ(single.length(), 1);
  EXPECT_EQ(single.Evaluate(1), 4.0f);
}

TEST(AnimationCurveTest, WrapModes) {
  AnimationCurve loop = AnimationCurve::Linear(0, 0, 1, 1);
  loop.preWrapMode = WrapMode::Loop;
  loop.postWrapMode = WrapMode::Loop;
  ExpectCurve(loop, {{1.25f, 0.25f}, {3.5f, 0.5f}, {-0.25f, 0.75f}}, "loop");

  AnimationCurve pingPong = AnimationCurve::Linear(0, 0, 1, 1);
  pingPong.preWrapMode = WrapMode::PingPong;
  pingPong.postWrapMode = WrapMode::PingPong;
  ExpectCurve(pingPong, {{1.25f, 0.75f}, {2.25f, 0.25f}, {-0.25f, 0.25f}}, "ping-pong");

  AnimationCurve mixed = AnimationCurve::Linear(1, 0, 3, 2);
  mixed.postWrapMode = WrapMode::Loop;
  // Wrapping is relative to the first key, not to time 0: 3.5 is 2.5 past the start, modulo the
  // length 2 leaves 0.5, so the curve is read at time 1.5.
  ExpectCurve(mixed, {{0, 0}, {3.5f, 0.5f}, {5.5f, 0.5f}}, "clamp before, loop after");
}

TEST(AnimationCurveTest, KeysStaySorted) {
  AnimationCurve curve({Keyframe(2, 20), Keyframe(0, 0)});
  ASSERT_EQ(curve.length(), 2);
  EXPECT_EQ(curve.keys[0].time, 0.0f);
  // AddKey returns the index at which the key landed. A time that is already taken gives -1 and
  // leaves the old key alone, so the value at index 1 stays 10.
  EXPECT_EQ(curve.AddKey(1, 10), 1);
  EXPECT_EQ(curve.AddKey(3, 30), 3);
  EXPECT_EQ(curve.AddKey(1, 99), -1);
  EXPECT_EQ(curve.length(), 4);
  EXPECT_EQ(curve.keys[1].value, 10.0f);

  // Writing to keys directly bypasses the ordering done by the constructor and AddKey, so SortKeys
  // has to run before the next Evaluate.
  curve.keys.push_back(Keyframe(-1, -10));
  curve.SortKeys();
  EXPECT_EQ(curve.keys.front().time, -1.0f);
  EXPECT_EQ(curve.Evaluate(-1), -10.0f);
}

}  // namespace
}  // namespace engine
