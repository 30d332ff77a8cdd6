/*
 * Checks the geometric helpers for lines, planes and segments, the modulo whose result takes the
 * sign of the modulus, and the cubic solver. Most tests run a table of cases through one function
 * and compare within a tolerance. Directions and normals are often deliberately not unit length,
 * because the helpers have to compensate for it. Degenerate input such as a zero direction, a zero
 * modulus or a vanishing leading coefficient has a defined result, which is pinned as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/math/VectorMath.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << ToString(actual);
  EXPECT_NEAR(actual.y, expected.y, tolerance) << ToString(actual);
  EXPECT_NEAR(actual.z, expected.z, tolerance) << ToString(actual);
}

TEST(GeometryTest, LinePlaneIntersection) {
  struct Case {
    const char* name;
    Vector3 linePoint;
    Vector3 lineDirection;
    Vector3 planeNormal;
    Vector3 planePoint;
    Vector3 expected;
  };
  // The line is infinite both ways, so "pointing away" still hits, at a negative parameter. In
  // "slanted plane" the parameter is dot((2, 0, 0), (1, 1, 0)) / dot((1, 0, 0), (1, 1, 0)) = 2,
  // which gives (2, 0, 0).
  const Case cases[] = {
      {"straight down", {0, 5, 0}, {0, -1, 0}, Vec3::up, Vec3::zero, {0, 0, 0}},
      {"direction not unit", {0, 5, 0}, {0, -2, 0}, Vec3::up, Vec3::zero, {0, 0, 0}},
      {"pointing away", {0, 5, 0}, {0, 1, 0}, Vec3::up, Vec3::zero, {0, 0, 0}},
      {"oblique", {0, 1, 0}, {1, -1, 0}, Vec3::up, Vec3::zero, {1, 0, 0}},
      {"raised plane, long normal", {5, 0, 5}, {0, 1, 0}, {0, 3, 0}, {0, 2, 0}, {5, 2, 5}},
      {"slanted plane", {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 0}, {2, 0, 0}},
  };
  for (const Case& c : cases) {
    auto hit = Geometry::LinePlaneIntersection(c.linePoint, c.lineDirection, c.planeNormal, c.planePoint);
    ASSERT_TRUE(hit.has_value()) << c.name;
    ExpectNear(*hit, c.expected);
  }
}

TEST(GeometryTest, LineParallelToPlaneHasNoIntersection) {
  EXPECT_FALSE(Geometry::LinePlaneIntersection({0, 3, 0}, {1, 0, 0}, Vec3::up, Vec3::zero).has_value());
  // This line lies inside the plane and meets it everywhere, yet it counts as parallel and yields
  // no point.
  EXPECT_FALSE(Geometry::LinePlaneIntersection({0, 0, 0}, {1, 0, 1}, Vec3::up, Vec3::zero).has_value());
  // Callers that want a point read the zero vector.
  EXPECT_EQ(Geometry::LinePlaneIntersection({0, 3, 0}, {1, 0, 0}, Vec3::up, Vec3::zero).value_or(Vec3::zero),
            Vec3::zero);
}

TEST(GeometryTest, LinePlaneDistanceIsZeroUnlessExactlyParallel) {
  struct Case {
    const char* name;
    Vector3 linePoint;
    Vector3 lineDirection;
    Vector3 planeNormal;
    Vector3 planePoint;
    float expected;
  };
  // The sign tells the side of the plane: a line at y = -1 under a plane at y = 1 gives -2. A
  // normal of length 2 must not double the distance. In "almost parallel" the slope of 1e-6 is
  // enough to make the line cross, so the result is 0 although the given point is 100 above the
  // plane.
  const Case cases[] = {
      {"parallel above", {0, 3, 0}, {1, 0, 0}, Vec3::up, {0, 1, 0}, 2.0f},
      {"parallel below", {0, -1, 0}, {0, 0, 1}, Vec3::up, {0, 1, 0}, -2.0f},
      {"parallel, long normal", {7, 3, 7}, {1, 0, 1}, {0, 2, 0}, {0, 1, 0}, 2.0f},
      {"parallel in the plane", {4, 1, 0}, {1, 0, 0}, Vec3::up, {0, 1, 0}, 0.0f},
      {"crossing far away", {0, 100, 0}, {1, -1, 0}, Vec3::up, Vec3::zero, 0.0f},
      {"almost parallel", {0, 100, 0}, {1, 1e-6f, 0}, Vec3::up, Vec3::zero, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Geometry::LinePlaneDistance(c.linePoint, c.lineDirection, c.planeNormal, c.planePoint), c.expected,
                1e-5f)
        << c.name;
  }
}

TEST(GeometryTest, SignedDistancePlanePoint) {
  EXPECT_NEAR(Geometry::SignedDistancePlanePoint(Vec3::up, {0, 1, 0}, {5, 4, 5}), 3.0f, 1e-6f);
  // The flipped normal reverses the sign, and its length of 2 is divided out: -3, not -6.
  EXPECT_NEAR(Geometry::SignedDistancePlanePoint({0, -2, 0}, {0, 1, 0}, {5, 4, 5}), -3.0f, 1e-6f);
}

TEST(GeometryTest, PointsProjectedOnLinesAndSegments) {
  // The direction has length 2, so the dot product 6 is divided by the squared length 4. The
  // parameter 1.5 times (2, 0, 0) gives x = 3.
  ExpectNear(Geometry::ProjectPointOnLine(Vec3::zero, {2, 0, 0}, {3, 4, 0}), {3, 0, 0});
  ExpectNear(Geometry::ProjectPointOnLine(Vec3::zero, {2, 0, 0}, {-3, 4, 0}), {-3, 0, 0});
  ExpectNear(Geometry::ProjectPointOnLine({1, 1, 1}, {0, 0, 1}, {5, 5, 9}), {1, 1, 9});
  // A zero direction has no line to project on; the line point comes back instead of a division by
  // zero.
  EXPECT_EQ(Geometry::ProjectPointOnLine({1, 1, 1}, Vec3::zero, {5, 5, 9}), Vector3(1, 1, 1));

  struct Case {
    Vector3 point;
    Vector3 expected;
  };
  const Vector3 start(0, 0, 0);
  const Vector3 end(10, 0, 0);
  // Unlike the line version, the result is clamped to the segment: x = -5 ends at 0 and x = 15 at
  // 10.
  const Case cases[] = {
      {{5, 3, 0}, {5, 0, 0}},   {{-5, 3, 0}, {0, 0, 0}},       {{15, 1, 0}, {10, 0, 0}},
      {{10, 0, 0}, {10, 0, 0}}, {{2.5f, 0, -7}, {2.5f, 0, 0}},
  };
  for (const Case& c : cases) {
    ExpectNear(Geometry::ProjectPointOnSegment(start, end, c.point), c.expected);
  }
  // A segment whose ends coincide returns that point.
  EXPECT_EQ(Geometry::ProjectPointOnSegment({1, 2, 3}, {1, 2, 3}, {9, 9, 9}), Vector3(1, 2, 3));
}

TEST(GeometryTest, VectorProjectedOnPlane) {
  ExpectNear(Geometry::ProjectVectorOnPlane(Vec3::up, {1, 2, 3}), {1, 0, 3});
  // Along the normal (0, 0, 4) the part to remove is 12 / 16 * 4 = 3, so z becomes 0 whatever the
  // normal's length.
  ExpectNear(Geometry::ProjectVectorOnPlane({0, 0, 4}, {1, 2, 3}), {1, 2, 0});
}

TEST(GeometryTest, PointToLineDistanceAndVector) {
  // The vector runs from the point to the line, hence -3 and not +3.
  ExpectNear(Geometry::PointToLineVector(Vec3::zero, Vec3::forward, {3, 0, 4}), {-3, 0, 0});
  EXPECT_NEAR(Geometry::PointLineDistance(Vec3::zero, Vec3::forward, {3, 0, 4}), 3.0f, 1e-6f);
  EXPECT_NEAR(Geometry::PointLineDistance({0, 1, 0}, {1, 1, 0}, {0, 2, 0}), std::sqrt(0.5f), 1e-6f);
  EXPECT_EQ(Geometry::PointToLineVector(Vec3::zero, Vec3::right, {7, 0, 0}), Vec3::zero);
}

TEST(GeometryTest, PositiveModuloInt) {
  struct Case {
    int a;
    int m;
    int expected;
  };
  // A nonzero result has the sign of the modulus: 7 % -4 is 3 in C++, and adding -4 gives -1.
  // INT_MIN % -1 overflows when computed directly, so that case needs separate treatment, as does
  // the modulus 0; both give 0.
  const Case cases[] = {
      {-1, 4, 3},  {5, 4, 1},    {-4, 4, 0},      {0, 4, 0},        {-9, 4, 3},
      {7, -4, -1}, {-7, -4, -3}, {INT_MIN, 7, 5}, {INT_MIN, -1, 0}, {5, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Geometry::PositiveModulo(c.a, c.m), c.expected) << c.a << " mod " << c.m;
  }
}

TEST(GeometryTest, PositiveModuloFloat) {
  EXPECT_NEAR(Geometry::PositiveModulo(-1.0f, 4.0f), 3.0f, 1e-6f);
  EXPECT_NEAR(Geometry::PositiveModulo(5.5f, 4.0f), 1.5f, 1e-6f);
  EXPECT_NEAR(Geometry::PositiveModulo(-0.5f, 360.0f), 359.5f, 1e-4f);
  EXPECT_NEAR(Geometry::PositiveModulo(3.0f, -4.0f), -1.0f, 1e-6f);
  // A tiny negative value must not come back as the modulus itself.
  float tiny = Geometry::PositiveModulo(-1e-8f, 360.0f);
  EXPECT_GE(tiny, 0.0f);
  EXPECT_LT(tiny, 360.0f);
  EXPECT_EQ(Geometry::PositiveModulo(5.0f, 0.0f), 0.0f);
}

// Copies the first count entries and drops the unused slots, so that the size of the result is the
// number of roots.
std::vector<float> Roots(const Geometry::CubicRoots& roots) {
  return std::vector<float>(roots.values.begin(), roots.values.begin() + roots.count);
}

TEST(GeometryTest, CubicRoots) {
  struct Case {
    const char* name;
    float a, b, c, d;
    std::vector<float> expected;
  };
  // Roots come back ascending and without repeats: x^3 - 3x + 2 = (x - 1)^2 (x + 2) gives -2 and
  // 1, two entries rather than three. A zero leading coefficient lowers the degree to quadratic or
  // linear. The all-zero equation, which every x solves, reports no roots.
  const Case cases[] = {
      {"three real", 1, -6, 11, -6, {1, 2, 3}},
      {"three real, negative leading", -1, 6, -11, 6, {1, 2, 3}},
      {"three real, wide spread", 1, -90.5f, -955, 500, {-10, 0.5f, 100}},
      {"one real, pure cube", 1, 0, 0, -8, {2}},
      {"one real", 1, -1, 1, -1, {1}},
      {"one real, scaled", 2, -2, 2, -2, {1}},
      {"one real, irrational", 1, 0, 1, 1, {-0.6823278f}},
      {"double root", 1, 0, -3, 2, {-2, 1}},
      {"triple root", 1, -3, 3, -1, {1}},
      {"zero root", 1, -1, 0, 0, {0, 1}},
      {"quadratic", 0, 1, -5, 6, {2, 3}},
      {"quadratic, double root", 0, 1, -2, 1, {1}},
      {"quadratic, no real root", 0, 1, 0, 1, {}},
      {"quadratic without linear term", 0, 2, 0, -8, {-2, 2}},
      {"linear", 0, 0, 2, -4, {2}},
      {"constant", 0, 0, 0, 5, {}},
      {"all zero", 0, 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    Geometry::CubicRoots roots = Geometry::SolveCubic(c.a, c.b, c.c, c.d);
    std::vector<float> found = Roots(roots);
    ASSERT_EQ(found.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < found.size(); ++i) {
      // The tolerance is relative for large roots, so 100 may be off by 0.01, and absolute at 1e-4
      // for roots of size 1 or less.
      EXPECT_NEAR(found[i], c.expected[i], 1e-4f * std::max(1.0f, std::fabs(c.expected[i]))) << c.name;
    }
    // Unused slots hold NaN, so reading past count cannot pass for a real root.
    for (int i = roots.count; i < 3; ++i) EXPECT_TRUE(std::isnan(roots.values[i])) << c.name;
  }
}

TEST(GeometryTest, CubicRootsSatisfyTheEquation) {
  // Coefficients of the shape the aiming code builds: small leading term, large spread.
  const float a = 0.02f, b = -0.3f, c = 1.4f, d = -0.9f;
  Geometry::CubicRoots roots = Geometry::SolveCubic(a, b, c, d);
  ASSERT_GE(roots.count, 1);
  for (int i = 0; i < roots.count; ++i) {
    // Using double here keeps the check's own rounding out of the residual.
    double x = roots.values[i];
    EXPECT_NEAR(((a * x + b) * x + c) * x + d, 0.0, 1e-5) << x;
  }
}

TEST(GeometryTest, CubicWithNonFiniteCoefficientsHasNoRoots) {
  EXPECT_EQ(Geometry::SolveCubic(1, std::numeric_limits<float>::quiet_NaN(), 0, 0).count, 0);
  EXPECT_EQ(Geometry::SolveCubic(kInfinity, 1, 0, 0).count, 0);
}

}  // namespace
}  // namespace engine
