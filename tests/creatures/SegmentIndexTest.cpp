/*
 * Compares two ways of finding the nearest way segment, the indexed query and the plain scan, on
 * random graphs that keep changing. Each seed builds one graph, then alternates between a batch of
 * queries and a few random mutations. The scan serves as the reference, so no expected values are
 * written down. All random choices come from the one generator seeded by the test parameter, which
 * makes a failing seed repeatable as long as the order of the draws is kept.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/creatures/GraphBuilder.h"
#include "engine/math/VectorMath.h"

namespace graphtest {
namespace {

// Compares memory and not values: 0.0 and -0.0 count as different here, although a float
// comparison calls them equal.
bool SameBits(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; }

bool SameSegment(const std::optional<WaySegment>& a, const std::optional<WaySegment>& b) {
  // Two empty results agree, one empty result is a mismatch. After this line both hold a segment
  // and may be dereferenced.
  if (!a || !b) return !a && !b;
  // The ends are compared in order, so the same two way points the other way round count as
  // another segment.
  return a->wp1 == b->wp1 && a->wp2 == b->wp2;
}

// Random graphs on a coarse lattice, so that equal distances (ties) are common: some way points
// hang from traps that move and turn, and way points are switched off and on between queries in
// every way a level does it, or destroyed. Every indexed query must give what the scan gives, bit for bit.
class SegmentIndexTest : public GraphTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  // Steps of one half: a range of 16 gives 33 values from -8 to 8, a range of 2 gives -1, -0.5, 0,
  // 0.5 and 1.
  float Lattice(int range) { return float(std::uniform_int_distribution<int>(-range, range)(rng)) * 0.5f; }
  // The braces fix the order of the three draws as x, y, z, which a call with parentheses would
  // not do.
  Vector3 LatticePoint() { return {Lattice(16), Lattice(2), Lattice(16)}; }

  void BuildRandomGraph() {
    for (int t = 0; t < 4; ++t) {
      auto* trap = engine::SceneObject::Create("Trap" + std::to_string(t));
      trap->transform()->SetPosition(LatticePoint());
      traps.push_back(trap->transform());
    }
    const int count = std::uniform_int_distribution<int>(2, 60)(rng);
    for (int i = 0; i < count; ++i) {
      const WalkableBy walker = WalkableBy(std::uniform_int_distribution<int>(0, 2)(rng));
      WayPoint* wp = Add(LatticePoint(), walker);
      // About one way point in four rides on a trap and is marked mobile.
      if (rng() % 4 == 0) {
        wp->transform()->SetParent(traps[rng() % traps.size()], true);
        wp->isMobile = true;
      }
    }
    for (int i = 0; i < count; ++i) {
      // Up to three links per way point. A draw that hits the point itself is dropped, so a point
      // may start no link of its own, and the same pair may be drawn twice.
      const int links = std::uniform_int_distribution<int>(1, 3)(rng);
      for (int k = 0; k < links; ++k) {
        WayPoint* other = points[rng() % points.size()];
        if (other != points[size_t(i)]) Link(points[size_t(i)], other);
      }
    }
    // Comes last, when the way points, their parents and their links are in place.
    pm = Build();
  }

  void Mutate() {
    switch (rng() % 8) {
      case 0:
        traps[rng() % traps.size()]->Translate({Lattice(2), 0.0f, Lattice(2)}, true);
        break;
      case 1:
        traps[rng() % traps.size()]->Rotate({0, 1, 0}, 90.0f, true);
        break;
      case 2:
        points[rng() % points.size()]->transform()->SetPosition(LatticePoint());
        break;
      case 3: {
        WayPoint* wp = points[rng() % points.size()];
        // This case and the next two switch a way point off at different levels: its own flag, the
        // component, and the whole object.
        wp->_active = !wp->_active;
        break;
      }
      case 4: {
        WayPoint* wp = points[rng() % points.size()];
        wp->SetEnabled(!wp->enabled());
        break;
      }
      case 5: {
        engine::SceneObject* o = points[rng() % points.size()]->sceneObject();
        o->SetActive(!o->activeSelf());
        break;
      }
      case 6: {
        // Gone in play: the segments keep an empty end, which the scan reports on every query.
        if (points.size() <= 2 || rng() % 4 != 0) break;
        // The guard above keeps at least two way points, so the modulo by points.size() never
        // divides by zero.
        const size_t i = rng() % points.size();
        engine::Object::DestroyImmediate(points[i]->sceneObject());
        // The list holds raw pointers; left in, the destroyed way point would be dereferenced by a
        // later draw.
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
      default: {
        // Moved from one trap to another, as a platform hands a way point over.
        WayPoint* wp = points[rng() % points.size()];
        // The null parent takes the way point off its trap, and the new trap may be the one it
        // already hangs from.
        wp->transform()->SetParent(rng() % 2 ? traps[rng() % traps.size()] : nullptr, rng() % 2 == 0);
        break;
      }
    }
  }

  void ExpectSameAnswers(int round) {
    for (int q = 0; q < 40; ++q) {
      // Queries 0, 3, 6 and so on up to 39, 14 of the 40, stand exactly on a way point, where the
      // segments meeting there tie at the same distance.
      const Vector3 pos = q % 3 == 0 ? points[rng() % points.size()]->position() : LatticePoint();
      const WalkableBy walker = WalkableBy(std::uniform_int_distribution<int>(0, 2)(rng));
      std::optional<WaySegment> indexed, scanned;
      // Both outputs start from the same values, so a query that finds nothing and leaves them
      // alone still compares equal, while a write by one side alone shows up.
      Vector3 indexedPoint{7, 7, 7}, scannedPoint{7, 7, 7};
      pm->GetNearestWaySegmentAndPoint(pos, indexed, indexedPoint, walker);
      pm->ScanNearestWaySegmentAndPoint(pos, scanned, scannedPoint, walker);
      ASSERT_TRUE(SameSegment(indexed, scanned)) << "round " << round << " query " << q;
      ASSERT_TRUE(SameBits(indexedPoint, scannedPoint)) << "round " << round << " query " << q;

      // The small offset keeps the vector from being zero before it is normalised: x is a multiple
      // of 0.5, so x plus 0.01 cannot vanish.
      const Vector3 direction = engine::Normalize(Vector3(Lattice(2), 0.0f, Lattice(2)) + Vector3(0.01f, 0, 0));
      // From 0.5 to 6 in steps of one half.
      const float radius = float(std::uniform_int_distribution<int>(1, 12)(rng)) * 0.5f;
      pm->GetNearestWaySegmentAndPoint(pos, direction, radius, indexed, indexedPoint, walker);
      pm->ScanNearestWaySegmentAndPoint(pos, direction, radius, scanned, scannedPoint, walker);
      ASSERT_TRUE(SameSegment(indexed, scanned)) << "directional, round " << round << " query " << q;
      ASSERT_TRUE(SameBits(indexedPoint, scannedPoint)) << "directional, round " << round << " query " << q;
    }
  }

  std::mt19937 rng{GetParam()};
  std::vector<engine::Transform*> traps;
  PathManager* pm = nullptr;
};

TEST_P(SegmentIndexTest, AnswersAsTheScanWhileWayPointsMoveAndSwitch) {
  BuildRandomGraph();
  for (int round = 0; round < 30; ++round) {
    ExpectSameAnswers(round);
    // Zero changes are possible too, so some rounds ask the same graph again.
    const int changes = std::uniform_int_distribution<int>(0, 3)(rng);
    for (int c = 0; c < changes; ++c) Mutate();
  }
}

// The end of the range is exclusive: seeds 1 to 40.
INSTANTIATE_TEST_SUITE_P(RandomGraphs, SegmentIndexTest, ::testing::Range(1u, 41u));

}  // namespace
}  // namespace graphtest
