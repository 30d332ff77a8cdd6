/*
 * Checks the free vector functions against values worked out by hand: angles, lengths,
 * projections, interpolation, damping and text. The tests share no state, so they can run in any
 * order. Results that involve rounding are compared within a tolerance, while results that should
 * come out exact, such as a zero vector from a degenerate input, use plain equality. Several cases
 * sit just either side of a cutoff, so changing an epsilon in the math code shows up here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/VectorMath.h"

namespace engine {
namespace {

// The tolerance is absolute and applies to each component by itself. A mismatch in x does not stop
// the checks of y and z, so one failure shows the whole vector.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(VectorMathTest, UnsignedAngle) {
  struct Case {
    Vector3 from;
    Vector3 to;
    float expected;
  };
  // The parallel pair of lengths 5 and 0.5 must give 0, so the lengths have to cancel out. Vectors
  // too short for a direction also give 0 instead of a NaN.
  const Case cases[] = {
      {Vec3::right, Vec3::up, 90.0f},
      {Vec3::right, Vec3::left, 180.0f},
      {Vec3::right, {1.0f, 1.0f, 0.0f}, 45.0f},
      {{0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 0.5f}, 0.0f},
      {Vec3::zero, Vec3::up, 0.0f},
      // Product of the lengths 1e-16 and 9e-16: below 1e-15, so no angle.
      {{1e-8f, 0.0f, 0.0f}, {0.0f, 1e-8f, 0.0f}, 0.0f},
      {{3e-8f, 0.0f, 0.0f}, {0.0f, 3e-8f, 0.0f}, 0.0f},
      // 1.6e-15: just above the limit.
      {{4e-8f, 0.0f, 0.0f}, {0.0f, 4e-8f, 0.0f}, 90.0f},
      {{1e-3f, 0.0f, 0.0f}, {0.0f, 0.0f, 1e-3f}, 90.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Angle(c.from, c.to), c.expected, 1e-3f) << ToString(c.from) << " " << ToString(c.to);
  }
}

TEST(VectorMathTest, SignedAngleAboutAnAxis) {
  // Seen from above, x right and z forward: a turn to the right is positive about up.
  EXPECT_NEAR(SignedAngle(Vec3::forward, Vec3::right, Vec3::up), 90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(Vec3::forward, Vec3::left, Vec3::up), -90.0f, 1e-4f);
  // The cross product of forward and (1, 0, 1) points up, against the down axis, so the 45 degrees
  // turn negative.
  EXPECT_NEAR(SignedAngle(Vec3::forward, {1.0f, 0.0f, 1.0f}, Vec3::down), -45.0f, 1e-4f);
  // A zero cross product counts as positive.
  EXPECT_NEAR(SignedAngle(Vec3::forward, Vec3::back, Vec3::up), 180.0f, 1e-4f);
}

TEST(VectorMathTest, SignedAngle2D) {
  struct Case {
    Vector2 from;
    Vector2 to;
    float expected;
  };
  // Counterclockwise is positive with x right and y up. The opposite pair has a zero cross product
  // and takes the positive sign, +180.
  const Case cases[] = {
      {{1.0f, 0.0f}, {0.0f, 1.0f}, 90.0f},   {{0.0f, 1.0f}, {1.0f, 0.0f}, -90.0f},
      {{1.0f, 0.0f}, {-1.0f, 0.0f}, 180.0f}, {{1.0f, 0.0f}, {1.0f, -1.0f}, -45.0f},
      {{0.0f, 0.0f}, {1.0f, 0.0f}, 0.0f},    {{1e-8f, 0.0f}, {0.0f, 1e-8f}, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(SignedAngle(c.from, c.to), c.expected, 1e-4f);
    EXPECT_NEAR(Angle(c.from, c.to), std::fabs(c.expected), 1e-4f);
  }
}

TEST(VectorMathTest, SignedAngleOfPlanarFormsFollowsTheWalkingDirection) {
  // Link to the right of a creature walking forward: positive; to the left: negative.
  Vector3 walking = Vec3::forward;
  // To2D turns right into (1, 0) and forward into (0, 1), a counterclockwise quarter turn. The
  // offset must come first and the walking direction second; swapping them flips the sign.
  EXPECT_GT(SignedAngle(To2D(Vec3::right), To2D(walking)), 0.0f);
  EXPECT_LT(SignedAngle(To2D(Vec3::left), To2D(walking)), 0.0f);
}

TEST(VectorMathTest, NormalizeGivesZeroForTinyVectors) {
  ExpectNear(Normalize(Vector3(3.0f, 0.0f, 4.0f)), {0.6f, 0.0f, 0.8f});
  // The cutoff length lies between 5e-6 and 2e-5: this vector is still scaled to length 1, the
  // next one becomes exactly zero.
  ExpectNear(Normalize(Vector3(2e-5f, 0.0f, 0.0f)), Vec3::right);
  EXPECT_EQ(Normalize(Vector3(5e-6f, 0.0f, 0.0f)), Vec3::zero);
  EXPECT_EQ(Normalize(Vec3::zero), Vec3::zero);
  EXPECT_EQ(Normalize(Vector2(0.0f, 5e-6f)), Vec2::zero);
  EXPECT_NEAR(Normalize(Vector2(0.0f, -3.0f)).y, -1.0f, 1e-6f);
}

TEST(VectorMathTest, MagnitudeHelpers) {
  const Vector3 v(3.0f, 0.0f, 4.0f);
  // Length 5 is cut to 2, a factor of 0.4: 3 becomes 1.2 and 4 becomes 1.6. A vector already
  // within the limit comes back unchanged.
  ExpectNear(ClampMagnitude(v, 2.0f), {1.2f, 0.0f, 1.6f});
  EXPECT_EQ(ClampMagnitude(Vec3::right, 2.0f), Vec3::right);
  EXPECT_EQ(Magnitude(v), 5.0f);
  EXPECT_EQ(SqrMagnitude(v), 25.0f);
  EXPECT_EQ(Distance(Vector3(1.0f, 1.0f, 1.0f), Vector3(4.0f, 1.0f, 5.0f)), 5.0f);
}

TEST(VectorMathTest, Projections) {
  // The length of the target must not matter: dot 2 over squared length 4 gives 0.5, times (2, 0,
  // 0) is (1, 0, 0). A zero target projects to zero, and a zero plane normal leaves the vector as
  // it was.
  ExpectNear(Project({1.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}), {1.0f, 0.0f, 0.0f});
  EXPECT_EQ(Project({1.0f, 1.0f, 0.0f}, Vec3::zero), Vec3::zero);
  ExpectNear(ProjectOnPlane({1.0f, 1.0f, 0.0f}, {0.0f, 2.0f, 0.0f}), {1.0f, 0.0f, 0.0f});
  EXPECT_EQ(ProjectOnPlane({1.0f, 1.0f, 0.0f}, Vec3::zero), Vector3(1.0f, 1.0f, 0.0f));
  ExpectNear(Reflect({1.0f, -1.0f, 0.0f}, Vec3::up), {1.0f, 1.0f, 0.0f});
}

TEST(VectorMathTest, MoveTowardsStopsOnTarget) {
  // The distance is 5, so a step of 1 covers a fifth of it. A step of 10 must land exactly on the
  // target, and a zero distance must not cause a division by zero.
  ExpectNear(MoveTowards(Vec3::zero, {3.0f, 4.0f, 0.0f}, 1.0f), {0.6f, 0.8f, 0.0f});
  EXPECT_EQ(MoveTowards(Vec3::zero, {3.0f, 4.0f, 0.0f}, 10.0f), Vector3(3.0f, 4.0f, 0.0f));
  EXPECT_EQ(MoveTowards(Vec3::one, Vec3::one, 0.0f), Vec3::one);
}

TEST(VectorMathTest, LerpClampsUnlessUnclamped) {
  ExpectNear(Lerp(Vec3::zero, {10.0f, 0.0f, 0.0f}, 0.25f), {2.5f, 0.0f, 0.0f});
  ExpectNear(Lerp(Vec3::zero, {10.0f, 0.0f, 0.0f}, 2.0f), {10.0f, 0.0f, 0.0f});
  ExpectNear(LerpUnclamped(Vec3::zero, {10.0f, 0.0f, 0.0f}, 2.0f), {20.0f, 0.0f, 0.0f});
}

TEST(VectorMathTest, PlanarAnd2DForms) {
  EXPECT_EQ(Planar({1.0f, 2.0f, 3.0f}), Vector3(1.0f, 0.0f, 3.0f));
  EXPECT_EQ(To2D({1.0f, 2.0f, 3.0f}), Vector2(1.0f, 3.0f));
}

TEST(VectorMathTest, CrossFollowsTheEngineFrame) {
  EXPECT_EQ(Cross(Vec3::right, Vec3::up), Vec3::forward);
  EXPECT_EQ(Cross(Vec3::up, Vec3::forward), Vec3::right);
}

TEST(VectorMathTest, SmoothDampVectorMatchesScalarAlongAnAxis) {
  Vector3 velocity = Vec3::zero;
  Vector3 value = SmoothDamp(Vec3::zero, {10.0f, 0.0f, 0.0f}, velocity, 1.0f, kInfinity, 0.1f);
  ExpectNear(value, {0.172634f, 0.0f, 0.0f});
  ExpectNear(velocity, {3.275789f, 0.0f, 0.0f});

  Vector3 limited = Vec3::zero;
  // The speed limit of 5 over a smoothing time of 1 caps the distance taken into account at 5,
  // half of the 10 above, so the result is half of 0.172634.
  value = SmoothDamp(Vec3::zero, {0.0f, 0.0f, 100.0f}, limited, 1.0f, 5.0f, 0.1f);
  ExpectNear(value, {0.0f, 0.0f, 0.086317f});
}

TEST(VectorMathTest, SmoothDampVectorPausedAtTarget) {
  Vector3 velocity = Vec3::zero;
  // With a time step of zero, a velocity computed as distance over time would be 0 / 0; a NaN
  // would fail both equalities below.
  Vector3 value = SmoothDamp(Vec3::one, Vec3::one, velocity, 0.2f, kInfinity, 0.0f);
  EXPECT_EQ(value, Vec3::one);
  EXPECT_EQ(velocity, Vec3::zero);
}

TEST(VectorMathTest, ApproxEqualUsesTheEngineTolerance) {
  EXPECT_TRUE(ApproxEqual(Vec3::one, Vec3::one + Vector3(5e-6f, 0.0f, 0.0f)));
  EXPECT_FALSE(ApproxEqual(Vec3::one, Vec3::one + Vector3(2e-5f, 0.0f, 0.0f)));
}

TEST(VectorMathTest, TextForm) {
  EXPECT_EQ(ToString(Vector3(1.0f, 2.5f, -3.0f)), "(1.00, 2.50, -3.00)");
  // 0.125 is exact in binary, so two decimals are a true tie, which goes to the even digit: 0.12,
  // not 0.13.
  EXPECT_EQ(ToString(Vector2(0.125f, 4.0f)), "(0.12, 4.00)");
  EXPECT_EQ(ToString(Vector4(1.0f, 0.0f, 0.0f, 1.0f)), "(1.00, 0.00, 0.00, 1.00)");
}

}  // namespace
}  // namespace engine
