/*
 * Checks the Catmull-Rom path pipeline: control points are sampled into a dense polyline, the
 * polyline is measured, and positions are then looked up by fraction of travelled length. Sample,
 * Measure and PositionAt have to run in that order, and PositionAt needs the nodeT table measured
 * from the same samples. The tests cover open and closed paths, exact hits on the control points,
 * and inputs with no points or no length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/CatmullRom.h"
#include "engine/math/VectorMath.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << ToString(actual);
  EXPECT_NEAR(actual.y, expected.y, tolerance) << ToString(actual);
  EXPECT_NEAR(actual.z, expected.z, tolerance) << ToString(actual);
}

// Builds points along +x starting at the origin; a count of 0 gives an empty vector.
std::vector<Vector3> Line(int count, float spacing = 1.0f) {
  std::vector<Vector3> points;
  for (int i = 0; i < count; ++i) points.emplace_back(spacing * static_cast<float>(i), 0.0f, 0.0f);
  return points;
}

TEST(CatmullRomTest, PointOfASpan) {
  const Vector3 p0(0, 0, 0), p1(1, 0, 0), p2(2, 1, 0), p3(3, 1, 0);
  ExpectNear(CatmullRom::Point(p0, p1, p2, p3, 0.0f), p1);
  ExpectNear(CatmullRom::Point(p0, p1, p2, p3, 1.0f), p2);
  // At t = 0.5 the weights are (-1, 9, 9, -1) / 16, so x = (0 + 9 + 18 - 3) / 16 = 1.5 and y = (9
  // - 1) / 16 = 0.5.
  ExpectNear(CatmullRom::Point(p0, p1, p2, p3, 0.5f), {1.5f, 0.5f, 0.0f});
}

TEST(CatmullRomTest, SampleCounts) {
  struct Case {
    int points;
    int between;
    bool closed;
    std::size_t expected;
  };
  // An open path has (points - 1) * (between + 1) + 1 samples, a closed one points * (between + 1)
  // + 1, as it has one more span back to the start. Four closed points with 2 between give 4 * 3 +
  // 1 = 13. A negative between counts as 0, and fewer than two points give no samples.
  const Case cases[] = {
      {0, 10, false, 0},  {1, 10, false, 0}, {2, 10, false, 12}, {3, 10, false, 23},
      {5, 10, false, 45}, {3, 0, false, 3},  {3, -4, false, 3},  {1, 10, true, 0},
      {2, 10, true, 23},  {3, 10, true, 34}, {4, 2, true, 13},
  };
  for (const Case& c : cases) {
    std::vector<Vector3> points = Line(c.points);
    std::vector<Vector3> samples = CatmullRom::Sample(points, c.between, c.closed);
    EXPECT_EQ(samples.size(), c.expected) << c.points << " points, " << c.between << (c.closed ? " closed" : " open");
    // SampleCount has to agree with what Sample really produces, including the empty cases.
    EXPECT_EQ(CatmullRom::SampleCount(points.size(), c.between, c.closed), c.expected);
  }
}

TEST(CatmullRomTest, OpenPathPassesThroughEveryPointInOrder) {
  const std::vector<Vector3> points = {{0, 0, 0}, {2, 0, 1}, {4, 1, 0}, {5, 0, 3}};
  std::vector<Vector3> samples = CatmullRom::Sample(points, 10, false);
  ASSERT_EQ(samples.size(), 34u);
  // Ten samples between neighbours put control point i at index i * 11. The comparison is exact,
  // so a control point may not pick up rounding error from the spline formula.
  for (std::size_t i = 0; i < points.size(); ++i) EXPECT_EQ(samples[i * 11], points[i]) << i;
  // The first span's sample at 1/11 uses the first point as its own missing neighbour.
  ExpectNear(samples[1], CatmullRom::Point(points[0], points[0], points[1], points[2], 1.0f / 11.0f));
  // Index 32 is 10 steps into the last span, which starts at 22. Here the last point stands in for
  // the missing right neighbour.
  ExpectNear(samples[32], CatmullRom::Point(points[1], points[2], points[3], points[3], 10.0f / 11.0f));
}

TEST(CatmullRomTest, ClosedPathWrapsBackToTheStart) {
  const std::vector<Vector3> points = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
  std::vector<Vector3> samples = CatmullRom::Sample(points, 10, true);
  ASSERT_EQ(samples.size(), 45u);
  for (std::size_t i = 0; i < points.size(); ++i) EXPECT_EQ(samples[i * 11], points[i]) << i;
  // The closing sample repeats the first point, so the polyline is closed without special handling
  // by its reader. It is index 44, which the loop above does not reach.
  EXPECT_EQ(samples.back(), points.front());
  // The neighbours wrap: the first span's left neighbour is the last point.
  ExpectNear(samples[5], CatmullRom::Point(points[3], points[0], points[1], points[2], 5.0f / 11.0f));
  // The closing span starts at index 33 and runs from the last point to the first; its right
  // neighbour wraps on to the second point.
  ExpectNear(samples[38], CatmullRom::Point(points[2], points[3], points[0], points[1], 5.0f / 11.0f));
}

TEST(CatmullRomTest, ArcLengthOfAStraightLine) {
  const std::vector<Vector3> points = {{0, 0, 0}, {10, 0, 0}};
  std::vector<Vector3> samples = CatmullRom::Sample(points, 10, false);
  CatmullRom::ArcLength arc = CatmullRom::Measure(samples);
  ASSERT_EQ(arc.soFarLength.size(), samples.size());
  ASSERT_EQ(arc.nodeT.size(), samples.size());
  EXPECT_NEAR(arc.length, 10.0f, 1e-5f);
  EXPECT_EQ(arc.soFarLength.front(), 0.0f);
  EXPECT_EQ(arc.soFarLength.back(), arc.length);
  EXPECT_EQ(arc.nodeT.front(), 0.0f);
  // Exact equality matters here: nodeT has to end on 1 itself so that a lookup at 1 lands on the
  // last sample.
  EXPECT_EQ(arc.nodeT.back(), 1.0f);
  for (std::size_t i = 1; i < samples.size(); ++i) {
    EXPECT_NEAR(arc.soFarLength[i] - arc.soFarLength[i - 1], Distance(samples[i - 1], samples[i]), 1e-5f);
  }

  EXPECT_EQ(CatmullRom::PositionAt(samples, arc.nodeT, 0.0f), points.front());
  EXPECT_EQ(CatmullRom::PositionAt(samples, arc.nodeT, 1.0f), points.back());
  ExpectNear(CatmullRom::PositionAt(samples, arc.nodeT, 0.5f), {5, 0, 0});
  // By length, not by spline parameter: the ends of this span are sampled more densely.
  ExpectNear(CatmullRom::PositionAt(samples, arc.nodeT, 0.25f), {2.5f, 0, 0});
  ExpectNear(CatmullRom::PositionAt(samples, arc.nodeT, 0.9f), {9, 0, 0});
  // Fractions outside 0..1 are clamped to the ends of the path.
  EXPECT_EQ(CatmullRom::PositionAt(samples, arc.nodeT, -1.0f), points.front());
  EXPECT_EQ(CatmullRom::PositionAt(samples, arc.nodeT, 2.0f), points.back());
}

TEST(CatmullRomTest, ArcLengthOfEvenlySpacedLine) {
  std::vector<Vector3> samples = CatmullRom::Sample(Line(4), 10, false);
  CatmullRom::ArcLength arc = CatmullRom::Measure(samples);
  EXPECT_NEAR(arc.length, 3.0f, 1e-5f);
  ExpectNear(CatmullRom::PositionAt(samples, arc.nodeT, 0.5f), {1.5f, 0, 0});
  ExpectNear(CatmullRom::PositionAt(samples, arc.nodeT, 1.0f / 3.0f), {1, 0, 0});
}

TEST(CatmullRomTest, ClosedPathStartsAndEndsOnTheFirstPoint) {
  const std::vector<Vector3> points = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
  std::vector<Vector3> samples = CatmullRom::Sample(points, 10, true);
  CatmullRom::ArcLength arc = CatmullRom::Measure(samples);
  // The curve bulges beyond the square's sides: the middle of the first side has z = (-4 - 4) / 16
  // = -0.5. Its length therefore exceeds the perimeter of 16.
  EXPECT_GT(arc.length, 16.0f);
  EXPECT_EQ(CatmullRom::PositionAt(samples, arc.nodeT, 0.0f), points[0]);
  EXPECT_EQ(CatmullRom::PositionAt(samples, arc.nodeT, 1.0f), points[0]);
  // The square is symmetric, so halfway by length is the opposite corner.
  ExpectNear(CatmullRom::PositionAt(samples, arc.nodeT, 0.5f), points[2], 1e-4f);
}

TEST(CatmullRomTest, PathWithoutLengthOrSamples) {
  const std::vector<Vector3> same = {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}};
  std::vector<Vector3> samples = CatmullRom::Sample(same, 10, false);
  CatmullRom::ArcLength arc = CatmullRom::Measure(samples);
  EXPECT_EQ(arc.length, 0.0f);
  // A total length of 0 must not be divided by: nodeT is filled with zeros instead of NaN, and the
  // lookup still returns the shared point.
  for (float t : arc.nodeT) EXPECT_EQ(t, 0.0f);
  for (float u : {0.0f, 0.5f, 1.0f}) EXPECT_EQ(CatmullRom::PositionAt(samples, arc.nodeT, u), Vector3(1, 2, 3));

  EXPECT_EQ(CatmullRom::PositionAt({}, {}, 0.5f), Vec3::zero);
  CatmullRom::ArcLength none = CatmullRom::Measure({});
  EXPECT_EQ(none.length, 0.0f);
  EXPECT_TRUE(none.soFarLength.empty());
}

TEST(CatmullRomTest, RepeatedPointsInsideAPathStayFinite) {
  // The span between the two equal points still moves: x = 5 + 2.5t - 7.5t^2 + 5t^3 drifts to
  // about 5.23 at t = 0.25 and is back at 5 at t = 0.5.
  const std::vector<Vector3> points = {{0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {10, 0, 0}};
  std::vector<Vector3> samples = CatmullRom::Sample(points, 10, false);
  CatmullRom::ArcLength arc = CatmullRom::Measure(samples);
  // The step accumulates rounding, so u may not land exactly on 1. That does no harm, since only
  // finiteness is checked.
  for (float u = 0.0f; u <= 1.0f; u += 0.05f) {
    Vector3 p = CatmullRom::PositionAt(samples, arc.nodeT, u);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << u;
  }
}

}  // namespace
}  // namespace engine
