/*
 * Pins down the exact results of small maths helpers: vector projections, remapping, ranges,
 * curves, a quaternion conversion, hour tranches and the placement of objects in a grid. Most
 * tests call a static helper and compare it with hand-computed numbers, with the weight on ties,
 * rounding, reversed bounds and empty input. Only the grid tests need an Engine, because they move
 * real scene objects; helpers that report bad input are watched through a LogCapture.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/VectorMath.h"
#include "framework/core/ExtVector2.h"
#include "framework/core/ExtVector3.h"
#include "framework/core/ExtVector3Int.h"
#include "framework/core/FloatExtensions.h"
#include "framework/core/HAnimationCurve.h"
#include "framework/core/HDateTime.h"
#include "framework/core/HGeometry.h"
#include "framework/core/HQuaternion.h"
#include "framework/core/IntExtensions.h"
#include "framework/core/Range.h"

using namespace engine;
using namespace Tolvan;

TEST(ExtVector3, ProjectionsAndPlanarForms) {
  const Vector3 v(1.0f, 2.0f, 3.0f);
  EXPECT_EQ(ExtVector3::XY(v), Vector2(1, 2));
  EXPECT_EQ(ExtVector3::XZ(v), Vector2(1, 3));
  EXPECT_EQ(ExtVector3::YZ(v), Vector2(2, 3));
  EXPECT_EQ(ExtVector3::PlanarXY(v), Vector3(1, 2, 0));
  EXPECT_EQ(ExtVector3::PlanarXZ(v), Vector3(1, 0, 3));
  EXPECT_EQ(ExtVector3::PlanarYZ(v), Vector3(0, 2, 3));
  EXPECT_FLOAT_EQ(ExtVector3::Avg(v), 2.0f);
  // The sum of the absolute differences on the three axes, here 5.5.
  EXPECT_FLOAT_EQ(ExtVector3::ManhattanDistance(v, {-1.0f, 2.5f, 0.0f}), 2.0f + 0.5f + 3.0f);
}

// On a tie the z axis wins over the x axis: for (1, 0, 1) forward and right fit equally well, and
// forward is given. Code that turns diagonal input into a facing depends on this order.
TEST(ExtVector3, NearestPlanarDirectionPrefersTheEarlierOnATie) {
  struct Case {
    Vector3 v;
    Vector3 expected;
  };
  const Case cases[] = {
      {{1, 0, 1}, Vec3::forward},    // forward and right tie
      {{-1, 0, -1}, Vec3::back},     // back and left tie
      {{1, 0, -1}, Vec3::back},      // back and right tie
      {{-1, 0, 1}, Vec3::forward},   // forward and left tie
      {{3, 5, 0.5f}, Vec3::right},   // height does not matter for the nearest
      {{-2, 0, 0.1f}, Vec3::left},
      {{0.1f, 0, -4}, Vec3::back},
  };
  for (const Case& c : cases) EXPECT_EQ(ExtVector3::NearestPlanarDirection(c.v), c.expected) << ToString(c.v);
}

TEST(ExtVector3, ToVector3IntRoundsHalvesToEven) {
  // 0.5 goes down to 0 while 1.5 goes up to 2, so a round-half-up or round-half-away version would
  // differ here.
  EXPECT_EQ(ExtVector3::ToVector3Int({0.5f, 1.5f, -2.5f}), Vector3Int(0, 2, -2));
  // Rules out plain truncation, which would give 1 for 1.51 and 0 for -0.6.
  EXPECT_EQ(ExtVector3::ToVector3Int({0.49f, 1.51f, -0.6f}), Vector3Int(0, 2, -1));
  EXPECT_EQ(ExtVector3Int::ToVector3({3, -4, 5}), Vector3(3, -4, 5));
}

TEST(ExtVector2, ManhattanDistanceIsTheStraightLineLength) {
  // Differs from the ExtVector3 function of the same name, which adds up the axes and would give 7
  // here.
  EXPECT_FLOAT_EQ(ExtVector2::ManhattanDistance({0, 0}, {3, 4}), 5.0f);
  EXPECT_EQ(ExtVector2::XYZ({1, 2}, 3), Vector3(1, 2, 3));
  // Second point minus first with the height set to zero: (4 - 1, 0, 0 - 2).
  EXPECT_EQ(ExtVector2::planarDistanceVector({1, 5, 2}, {4, -3, 0}), Vector3(3, 0, -2));
}

TEST(Remap, FloatIsLinearAndUnclampedIntRoundsDown) {
  EXPECT_FLOAT_EQ(FloatExtensions::Remap(5, 0, 10, 0, 3), 1.5f);
  // 20 lies twice the source span from its minimum, so the result is twice the destination span;
  // callers that need a bounded value have to clamp it themselves.
  EXPECT_FLOAT_EQ(FloatExtensions::Remap(20, 0, 10, 0, 3), 6.0f);
  EXPECT_FLOAT_EQ(FloatExtensions::Remap(0.25f, 0, 1, 10, 20), 12.5f);
  // A reversed source range works without special treatment: (2 - 4) / (0 - 4) = 0.5.
  EXPECT_FLOAT_EQ(FloatExtensions::Remap(2, 4, 0, 0, 1), 0.5f);
  EXPECT_EQ(IntExtensions::Remap(5, 0, 10, 0, 3), 1);
  EXPECT_EQ(IntExtensions::Remap(10, 0, 10, 0, 3), 3);
  EXPECT_EQ(IntExtensions::Remap(-1, 0, 10, 0, 3), -1);  // -0.3 rounds down, not toward zero
  EXPECT_EQ(IntExtensions::Remap(7, 0, 10, 5, 0), 1);    // 5 + floor(-3.5)
}

TEST(Remap, EqualSourceBoundsLogAnErrorAndGiveTheDestinationMinimum) {
  LogCapture log;
  const float f = FloatExtensions::Remap(3, 2, 2, 7, 9);
  EXPECT_FLOAT_EQ(f, 7.0f);
  // Equal bounds would divide by zero; the result must not carry an infinity or NaN onwards.
  EXPECT_TRUE(std::isfinite(f));
  EXPECT_EQ(IntExtensions::Remap(3, 2, 2, 7, 9), 7);
  // One error from the float version and one from the int version.
  ASSERT_EQ(log.lines().size(), 2u);
  for (const LogLine& line : log.lines()) {
    EXPECT_EQ(line.level, LogLevel::Error);
    EXPECT_NE(line.text.find("origMin equals origMax"), std::string::npos) << line.text;
  }
}

TEST(Range, IsInsideIsHalfOpenAndRefusesAnEmptyRange) {
  const Range r{1.0f, 2.0f};
  EXPECT_TRUE(r.IsInside(1.0f));
  EXPECT_TRUE(r.IsInside(1.99f));
  EXPECT_FALSE(r.IsInside(2.0f));
  EXPECT_FALSE(r.IsInside(0.5f));
  LogCapture log;
  // Equal bounds are refused and logged as well, although the message speaks of a minimum greater
  // than the maximum.
  EXPECT_FALSE((Range{2.0f, 2.0f}).IsInside(2.0f));
  EXPECT_FALSE((Range{3.0f, 1.0f}).IsInside(2.0f));
  EXPECT_EQ(log.Count("Range min is greater than max"), 2);
}

TEST(HAnimationCurve, StraightCurves) {
  const AnimationCurve up = HAnimationCurve::Linear01();
  const AnimationCurve down = HAnimationCurve::Linear02();
  // The quarter point matters most: a curve with flat ends would also pass at 0, 0.5 and 1, but
  // not at 0.25.
  for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
    EXPECT_NEAR(up.Evaluate(t), t, 1e-6f);
    EXPECT_NEAR(down.Evaluate(t), 1.0f - t, 1e-6f);
  }
}

TEST(HQuaternion, GyroToSceneSwapsAndNegates) {
  // Maps (x, y, z, w) to (x, -z, y, w).
  const Quaternion q = HQuaternion::GyroToScene(FromXYZW(0.1f, 0.2f, 0.3f, 0.9f));
  EXPECT_FLOAT_EQ(q.x, 0.1f);
  EXPECT_FLOAT_EQ(q.y, -0.3f);
  EXPECT_FLOAT_EQ(q.z, 0.2f);
  EXPECT_FLOAT_EQ(q.w, 0.9f);
}

// The start hour is inside and the end hour is outside. When min is greater than max the tranche
// runs over midnight, so with 22 to 6 an hour passes if it is at least 22 or below 6: 3 is inside,
// 6 is not.
TEST(HDateTime, TranchesWrapPastMidnight) {
  struct Case {
    int hour, min, max;
    bool inside;
  };
  const Case cases[] = {
      {23, 22, 6, true}, {3, 22, 6, true},  {6, 22, 6, false}, {21, 22, 6, false}, {22, 22, 6, true},
      {0, 22, 6, true},  {10, 9, 17, true}, {17, 9, 17, false}, {8, 9, 17, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HDateTime::HourIsInTimeTranche(c.hour, c.min, c.max), c.inside) << c.hour << " in " << c.min << "-" << c.max;
}

// The result is the time left until midnight less whatever part of the tranche still lies ahead on
// the same day. For a tranche over midnight only the stretch from its start to midnight can be
// taken off in the evening.
TEST(HDateTime, SecondsOutsideTheTrancheUntilMidnight) {
  using namespace std::chrono;
  const local_days day = local_days{year{2024} / 3 / 5};
  auto at = [&](int h, int m) { return DateTime(day + hours{h} + minutes{m}); };
  // 10:00, tranche 12-14 still ahead: 14 h to midnight less its 2 h.
  EXPECT_EQ(HDateTime::GetSecondsInOutsideTimeTranche(at(10, 0), 12, 14), 12 * 3600);
  // 13:00 inside 12-14: 11 h to midnight less the hour left in it.
  EXPECT_EQ(HDateTime::GetSecondsInOutsideTimeTranche(at(13, 0), 12, 14), 10 * 3600);
  // 15:30 after 12-14: nothing to take off.
  EXPECT_EQ(HDateTime::GetSecondsInOutsideTimeTranche(at(15, 30), 12, 14), 8 * 3600 + 1800);
  // 20:00 with 22-6: the evening part (22-24) is ahead, the morning part (0-6) is behind.
  EXPECT_EQ(HDateTime::GetSecondsInOutsideTimeTranche(at(20, 0), 22, 6), 2 * 3600);
  // 23:15 inside the evening part up to midnight.
  EXPECT_EQ(HDateTime::GetSecondsInOutsideTimeTranche(at(23, 15), 22, 6), 0);
}

TEST(HGeometry, RadialDistributionFillsTheNearestCellsAtTheCentreHeight) {
  Engine engine;
  // A fixed seed makes the random offsets inside the cells repeat from run to run.
  Random::InitState(7);
  std::vector<Transform*> objs;
  for (int i = 0; i < 4; ++i) objs.push_back(SceneObject::Create("o" + std::to_string(i))->transform());
  const Vector3 centre(10.0f, 2.0f, -5.0f);
  HGeometry::radialDistribution(objs, centre, {4.0f, 4.0f}, 0.5f);
  // 4 objects make a 2 x 2 grid of 2 m cells; each object stays 0.25 m inside its own cell.
  std::vector<bool> cellUsed(4, false);
  for (Transform* t : objs) {
    const Vector3 p = t->position() - centre;
    EXPECT_FLOAT_EQ(t->position().y, centre.y);
    EXPECT_LE(std::abs(p.x), 1.75f);
    EXPECT_GE(std::abs(p.x), 0.25f);
    EXPECT_LE(std::abs(p.z), 1.75f);
    EXPECT_GE(std::abs(p.z), 0.25f);
    // The signs of x and z pick one of the four quadrants, which are the cells here: x adds 1 and
    // z adds 2, giving an index from 0 to 3.
    const int cell = (p.x > 0 ? 1 : 0) + (p.z > 0 ? 2 : 0);
    EXPECT_FALSE(cellUsed[static_cast<size_t>(cell)]) << "two objects in one cell";
    cellUsed[static_cast<size_t>(cell)] = true;
  }
  // An empty list has to be accepted without computing a grid for zero objects.
  HGeometry::radialDistribution({}, centre, {4.0f, 4.0f}, 0.5f);
}

TEST(HGeometry, RadialDistributionPutsTheFirstObjectInTheCentreCell) {
  Engine engine;
  std::vector<Transform*> objs;
  // Five objects do not fit into 2 x 2 cells, so the grid grows to 3 x 3 and has a middle cell.
  for (int i = 0; i < 5; ++i) objs.push_back(SceneObject::Create("o")->transform());
  HGeometry::radialDistribution(objs, Vec3::zero, {3.0f, 3.0f}, 0.0f);
  // 3 x 3 cells of 1 m: the first (nearest) is the middle one.
  EXPECT_LE(std::abs(objs[0]->position().x), 0.5f);
  EXPECT_LE(std::abs(objs[0]->position().z), 0.5f);
  for (size_t k = 1; k < objs.size(); ++k) {
    const Vector3 p = objs[k]->position();
    // Outside the middle cell at least one of the two axes is half a cell or more from the centre,
    // hence the larger of the two.
    EXPECT_GE(std::max(std::abs(p.x), std::abs(p.z)), 0.5f) << k;
  }
}
