/*
 * Checks the scalar helpers: wrapping, angle differences, clamping, interpolation, rounding to
 * int, approximate comparison and smooth damping. Two-argument functions share one table through
 * function pointers, while the others have their own tests. SmoothDamp is the one helper here with
 * state: the caller keeps the velocity and passes it back in on each step.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/math/Math.h"

namespace engine {
namespace {

struct ScalarCase {
  const char* name;
  float (*function)(float, float);
  float a;
  float b;
  float expected;
};

// These wrappers have exactly the signature that ScalarCase::function needs, so the table does not
// depend on how the library declares the functions.
float RepeatOf(float a, float b) { return Repeat(a, b); }
float PingPongOf(float a, float b) { return PingPong(a, b); }
float DeltaAngleOf(float a, float b) { return DeltaAngle(a, b); }

TEST(MathScalarTest, WrapsAndAngleDifferences) {
  // PingPong repeats after twice the length: 5 with length 2 is 1 into the second rise. DeltaAngle
  // lies above -180 and up to 180 inclusive, so 190 becomes -170 and -180 becomes 180.
  const ScalarCase cases[] = {
      {"Repeat past the end", RepeatOf, 370.0f, 360.0f, 10.0f},
      {"Repeat negative", RepeatOf, -10.0f, 360.0f, 350.0f},
      {"Repeat fraction", RepeatOf, 3.5f, 1.0f, 0.5f},
      {"Repeat at length", RepeatOf, 360.0f, 360.0f, 0.0f},
      {"PingPong rising", PingPongOf, 1.5f, 2.0f, 1.5f},
      {"PingPong falling", PingPongOf, 2.5f, 2.0f, 1.5f},
      {"PingPong second rise", PingPongOf, 5.0f, 2.0f, 1.0f},
      {"PingPong negative", PingPongOf, -0.5f, 2.0f, 0.5f},
      {"DeltaAngle across zero", DeltaAngleOf, 10.0f, 350.0f, -20.0f},
      {"DeltaAngle across zero back", DeltaAngleOf, 350.0f, 10.0f, 20.0f},
      {"DeltaAngle half turn", DeltaAngleOf, 0.0f, 180.0f, 180.0f},
      {"DeltaAngle past half turn", DeltaAngleOf, 0.0f, 190.0f, -170.0f},
      {"DeltaAngle negative half turn", DeltaAngleOf, 0.0f, -180.0f, 180.0f},
      {"DeltaAngle many turns", DeltaAngleOf, 720.0f, 45.0f, 45.0f},
  };
  for (const ScalarCase& c : cases) {
    EXPECT_NEAR(c.function(c.a, c.b), c.expected, 1e-4f) << c.name;
  }
}

TEST(MathScalarTest, ClampTestsMinFirst) {
  EXPECT_EQ(Clamp(5.0f, 0.0f, 3.0f), 3.0f);
  EXPECT_EQ(Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
  EXPECT_EQ(Clamp(2.0f, 0.0f, 3.0f), 2.0f);
  // With crossed bounds the minimum wins, because 2 < 3 is tested before the maximum.
  EXPECT_EQ(Clamp(2.0f, 3.0f, 1.0f), 3.0f);
  EXPECT_EQ(Clamp(7, 0, 5), 5);
  EXPECT_EQ(Clamp01(1.5f), 1.0f);
  EXPECT_EQ(Clamp01(-0.5f), 0.0f);
}

TEST(MathScalarTest, LerpsAndInverse) {
  EXPECT_EQ(Lerp(0.0f, 10.0f, 0.25f), 2.5f);
  EXPECT_EQ(Lerp(0.0f, 10.0f, 1.5f), 10.0f);
  EXPECT_EQ(Lerp(0.0f, 10.0f, -1.0f), 0.0f);
  EXPECT_EQ(LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
  EXPECT_EQ(InverseLerp(0.0f, 10.0f, 5.0f), 0.5f);
  EXPECT_EQ(InverseLerp(0.0f, 10.0f, 20.0f), 1.0f);
  // Reversed bounds work too: (2.5 - 10) / (0 - 10) = 0.75. Equal bounds would divide by zero and
  // give 0 instead.
  EXPECT_EQ(InverseLerp(10.0f, 0.0f, 2.5f), 0.75f);
  EXPECT_EQ(InverseLerp(5.0f, 5.0f, 3.0f), 0.0f);
}

TEST(MathScalarTest, MovesTowardValuesAndAngles) {
  EXPECT_EQ(MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_EQ(MoveTowards(0.0f, 2.0f, 3.0f), 2.0f);
  EXPECT_EQ(MoveTowards(5.0f, 0.0f, 2.0f), 3.0f);
  EXPECT_NEAR(MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
  // Within reach the target itself is returned, 10 and not the equivalent 370. The interpolated
  // angles are not wrapped either: halfway from 350 to 10 is 360.
  EXPECT_EQ(MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
  EXPECT_NEAR(LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
  EXPECT_NEAR(LerpAngle(10.0f, 350.0f, 0.25f), 5.0f, 1e-4f);
  EXPECT_NEAR(LerpAngle(0.0f, 90.0f, 2.0f), 90.0f, 1e-4f);
}

TEST(MathScalarTest, SignTreatsZeroAsPositive) {
  EXPECT_EQ(Sign(0.0f), 1.0f);
  EXPECT_EQ(Sign(-0.0f), 1.0f);
  EXPECT_EQ(Sign(3.0f), 1.0f);
  EXPECT_EQ(Sign(-2.0f), -1.0f);
}

TEST(MathScalarTest, RoundingToInt) {
  struct Case {
    float value;
    int round;
    int floor;
    int ceil;
  };
  // Halves round to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. The last value
  // is the largest float with a fractional half; from 2^23 on floats are whole numbers.
  const Case cases[] = {
      {0.5f, 0, 0, 1},     {1.5f, 2, 1, 2},
      {2.5f, 2, 2, 3},     {-0.5f, 0, -1, 0},
      {-1.5f, -2, -2, -1}, {2.6f, 3, 2, 3},
      {-2.6f, -3, -3, -2}, {3.0f, 3, 3, 3},
      {-2.4f, -2, -3, -2}, {8388607.5f, 8388608, 8388607, 8388608},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundToInt(c.value), c.round) << c.value;
    EXPECT_EQ(FloorToInt(c.value), c.floor) << c.value;
    EXPECT_EQ(CeilToInt(c.value), c.ceil) << c.value;
  }
}

TEST(MathScalarTest, RoundingSaturatesOutOfRange) {
  // Converting an out-of-range float or NaN to int is undefined in C++, so these cases must be
  // caught before the cast.
  EXPECT_EQ(FloorToInt(1e20f), INT_MAX);
  EXPECT_EQ(CeilToInt(-1e20f), INT_MIN);
  EXPECT_EQ(RoundToInt(kInfinity), INT_MAX);
  EXPECT_EQ(RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathScalarTest, Approximately) {
  EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Approximately(1.0f, 1.00001f));
  // The tolerance grows with the operands: a gap of about 0.0005 passes at 1000, while 1e-5 fails
  // at 1.
  EXPECT_TRUE(Approximately(1000.0f, 1000.0005f));
  EXPECT_TRUE(Approximately(0.0f, 1e-45f));
  EXPECT_FALSE(Approximately(0.0f, 1e-30f));
}

TEST(MathScalarTest, SmoothDampStepMatchesTheFormula) {
  float velocity = 0.0f;
  float value = SmoothDamp(0.0f, 10.0f, velocity, 1.0f, kInfinity, 0.1f);
  // With omega = 2 / 1 and x = 0.2, the decay is 1 / (1 + x + 0.48x^2 + 0.235x^3) = 0.818947. The
  // value is 10 - 12 * 0.818947 = 0.172634 and the velocity 4 * 0.818947 = 3.275789.
  EXPECT_NEAR(value, 0.172634f, 1e-5f);
  EXPECT_NEAR(velocity, 3.275789f, 1e-5f);
}

TEST(MathScalarTest, SmoothDampSpeedLimit) {
  float velocity = 0.0f;
  float value = SmoothDamp(0.0f, 100.0f, velocity, 1.0f, 5.0f, 0.1f);
  // The limit caps the distance considered at 5 * 1 = 5 instead of 100. That is half the distance
  // of the unlimited step above, so both results are half as large.
  EXPECT_NEAR(value, 0.086317f, 1e-5f);
  EXPECT_NEAR(velocity, 1.637894f, 1e-5f);
}

TEST(MathScalarTest, SmoothDampConvergesWithoutOvershoot) {
  float value = 0.0f;
  float velocity = 0.0f;
  for (int frame = 0; frame < 300; ++frame) {
    // Velocity carries over between the calls; resetting it would restart the acceleration in each
    // frame. 300 frames cover 10 seconds.
    value = SmoothDamp(value, 10.0f, velocity, 0.3f, kInfinity, 1.0f / 30.0f);
    ASSERT_LE(value, 10.0f);
  }
  EXPECT_NEAR(value, 10.0f, 1e-4f);
}

TEST(MathScalarTest, SmoothDampAtRestOnPausedFrameKeepsVelocityFinite) {
  float velocity = 0.0f;
  // With a time step of 0, a velocity taken as distance over time would be 0 / 0, and the NaN
  // would spread through the caller's later frames.
  float value = SmoothDamp(5.0f, 5.0f, velocity, 0.3f, kInfinity, 0.0f);
  EXPECT_EQ(value, 5.0f);
  EXPECT_EQ(velocity, 0.0f);
}

}  // namespace
}  // namespace engine
