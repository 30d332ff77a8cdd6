#include <cstring>
#include <random>
#include <vector>

#include "tests/support/CreatureRig.h"
#include "tests/creatures/PathingScene.h"

namespace pathing {
namespace {

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof(float)) == 0; }

struct Reading {
  float distFront;
  float distBack;
  const engine::Transform* obstacleFront;
  const engine::Transform* obstacleBack;
};

// Random graphs on a coarse lattice with one-way links and dead ends, creatures on random
// segments at lattice fractions (so that equal distances are common), some standing, some with
// no way and some off the graph: the traffic map's search must leave every record exactly as
// comparing every pair does.
class TrafficSearch : public PathingTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  float Lattice(int range) { return float(std::uniform_int_distribution<int>(0, range)(rng)) * 2.0f; }

  void BuildRandomGraph() {
    const int count = std::uniform_int_distribution<int>(3, 40)(rng);
    for (int i = 0; i < count; ++i) Add({Lattice(8), 0.0f, Lattice(8)})->_walkableBy = WalkableBy::All;
    for (int i = 0; i < count; ++i) {
      const int links = std::uniform_int_distribution<int>(0, 3)(rng);
      for (int k = 0; k < links; ++k) {
        WayPoint* other = points[rng() % points.size()];
        if (other == points[size_t(i)]) continue;
        if (rng() % 3 == 0)
          Link(points[size_t(i)], other);
        else
          LinkBoth(points[size_t(i)], other);
      }
    }
    Build();
  }

  // A creature without a body: only its placement and its way matter to the map.
  void AddCreature() {
    std::vector<std::pair<WayPoint*, WayPoint*>> links;
    for (WayPoint* wp : points)
      for (const auto& link : wp->_linkedWayPoints) links.emplace_back(wp, link.get());
    testsupport::CreatureRigOptions options;
    options.wakeLast = true;
    options.body = false;
    PathFinder* path = nullptr;
    auto rig = testsupport::CreatureRig<bw::BlorinStates>::Build(
        options, [&](engine::SceneObject* root) { path = root->AddComponent<PathFinder>(); });
    auto* root = rig.root;
    auto* states = rig.states;
    auto* idling = rig.AddState<bw::Idling>("Idling", true);
    auto* walking = rig.AddState<bw::Walking>("Walking", true);
    auto* character = rig.character;
    states->idling = idling;
    states->walking = walking;
    states->currentState = rng() % 6 == 0 ? static_cast<bw::CharacterState*>(idling) : walking;
    path->character = character;
    Vector3 at{Lattice(8), 0.0f, Lattice(8)};
    const bool onWay = !links.empty() && rng() % 8 != 0;
    if (onWay) {
      const auto [src, target] = links[rng() % links.size()];
      const float t = float(std::uniform_int_distribution<int>(0, 4)(rng)) * 0.25f;
      at = engine::Lerp(src->position(), target->position(), t);
      // Now and then a little off the way, or beyond the reach of the graph.
      if (rng() % 5 == 0) at.x += rng() % 2 ? 0.5f : 1.5f;
    }
    root->transform()->SetPosition(at);
    rig.Wake();
    if (onWay) {
      const auto [src, target] = links[rng() % links.size()];
      path->SetWay(rng() % 4 == 0 ? target : src, target, false);
    }
    mapper->RegisterBlorin(character);
  }

  std::vector<Reading> Readings() const {
    std::vector<Reading> readings;
    for (const auto& map : mapper->blorinMaps)
      readings.push_back({map->distFront, map->distBack, map->obstacleFront.get(), map->obstacleBack.get()});
    return readings;
  }

  std::mt19937 rng{GetParam()};
};

TEST_P(TrafficSearch, MeasuresAsEveryPairDoes) {
  BuildRandomGraph();
  const int count = std::uniform_int_distribution<int>(1, 40)(rng);
  for (int i = 0; i < count; ++i) AddCreature();
  for (int round = 0; round < 3; ++round) {
    mapper->UpdateMaps(mapper->blorinMaps);
    const std::vector<Reading> searched = Readings();
    mapper->UpdateMapsByPairs(mapper->blorinMaps);
    const std::vector<Reading> paired = Readings();
    ASSERT_EQ(searched.size(), paired.size());
    for (size_t i = 0; i < searched.size(); ++i) {
      EXPECT_TRUE(SameBits(searched[i].distFront, paired[i].distFront))
          << "round " << round << " creature " << i << ": " << searched[i].distFront << " vs " << paired[i].distFront;
      EXPECT_TRUE(SameBits(searched[i].distBack, paired[i].distBack))
          << "round " << round << " creature " << i << ": " << searched[i].distBack << " vs " << paired[i].distBack;
      EXPECT_EQ(searched[i].obstacleFront, paired[i].obstacleFront) << "round " << round << " creature " << i;
      EXPECT_EQ(searched[i].obstacleBack, paired[i].obstacleBack) << "round " << round << " creature " << i;
    }
    // Between updates creatures move on, and one is gone.
    for (const auto& map : mapper->blorinMaps)
      if (rng() % 2) map->trans->Translate({0.0f, 0.0f, rng() % 2 ? 0.5f : -0.5f}, true);
    if (!mapper->blorinMaps.empty() && rng() % 2)
      engine::Object::DestroyImmediate(mapper->blorinMaps[rng() % mapper->blorinMaps.size()]->trans->sceneObject());
  }
}

INSTANTIATE_TEST_SUITE_P(RandomGraphs, TrafficSearch, ::testing::Range(1u, 61u));

}  // namespace
}  // namespace pathing
