#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <vector>

#include "creatures/BlorinStates.h"
#include "creatures/Character.h"
#include "creatures/CharacterDetector.h"
#include "creatures/FloorDetector.h"
#include "creatures/ObstacleDetector.h"
#include "creatures/PathFinder.h"
#include "creatures/PathManager.h"
#include "creatures/PathMapper.h"
#include "creatures/Walking.h"
#include "creatures/WayPoint.h"
#include "engine/core/Core.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Rigidbody.h"
// The creature's collaborators must be complete wherever a creature is made.
#include "framework/core/RotationInterpolator.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "genome/CharacterFX.h"
#include "level/BlorinsLevel.h"
#include "level/GameState.h"
#include "level/HatCollider.h"
#include "level/LevelCommon.h"
#include "level/LevelConfig.h"

namespace {

namespace bw = Tolvan::Blorins::BlorinsWorld;
using engine::Vector3;

constexpr int kColumns = 25;
constexpr int kRows = 20;  // 500 way points
constexpr float kSpacing = 3.0f;

// A level of 500 way points in a grid, each linked both ways to its neighbours, and creatures
// walking on random segments of it. The creatures have no bodies: only the graph work is timed.
struct Level {
  explicit Level(int creatures) {
    std::vector<bw::WayPoint*> grid;
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) {
        auto* o = engine::SceneObject::Create("WP");
        o->transform()->SetPosition({float(c) * kSpacing, 0.0f, float(r) * kSpacing});
        grid.push_back(o->AddComponent<bw::WayPoint>());
      }
    auto link = [&](int a, int b) {
      grid[size_t(a)]->_linkedWayPoints.emplace_back(grid[size_t(b)]);
      grid[size_t(b)]->_linkedWayPoints.emplace_back(grid[size_t(a)]);
    };
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) {
        if (c + 1 < kColumns) link(r * kColumns + c, r * kColumns + c + 1);
        if (r + 1 < kRows) link(r * kColumns + c, (r + 1) * kColumns + c);
      }
    manager = engine::SceneObject::Create("PathManager")->AddComponent<bw::PathManager>();
    mapper = engine::SceneObject::Create("PathMapper")->AddComponent<bw::PathMapper>();
    mapper->SetPathManager(manager);
    engine::Random::InitState(7);
    const auto& segments = manager->segments();
    for (int i = 0; i < creatures; ++i) {
      const auto& segment = segments[size_t(engine::Random::Range(0, int(segments.size())))];
      const bool forwards = engine::Random::value() < 0.5f;
      bw::WayPoint* src = forwards ? segment.wp1.get() : segment.wp2.get();
      bw::WayPoint* target = forwards ? segment.wp2.get() : segment.wp1.get();
      const Vector3 at = engine::Lerp(src->position(), target->position(), engine::Random::Range(0.05f, 0.95f));
      positions.push_back(at);
      auto* root = engine::SceneObject::Create("Creature");
      root->SetActive(false);
      root->transform()->SetPosition(at);
      auto* path = root->AddComponent<bw::PathFinder>();
      path->SetPathManager(manager);
      auto* statesObject = engine::SceneObject::Create("States", root->transform());
      auto* states = statesObject->AddComponent<bw::BlorinStates>();
      auto* walking = engine::SceneObject::Create("Walking", statesObject->transform())->AddComponent<bw::Walking>();
      walking->characterStates = states;
      auto* character = root->AddComponent<bw::Character>();
      states->character = character;
      states->walking = walking;
      states->currentState = walking;
      path->character = character;
      root->SetActive(true);
      path->SetWay(src, target, false);
      mapper->RegisterBlorin(character);
    }
  }
  engine::Engine engine;
  bw::PathManager* manager = nullptr;
  bw::PathMapper* mapper = nullptr;
  std::vector<Vector3> positions;
};

// Seconds per call of round, over enough calls to fill a fifth of a second.
template <class Round>
double SecondsPerRound(Round&& round) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  long rounds = 0;
  double elapsed = 0.0;
  do {
    round();
    ++rounds;
    elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  } while (elapsed < 0.2);
  return elapsed / double(rounds);
}

void BM_TrafficMap(benchmark::State& state) {
  Level level(int(state.range(0)));
  for (auto _ : state) {
    level.mapper->UpdateMaps(level.mapper->blorinMaps);
    benchmark::DoNotOptimize(level.mapper->blorinMaps.front()->distFront);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  // Against comparing every pair of creatures, which gives the same distances.
  auto& maps = level.mapper->blorinMaps;
  const double searched = SecondsPerRound([&] { level.mapper->UpdateMaps(maps); });
  const double paired = SecondsPerRound([&] { level.mapper->UpdateMapsByPairs(maps); });
  state.counters["pairs_ms"] = paired * 1e3;
  state.counters["x_faster_than_pairs"] = paired / searched;
}
BENCHMARK(BM_TrafficMap)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

// One query per creature, as the path followers ask every physics step; the counter is the time
// of the same queries by the scan over every segment, divided by the time through the index.
template <class Query>
void NearestSegments(benchmark::State& state, Query query) {
  Level level(int(state.range(0)));
  std::optional<bw::WaySegment> segment;
  Vector3 point;
  auto round = [&](bool scan) {
    for (const Vector3& p : level.positions) {
      query(*level.manager, scan, p, segment, point);
      benchmark::DoNotOptimize(point);
    }
  };
  for (auto _ : state) round(false);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  const double indexed = SecondsPerRound([&] { round(false); });
  const double scan = SecondsPerRound([&] { round(true); });
  state.counters["scan_us"] = scan * 1e6 / double(level.positions.size());
  state.counters["x_faster_than_scan"] = scan / indexed;
}

void BM_NearestSegment(benchmark::State& state) {
  NearestSegments(state, [](const bw::PathManager& pm, bool scan, const Vector3& p,
                            std::optional<bw::WaySegment>& segment, Vector3& point) {
    if (scan)
      pm.ScanNearestWaySegmentAndPoint(p, segment, point, bw::WayPoint::WalkableBy::Blorin);
    else
      pm.GetNearestWaySegmentAndPoint(p, segment, point, bw::WayPoint::WalkableBy::Blorin);
  });
}
BENCHMARK(BM_NearestSegment)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The directional query with the path follower's search radius (the default), heading along x.
void BM_DirectionalNearestSegment(benchmark::State& state) {
  NearestSegments(state, [](const bw::PathManager& pm, bool scan, const Vector3& p,
                            std::optional<bw::WaySegment>& segment, Vector3& point) {
    constexpr float kRadius = 1.0f;
    const Vector3 direction(1.0f, 0.0f, 0.0f);
    if (scan)
      pm.ScanNearestWaySegmentAndPoint(p, direction, kRadius, segment, point, bw::WayPoint::WalkableBy::Blorin);
    else
      pm.GetNearestWaySegmentAndPoint(p, direction, kRadius, segment, point, bw::WayPoint::WalkableBy::Blorin);
  });
}
BENCHMARK(BM_DirectionalNearestSegment)->Arg(200)->Unit(benchmark::kMicrosecond);

// One route search from corner to corner, the longest in the grid.
void BM_RouteSearch(benchmark::State& state) {
  Level level(0);
  bw::WayPoint* from = level.manager->allWayPoints().front().get();
  bw::WayPoint* to = level.manager->allWayPoints().back().get();
  for (auto _ : state) benchmark::DoNotOptimize(level.manager->GetWay(from, to));
}
BENCHMARK(BM_RouteSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
