/*
 * Checks how a path turns its points into samples and how an interpolator moves an object along
 * them. Points builds transforms, MakePath puts them on a SplinePath, and the path samples them
 * when its object is activated; from then on positions are read from those samples by a parameter
 * from 0 to 1. The interpolator reads the same path through GetPositionAt as frames are stepped,
 * so its tests can compare the object's position with the path's own answer. The Engine is created
 * first in each test because the scene objects and frames belong to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/CatmullRom.h"
#include "engine/math/Geometry.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "framework/core/SplineInterpolator.h"
#include "framework/core/SplinePath.h"

using namespace engine;
using Tolvan::SplineInterpolator;

namespace {

// Compares by component within a tolerance and prints the whole vector on failure, so that one
// wrong component still shows the other two.
void ExpectVec(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << ToString(actual);
  EXPECT_NEAR(actual.y, expected.y, tolerance) << ToString(actual);
  EXPECT_NEAR(actual.z, expected.z, tolerance) << ToString(actual);
}

// Makes one scene object per position and hands back references to their transforms. A path reads
// its points through these references, so a test can move or destroy a point after the list is
// made.
std::vector<Ref<Transform>> Points(const std::vector<Vector3>& positions) {
  std::vector<Ref<Transform>> out;
  for (const Vector3& p : positions) {
    Transform* t = SceneObject::Create("point")->transform();
    t->SetPosition(p);
    out.emplace_back(t);
  }
  return out;
}

// A path object whose points are set before its creation step, as scene data does.
SplinePath* MakePath(const std::vector<Ref<Transform>>& points, bool loop = false) {
  SceneObject* o = SceneObject::Create("path");
  // Inactive while the fields are filled in. Otherwise the component's creation step could run on
  // an empty point list, and the samples would not follow later changes to it without a Refresh.
  o->SetActive(false);
  auto* path = o->AddComponent<SplinePath>();
  path->_pathPoints = points;
  path->_loop = loop;
  o->SetActive(true);
  return path;
}

}  // namespace

TEST(SplinePath, OpenPathSampleCounts) {
  Engine engine;
  struct Case {
    int points;
    size_t samples;
  };
  // The first sample stands alone and every span between two points adds eleven more: 2 points
  // give 1 + 11 = 12, 4 points give 1 + 3 * 11 = 34. With fewer than two points there is no span
  // and so no sample at all.
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 12}, Case{3, 23}, Case{4, 34}}) {
    std::vector<Vector3> positions;
    // z alternates between 0 and 1, so the points zigzag and are not all on one line.
    for (int i = 0; i < c.points; ++i) positions.emplace_back(float(i), 0.0f, float(i % 2));
    SplinePath* path = MakePath(Points(positions));
    EXPECT_EQ(path->nodes().size(), c.samples) << c.points << " points";
  }
}

TEST(SplinePath, TwoPointsGiveTheEndsAndClampT) {
  Engine engine;
  SplinePath* path = MakePath(Points({{0, 0, 0}, {0, 0, 10}}));
  ASSERT_EQ(path->nodes().size(), 12u);
  EXPECT_NEAR(path->length(), 10.0f, 1e-4f);
  EXPECT_EQ(path->GetPositionAt(0), Vector3(0, 0, 0));
  EXPECT_EQ(path->GetPositionAt(1), Vector3(0, 0, 10));
  // A parameter outside 0 to 1 is held at the nearer end and does not run on past the path: -3
  // reads as 0 and 7 as 1.
  EXPECT_EQ(path->GetPositionAt(-3), Vector3(0, 0, 0));
  EXPECT_EQ(path->GetPositionAt(7), Vector3(0, 0, 10));
}

TEST(SplinePath, ParameterFollowsTheDistanceAlongThePolyline) {
  Engine engine;
  // The points are 2, 8 and 8 units apart. With even spacing a parameter counted by sample index
  // would give nearly the same answers as one measured by distance; here the two differ clearly.
  SplinePath* path = MakePath(Points({{0, 0, 0}, {2, 0, 0}, {2, 0, 8}, {10, 0, 8}}));
  const auto& nodes = path->nodes();
  ASSERT_EQ(nodes.size(), 34u);
  // The samples' parameters grow with the distance walked, from 0 to 1.
  float walked = 0.0f;
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (i > 0) walked += Distance(nodes[i - 1], nodes[i]);
    EXPECT_NEAR(path->nodeT()[i], walked / path->length(), 1e-5f) << i;
  }
  EXPECT_NEAR(walked, path->length(), 1e-4f);
  // Equal steps of t give equal distances along the polyline.
  const int steps = 50;
  auto along = [&](float t) {
    // The distance from the start along the polyline to the point at t.
    const Vector3 p = path->GetPositionAt(t);
    // The search keeps the segment nearest to p. The gap starts at infinity, so the first segment
    // is always taken as a candidate, and a tie at a shared node does no harm because both
    // segments give the same distance there.
    float best = 0.0f;
    float bestGap = kInfinity;
    float so = 0.0f;
    for (size_t i = 0; i + 1 < nodes.size(); ++i) {
      const Vector3 q = Geometry::ProjectPointOnSegment(nodes[i], nodes[i + 1], p);
      const float gap = Distance(q, p);
      if (gap < bestGap) {
        bestGap = gap;
        best = so + Distance(nodes[i], q);
      }
      // Added after the segment has been looked at, so that inside the loop this sum is the length
      // up to the segment's first node.
      so += Distance(nodes[i], nodes[i + 1]);
    }
    return best;
  };
  for (int k = 0; k <= steps; ++k) {
    const float t = float(k) / steps;
    // The tolerance is wider than for the samples themselves, since the distance is found back by
    // projection and summed over up to 33 segments.
    EXPECT_NEAR(along(t), t * path->length(), 1e-3f) << t;
  }
}

TEST(SplinePath, MissingPointsAreDroppedBeforeSampling) {
  Engine engine;
  auto points = Points({{0, 0, 0}, {5, 0, 0}, {5, 0, 5}});
  // Makes a reference whose target is gone, while the next line adds one that never had a target.
  // Of the four entries two are left, (0,0,0) and (5,0,5), which make a single span of 12 samples.
  Object::DestroyImmediate(points[1]->sceneObject());
  points.insert(points.begin(), Ref<Transform>());
  SplinePath* path = MakePath(points);
  // The path's own list is shortened, not just the samples taken from it.
  EXPECT_EQ(path->_pathPoints.size(), 2u);
  EXPECT_EQ(path->nodes().size(), 12u);
  EXPECT_EQ(path->GetPositionAt(1), Vector3(5, 0, 5));
}

TEST(SplinePath, SamplesStayFixedUntilRefresh) {
  Engine engine;
  auto points = Points({{0, 0, 0}, {0, 0, 4}});
  SplinePath* path = MakePath(points);
  points[1]->SetPosition({0, 0, 8});
  // The end point already stands at z = 8, but the path still answers with the 4 it sampled at
  // creation. Whoever moves a point has to call Refresh, which renews both the positions and the
  // length.
  EXPECT_EQ(path->GetPositionAt(1), Vector3(0, 0, 4));
  path->Refresh();
  EXPECT_EQ(path->GetPositionAt(1), Vector3(0, 0, 8));
  EXPECT_NEAR(path->length(), 8.0f, 1e-4f);
}

TEST(SplinePath, ClosedPathEndsWithAFinalSpanBackToTheStart) {
  Engine engine;
  SplinePath* path = MakePath(Points({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}), true);
  ASSERT_EQ(path->nodes().size(), 45u);  // four spans of eleven samples after the first
  EXPECT_EQ(path->nodes().back(), Vector3(0, 0, 0));
  EXPECT_EQ(path->GetPositionAt(1), Vector3(0, 0, 0));
  // The square's four sides measure 16 and three of them only 12, so a length above 14.4 shows
  // that the closing span is counted.
  EXPECT_GT(path->length(), 16.0f * 0.9f);
  // Halfway round the square is the corner opposite the start. The wide tolerance leaves room for
  // the curve's samples not falling exactly there.
  ExpectVec(path->GetPositionAt(0.5f), {4, 0, 4}, 0.5f);
}

TEST(SplinePath, DegeneratePathsGiveUsablePositions) {
  Engine engine;
  SplinePath* empty = MakePath({});
  EXPECT_EQ(empty->GetPositionAt(0.5f), Vec3::zero);
  EXPECT_EQ(empty->length(), 0.0f);

  SplinePath* single = MakePath(Points({{3, 1, 2}}));
  EXPECT_TRUE(single->nodes().empty());
  // One point gives no samples, yet the position is still that point and not the zero an empty
  // path answers.
  EXPECT_EQ(single->GetPositionAt(0.5f), Vector3(3, 1, 2));

  SplinePath* stacked = MakePath(Points({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}));
  // The total length is zero here, so a parameter worked out as distance divided by length would
  // be 0/0. The finite checks below catch a NaN from that.
  EXPECT_EQ(stacked->length(), 0.0f);
  for (float t : {0.0f, 0.5f, 1.0f}) {
    const Vector3 p = stacked->GetPositionAt(t);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_EQ(p, Vector3(1, 1, 1));
  }
}

TEST(SplineInterpolator, DrivesAnObjectAlongThePathAndFinishesAtItsEnd) {
  Engine engine;
  SplinePath* path = MakePath(Points({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}));
  SceneObject* rider = SceneObject::Create("camera");
  rider->transform()->SetPosition({50, 50, 50});
  auto* spline = rider->AddComponent<SplineInterpolator>();
  // Frames last 1/30 s: after 28 of them 0.933 s have passed, still short of 0.95, and after 29 it
  // is 0.967.
  spline->_interpolationTime = 0.95f;  // done on the 29th frame
  int finished = 0;
  // The counter's address serves as the key of the handler, and the lambda writes to the local by
  // reference, so the counter has to outlive the run.
  spline->onInterpolationFinishedEvent.Add(&finished, [&] { ++finished; });

  spline->InterpolateOnSpline(path);
  EXPECT_TRUE(spline->interpolating());
  // Nothing is written before the next frame's step.
  EXPECT_EQ(rider->transform()->position(), Vector3(50, 50, 50));
  for (int frame = 1; frame <= 28; ++frame) {
    engine.Step();
    // The expected parameter is elapsed time over duration: frame 1 gives 0.0333 / 0.95 = 0.035,
    // frame 28 gives 0.982.
    const float t = frame * (1.0f / 30.0f) / 0.95f;
    EXPECT_NEAR(spline->GetNormalizedPositionAtCurve(), t, 1e-5f);
    ExpectVec(rider->transform()->position(), path->GetPositionAt(t));
  }
  EXPECT_EQ(finished, 0);
  engine.Step();
  // The last step overshoots the duration by 0.017 s, but the object lands on the end point
  // itself, and the event is raised in that same step.
  EXPECT_EQ(rider->transform()->position(), Vector3(10, 0, 10));
  EXPECT_FALSE(spline->interpolating());
  EXPECT_EQ(finished, 1);
}

TEST(SplineInterpolator, BackOffsetFollowsTheObjectsForwardAndRotationIsUntouched) {
  Engine engine;
  SplinePath* path = MakePath(Points({{0, 0, 0}, {10, 0, 0}}));
  SceneObject* rider = SceneObject::Create("rider");
  const Quaternion facing = Euler(0, 90, 0);  // forward is +x
  rider->transform()->SetRotation(facing);
  auto* spline = rider->AddComponent<SplineInterpolator>();
  spline->backOffset = 2.0f;
  spline->InterpolateOnSpline(path);
  // Jumps to the end without stepping a frame. The end is (10,0,0) and the offset takes 2 units
  // off along the object's forward, +x, which leaves (8,0,0).
  spline->CompleteCurrentInterpolation();
  ExpectVec(rider->transform()->position(), {8, 0, 0});
  EXPECT_TRUE(ApproxEqual(rider->transform()->rotation(), facing));
}

TEST(SplineInterpolator, CancelStopsWhereItIsAndRaisesNothing) {
  Engine engine;
  SplinePath* path = MakePath(Points({{0, 0, 0}, {10, 0, 0}}));
  auto* spline = SceneObject::Create("rider")->AddComponent<SplineInterpolator>();
  int finished = 0;
  spline->onInterpolationFinishedEvent.Add(&finished, [&] { ++finished; });
  spline->InterpolateOnSpline(path);
  engine.RunFrames(3);
  const Vector3 at = spline->transform()->position();
  spline->CancelInterpolation();
  // Long enough for a run that was still going to show itself, either by moving the object or by
  // raising the event.
  engine.RunFrames(30);
  EXPECT_EQ(spline->transform()->position(), at);
  EXPECT_EQ(finished, 0);
}

TEST(SplineInterpolator, APathDestroyedMidRunIsNotFollowed) {
  Engine engine;
  SplinePath* path = MakePath(Points({{0, 0, 0}, {10, 0, 0}}));
  auto* spline = SceneObject::Create("rider")->AddComponent<SplineInterpolator>();
  int finished = 0;
  spline->onInterpolationFinishedEvent.Add(&finished, [&] { ++finished; });
  spline->InterpolateOnSpline(path);
  engine.RunFrames(2);
  const Vector3 at = spline->transform()->position();
  Object::DestroyImmediate(path->sceneObject());
  engine.RunFrames(30);
  EXPECT_EQ(spline->transform()->position(), at);
  // Unlike a cancelled run, one that loses its path still reports its end, once, so a listener
  // waiting for it is not left hanging. The object stays where the last followed frame put it.
  EXPECT_EQ(finished, 1);
}

TEST(SplineInterpolator, ClosedPathRunEnds) {
  Engine engine;
  SplinePath* path = MakePath(Points({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}), true);
  auto* spline = SceneObject::Create("rider")->AddComponent<SplineInterpolator>();
  int finished = 0;
  spline->onInterpolationFinishedEvent.Add(&finished, [&] { ++finished; });
  spline->InterpolateOnSpline(path);
  engine.RunFrames(20);
  // The path ends where it began, so the position alone could not tell a finished run from one
  // that never moved; the count can. No duration is set, so the default one has to fit into 20
  // frames, about 0.67 s.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(spline->transform()->position(), Vector3(0, 0, 0));
}

TEST(SplineInterpolator, ZeroDurationEndsOnTheFirstFrame) {
  Engine engine;
  SplinePath* path = MakePath(Points({{0, 0, 0}, {6, 0, 0}}));
  auto* spline = SceneObject::Create("rider")->AddComponent<SplineInterpolator>();
  spline->_interpolationTime = 0.0f;
  spline->InterpolateOnSpline(path);
  // With no duration the parameter reads 1 at once, where elapsed over duration would be 0/0. The
  // object itself is moved only by the step that follows.
  EXPECT_FLOAT_EQ(spline->GetNormalizedPositionAtCurve(), 1.0f);
  engine.Step();
  EXPECT_FALSE(spline->interpolating());
  EXPECT_EQ(spline->transform()->position(), Vector3(6, 0, 0));
}
