/*
 * Checks quaternion rotations in a left-handed frame with x right, y up and z forward:
 * construction from axis, Euler angles, look direction or vector pairs, then conversion back,
 * interpolation and the TRS matrix. Results are compared in two ways: by where a rotation takes a
 * vector, or by the dot product of two quaternions, which ignores their overall sign. Several
 * tests use AngleAxis as the reference for the other constructors, so its own test fixes the
 * turning direction for them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << ToString(actual) << " vs " << ToString(expected);
  EXPECT_NEAR(actual.y, expected.y, tolerance) << ToString(actual) << " vs " << ToString(expected);
  EXPECT_NEAR(actual.z, expected.z, tolerance) << ToString(actual) << " vs " << ToString(expected);
}

// Since q and -q are the same rotation, the absolute dot product is compared with 1. It is the
// cosine of half the angle between unit quaternions and very flat near 1, so rotations up to about
// 0.16 degrees apart still pass.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
  EXPECT_NEAR(std::fabs(Dot(actual, expected)), 1.0f, 1e-6f) << ToString(actual) << " vs " << ToString(expected);
}

TEST(RotationTest, AngleAxisTurnsClockwiseSeenFromTheAxisEnd) {
  struct Case {
    float degrees;
    Vector3 axis;
    Vector3 input;
    Vector3 expected;
  };
  // The axis need not be unit length, as the one of length 5 shows, and a zero axis gives no
  // rotation at all.
  const Case cases[] = {
      {90.0f, Vec3::up, Vec3::forward, Vec3::right},         {-90.0f, Vec3::up, Vec3::forward, Vec3::left},
      {90.0f, Vec3::right, Vec3::forward, Vec3::down},       {90.0f, Vec3::forward, Vec3::up, Vec3::left},
      {180.0f, {0.0f, 5.0f, 0.0f}, Vec3::right, Vec3::left}, {45.0f, Vec3::zero, Vec3::right, Vec3::right},
  };
  for (const Case& c : cases) {
    ExpectNear(AngleAxis(c.degrees, c.axis) * c.input, c.expected);
  }
}

TEST(RotationTest, EulerAppliesZThenXThenY) {
  struct Case {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
  };
  // Each case gives a different result under any other order.
  const Case cases[] = {
      {{90.0f, 90.0f, 0.0f}, Vec3::forward, Vec3::down},
      {{90.0f, 0.0f, 90.0f}, Vec3::right, Vec3::forward},
      {{0.0f, 90.0f, 90.0f}, Vec3::right, Vec3::up},
      {{0.0f, 90.0f, 0.0f}, Vec3::forward, Vec3::right},
      {{30.0f, 0.0f, 0.0f}, Vec3::forward, {0.0f, -0.5f, 0.8660254f}},
  };
  for (const Case& c : cases) {
    ExpectNear(Euler(c.euler) * c.input, c.expected);
  }
}

TEST(RotationTest, EulerIsTheProductOfAxisTurns) {
  const Vector3 angles[] = {{10.0f, 20.0f, 30.0f}, {-75.0f, 200.0f, 15.0f}, {120.0f, -40.0f, 300.0f}};
  for (const Vector3& e : angles) {
    // Products apply from right to left, so z stands last to act first.
    Quaternion expected = AngleAxis(e.y, Vec3::up) * AngleAxis(e.x, Vec3::right) * AngleAxis(e.z, Vec3::forward);
    ExpectSameRotation(Euler(e), expected);
    ExpectSameRotation(Euler(e.x, e.y, e.z), expected);
  }
}

TEST(RotationTest, EulerAnglesRoundTrip) {
  struct Case {
    Vector3 input;
    Vector3 expected;
  };
  // Angles come back in 0..360, so -30 reads 330 and 720.5 reads 0.5. With x = 90, y = 50 and z =
  // 20 only the difference 30 survives, and it is returned in y.
  const Case cases[] = {
      {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
      {{10.0f, 20.0f, 30.0f}, {10.0f, 20.0f, 30.0f}},
      {{-30.0f, 200.0f, 10.0f}, {330.0f, 200.0f, 10.0f}},
      {{80.0f, 350.0f, 270.0f}, {80.0f, 350.0f, 270.0f}},
      {{0.0f, -90.0f, 0.0f}, {0.0f, 270.0f, 0.0f}},
      {{-60.0f, 0.0f, 90.0f}, {300.0f, 0.0f, 90.0f}},
      {{0.0f, 0.0f, 720.5f}, {0.0f, 0.0f, 0.5f}},
      // Beyond 90 degrees of x the same rotation has x within +-90 and y, z turned half round.
      {{100.0f, 0.0f, 0.0f}, {80.0f, 180.0f, 180.0f}},
      // Gimbal lock: only y - z (x = 90) or y + z (x = -90) is defined, z comes back 0.
      {{90.0f, 30.0f, 0.0f}, {90.0f, 30.0f, 0.0f}},
      {{90.0f, 50.0f, 20.0f}, {90.0f, 30.0f, 0.0f}},
      {{-90.0f, 45.0f, 0.0f}, {270.0f, 45.0f, 0.0f}},
      {{-90.0f, 0.0f, 90.0f}, {270.0f, 90.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    Quaternion q = Euler(c.input);
    Vector3 angles = EulerAngles(q);
    // The tolerance is wider than the default because x comes close to 90 degrees, where a tiny
    // error in its sine is a much larger error in the angle.
    ExpectNear(angles, c.expected, 2e-3f);
    ExpectSameRotation(Euler(angles), q);
    // -q is the same rotation.
    ExpectNear(EulerAngles(-q), c.expected, 2e-3f);
  }
}

TEST(RotationTest, EulerAnglesGiveTheSameRotationAcrossTheRange) {
  // The values just off 90 and -90 probe the border of gimbal lock. Rotations are compared instead
  // of angles, since different angle triples can describe the same rotation.
  const float xs[] = {-90.0f, -89.9999f, -89.99f, -45.0f, 0.0f, 30.0f, 89.9f, 89.9999f, 90.0f, 135.0f, 270.0f};
  const float others[] = {-170.0f, -30.0f, 0.0f, 0.5f, 90.0f, 181.0f};
  for (float x : xs) {
    for (float y : others) {
      for (float z : others) {
        Quaternion q = Euler(x, y, z);
        Vector3 angles = EulerAngles(q);
        EXPECT_NEAR(std::fabs(Dot(Euler(angles), q)), 1.0f, 2e-6f) << x << " " << y << " " << z;
      }
    }
  }
}

TEST(RotationTest, EulerAnglesStayBelow360) {
  // Floats just below 360 are about 3e-5 apart, so wrapping -1.25e-5 by adding 360 would round to
  // 360 itself. The step 0.125 is exact in binary, so the loop also reaches both ends.
  for (float z = -1.0f; z <= 1.0f; z += 0.125f) {
    Vector3 angles = EulerAngles(Euler(0.0f, 0.0f, z * 1e-4f));
    EXPECT_GE(angles.z, 0.0f);
    EXPECT_LT(angles.z, 360.0f);
  }
}

TEST(RotationTest, LookRotationFacesForwardWithUpNearGivenUp) {
  struct Case {
    Vector3 forward;
    Vector3 up;
    Vector3 expectedUp;
  };
  // Forward is met exactly; up contributes only its part perpendicular to forward. For forward +z,
  // the up (0, 1, 5) is reduced to (0, 1, 0), and (1, 1, 0) is merely normalized.
  const Case cases[] = {
      {Vec3::forward, Vec3::up, Vec3::up},
      {Vec3::right, Vec3::up, Vec3::up},
      {Vec3::back, Vec3::up, Vec3::up},
      {{3.0f, 0.0f, 3.0f}, Vec3::up, Vec3::up},
      {{0.0f, -1.0f, 1.0f}, Vec3::up, {0.0f, 0.70710678f, 0.70710678f}},
      {Vec3::forward, {1.0f, 1.0f, 0.0f}, {0.70710678f, 0.70710678f, 0.0f}},
      {Vec3::forward, {0.0f, 1.0f, 5.0f}, Vec3::up},
      {Vec3::right, Vec3::down, Vec3::down},
  };
  for (const Case& c : cases) {
    Quaternion q = LookRotation(c.forward, c.up);
    ExpectNear(q * Vec3::forward, Normalize(c.forward));
    ExpectNear(q * Vec3::up, c.expectedUp);
    // A proper rotation: right = up x forward.
    ExpectNear(q * Vec3::right, Cross(q * Vec3::up, q * Vec3::forward));
  }
}

TEST(RotationTest, LookRotationMatchesTheEngineAngles) {
  // Facing +x is a quarter turn about y; pitching down is positive x.
  ExpectSameRotation(LookRotation(Vec3::right), AngleAxis(90.0f, Vec3::up));
  ExpectSameRotation(LookRotation(Vec3::left), AngleAxis(-90.0f, Vec3::up));
  ExpectSameRotation(LookRotation({1.0f, 0.0f, 1.0f}), Euler(0.0f, 45.0f, 0.0f));
  ExpectSameRotation(LookRotation({0.0f, -1.0f, 1.0f}), Euler(45.0f, 0.0f, 0.0f));
  ExpectSameRotation(LookRotation(Vec3::forward), Quat::identity);
  ExpectNear(EulerAngles(LookRotation(Vec3::right)), {0.0f, 90.0f, 0.0f}, 1e-3f);
}

TEST(RotationTest, LookRotationDegenerateInputs) {
  // A zero forward has no direction, so the identity comes back.
  ExpectSameRotation(LookRotation(Vec3::zero), Quat::identity);
  // Up parallel to forward: the shortest turn from +z.
  ExpectNear(LookRotation(Vec3::up) * Vec3::forward, Vec3::up);
  ExpectNear(LookRotation(Vec3::right, Vec3::zero) * Vec3::forward, Vec3::right);
}

TEST(RotationTest, FromToRotation) {
  ExpectSameRotation(FromToRotation(Vec3::forward, Vec3::right), AngleAxis(90.0f, Vec3::up));
  // Only directions count: lengths are divided out, and a zero vector gives the identity.
  ExpectSameRotation(FromToRotation(Vec3::up, {0.0f, 3.0f, 0.0f}), Quat::identity);
  ExpectSameRotation(FromToRotation(Vec3::zero, Vec3::up), Quat::identity);
  ExpectNear(FromToRotation({1.0f, 2.0f, 3.0f}, {-2.0f, 0.5f, 1.0f}) * Normalize(Vector3(1.0f, 2.0f, 3.0f)),
             Normalize(Vector3(-2.0f, 0.5f, 1.0f)));
}

TEST(RotationTest, FromToRotationOfOppositeVectorsIsAHalfTurn) {
  struct Case {
    Vector3 from;
    Vector3 to;
  };
  const Case cases[] = {
      {Vec3::forward, Vec3::back},
      {Vec3::up, Vec3::down},
      {Vec3::right, Vec3::left},
      {{1.0f, 2.0f, 3.0f}, {-1.0f, -2.0f, -3.0f}},
      {{0.0f, 0.0f, 2.0f}, {0.0f, 0.0f, -5.0f}},
  };
  for (const Case& c : cases) {
    Quaternion q = FromToRotation(c.from, c.to);
    // A half turn has w = cos(90 degrees) = 0, so the vector part alone has length 1. The cross
    // product of opposite vectors is zero, which means the axis has to be chosen separately.
    EXPECT_NEAR(Magnitude(Vector3(q.x, q.y, q.z)), 1.0f, 1e-5f);
    ExpectNear(q * Normalize(c.from), Normalize(c.to));
    EXPECT_NEAR(Angle(q, Quat::identity), 180.0f, 1e-3f);
  }
  // Turning forward into back keeps the up direction.
  ExpectNear(FromToRotation(Vec3::forward, Vec3::back) * Vec3::up, Vec3::up);
}

TEST(RotationTest, FromToRotationNearlyOpposite) {
  // About 0.001 radians short of a half turn, the cross product is tiny but still defines the
  // axis. Treating this pair as exactly opposite would miss the target by more than the tolerance.
  const Vector3 to = Normalize(Vector3(1e-3f, 0.0f, -1.0f));
  ExpectNear(FromToRotation(Vec3::forward, to) * Vec3::forward, to);
}

TEST(RotationTest, AngleBetweenRotations) {
  EXPECT_NEAR(Angle(Quat::identity, AngleAxis(90.0f, Vec3::up)), 90.0f, 1e-3f);
  EXPECT_NEAR(Angle(AngleAxis(-30.0f, Vec3::right), AngleAxis(30.0f, Vec3::right)), 60.0f, 1e-3f);
  Quaternion q = Euler(10.0f, 20.0f, 30.0f);
  // The sign is ignored here too; otherwise q and -q would seem a full turn apart.
  EXPECT_EQ(Angle(q, -q), 0.0f);
  // Rotations closer than about 0.16 degrees count as equal.
  EXPECT_EQ(Angle(Quat::identity, AngleAxis(0.1f, Vec3::up)), 0.0f);
}

TEST(RotationTest, RotateTowards) {
  Quaternion target = AngleAxis(90.0f, Vec3::up);
  ExpectSameRotation(RotateTowards(Quat::identity, target, 30.0f), AngleAxis(30.0f, Vec3::up));
  // A step larger than the remaining 90 degrees stops at the target. Equal rotations leave no
  // angle to divide the step by, so they need the target returned directly.
  ExpectSameRotation(RotateTowards(Quat::identity, target, 120.0f), target);
  ExpectSameRotation(RotateTowards(target, target, 5.0f), target);
}

TEST(RotationTest, SlerpAndLerpTakeTheShorterArc) {
  Quaternion target = AngleAxis(90.0f, Vec3::up);
  ExpectSameRotation(Slerp(Quat::identity, target, 0.5f), AngleAxis(45.0f, Vec3::up));
  ExpectSameRotation(Slerp(Quat::identity, target, 0.25f), AngleAxis(22.5f, Vec3::up));
  ExpectSameRotation(Slerp(Quat::identity, target, 2.0f), target);
  ExpectSameRotation(SlerpUnclamped(Quat::identity, target, 2.0f), AngleAxis(180.0f, Vec3::up));
  // Negating the target makes the dot product negative. Without flipping one side, the path would
  // go the long way round.
  ExpectSameRotation(Slerp(Quat::identity, -target, 0.5f), AngleAxis(45.0f, Vec3::up));
  ExpectSameRotation(Lerp(Quat::identity, target, 0.5f), AngleAxis(45.0f, Vec3::up));
  ExpectSameRotation(Lerp(Quat::identity, -target, 0.5f), AngleAxis(45.0f, Vec3::up));
  ExpectSameRotation(Lerp(Quat::identity, target, 1.5f), target);
  // Lerp has to renormalize, as a straight blend of unit quaternions is shorter than 1. Only the
  // length is checked at 0.3, because away from the middle Lerp and Slerp give different angles.
  EXPECT_NEAR(glm::length(Lerp(Quat::identity, target, 0.3f)), 1.0f, 1e-6f);
  // For nearly equal rotations the sine that Slerp divides by approaches zero, so this guards
  // against a blown-up result.
  ExpectSameRotation(Slerp(target, AngleAxis(90.01f, Vec3::up), 0.5f), AngleAxis(90.005f, Vec3::up));
}

TEST(RotationTest, NormalizeAndInverse) {
  ExpectSameRotation(Normalize(FromXYZW(0.0f, 2.0f, 0.0f, 2.0f)), AngleAxis(90.0f, Vec3::up));
  // All-zero components cannot be scaled to unit length; the identity stands in for them.
  ExpectSameRotation(Normalize(FromXYZW(0.0f, 0.0f, 0.0f, 0.0f)), Quat::identity);
  Quaternion q = Euler(10.0f, 20.0f, 30.0f);
  ExpectSameRotation(q * Inverse(q), Quat::identity);
}

TEST(RotationTest, ComponentOrderAndTextForm) {
  // The components are passed with w last, and the text form prints them in the same order.
  Quaternion q = FromXYZW(1.0f, 2.0f, 3.0f, 4.0f);
  EXPECT_EQ(q.x, 1.0f);
  EXPECT_EQ(q.w, 4.0f);
  EXPECT_EQ(ToString(Quat::identity), "(0.00000, 0.00000, 0.00000, 1.00000)");
  // Default-constructed values are defined: the identity for a quaternion and zero for a vector.
  EXPECT_EQ(Quaternion(), Quat::identity);
  EXPECT_EQ(Vector3(), Vec3::zero);
}

TEST(RotationTest, ApproxEqualTreatsOppositeSignsAsEqual) {
  Quaternion q = Euler(10.0f, 20.0f, 30.0f);
  EXPECT_TRUE(ApproxEqual(q, -q));
  // One degree of difference in y is already enough to count as different.
  EXPECT_FALSE(ApproxEqual(q, Euler(10.0f, 21.0f, 30.0f)));
}

TEST(RotationTest, TRSScalesRotatesThenTranslates) {
  Matrix4x4 m = TRS({1.0f, 2.0f, 3.0f}, AngleAxis(90.0f, Vec3::up), {2.0f, 2.0f, 2.0f});
  Vector4 p = m * Vector4(0.0f, 0.0f, 1.0f, 1.0f);
  // Scaling makes (0, 0, 1) into (0, 0, 2), the quarter turn makes it (2, 0, 0), and the
  // translation adds (1, 2, 3) for (3, 2, 3). The input's w of 1 is what lets the translation
  // apply.
  ExpectNear(Vector3(p), {3.0f, 2.0f, 3.0f});
  EXPECT_EQ(p.w, 1.0f);
}

}  // namespace
}  // namespace engine
