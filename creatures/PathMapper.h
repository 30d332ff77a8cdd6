#pragma once
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "creatures/AStarWaypointPathFinder.h"
#include "creatures/WayPoint.h"
#include "creatures/WaySegment.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace engine {
class BoxCollider;
}

namespace Tolvan::Blorins::BlorinsWorld {

class Character;
class CharacterStates;
class PathFinder;
class PathManager;
class TrafficSearch;

// The level's traffic map: one record per creature in play, player creatures and viruses apart.
// Every frame it measures, for each walking creature, the distance along the way-point graph to
// the nearest creature of its kind ahead and behind, and to a dead end behind. The path followers
// read these distances in the physics steps until the next frame.
class PathMapper : public engine::Behaviour {
  ENGINE_TYPE(PathMapper, engine::Behaviour)

  struct CharacterMap {
    // The creature; the record goes stale once it is destroyed.
    engine::Ref<engine::Transform> trans;
    // The path follower's way while it has one, otherwise the nearest segment; none off the graph.
    std::optional<WaySegment> segment;
    engine::Vector3 nearestPoint{0.0f};
    engine::Ref<PathFinder> pathFinder;
    engine::Ref<CharacterStates> states;
    float distFront = engine::kInfinity;
    float distBack = engine::kInfinity;
    engine::Ref<engine::Transform> obstacleFront;
    // A creature, or the way point of a dead end.
    engine::Ref<engine::Transform> obstacleBack;
  };
  using CharacterMaps = std::vector<std::shared_ptr<CharacterMap>>;

  // Distances closer than this to a jump block's box make a dead end a jump-off point.
  static constexpr float kJumpBlockPlanarReach = 0.5f;
  static constexpr float kJumpBlockHeightReach = 1.0f;
  // Creatures farther than this from the graph are not measured against.
  static constexpr float kMaxDistanceToGraph = 1.0f;

  PathMapper();
  ~PathMapper() override;

  // Followed on the play events; they take any character so that a bare one can be registered.
  void RegisterBlorin(Character* blorin);
  void RegisterVirus(Character* virus);
  void UnregisterBlorin(Character* blorin);
  void BlorinRescued(int numRescued, Character* blorin);
  void UnregisterVirus(Character* virus);

  void CreateNewCharacterMap(CharacterMaps& maps, Character* character);
  void RemoveMap(CharacterMaps& maps, Character* character);
  void UpdateMaps(CharacterMaps& maps);
  // What UpdateMaps gives, by comparing every pair of creatures: the reference for its search.
  void UpdateMapsByPairs(CharacterMaps& maps);
  void UpdateBlorinMapDistances(CharacterMaps& maps, CharacterMap& characterMap);
  void ComputeWayToBlorin(CharacterMap& blorinMapFrom, const CharacterMap& blorinMapTo);
  using WaySummary = AStarWaypointPathFinder::WaySummary;
  // The way with fewer way points, way2 on a tie; the one that exists when the other does not.
  static const WaySummary* GetShortestWay(const WaySummary* way1, const WaySummary* way2);
  // Walking towards a way point: measured against the others.
  static bool IsMeasured(const CharacterMap& map);
  static bool HasBothEnds(const std::optional<WaySegment>& segment);
  static bool LinksTo(const WayPoint* from, const WayPoint* to);
  static float PlanarManhattan(const engine::Vector3& a, const engine::Vector3& b);
  // The record of a creature's placement, from either list; null when there is none.
  CharacterMap* GetMap(const engine::Transform* trans) const;

  // Adds to nearJumpBlockWPs every way point of the scene next to one of the boxes.
  void CollectNearJumpBlockWayPoints(const std::vector<const engine::BoxCollider*>& boxes);
  bool IsNearJumpBlock(const WayPoint* wp) const;

  // The level's graph: the one given, else the level hub's, else the scene's PathManager.
  PathManager* pathManager();
  void SetPathManager(PathManager* manager);

  CharacterMaps blorinMaps;
  CharacterMaps virusMaps;
  std::vector<engine::Ref<WayPoint>> nearJumpBlockWPs;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  // The route searches of one update, one per way point walked to: every pair of creatures
  // whose walker heads to the same way point shares it.
  const AStarWaypointPathFinder::WaysFrom& RoutesFrom(WayPoint* target);
  // Drops the records of destroyed creatures and places the others on the graph.
  void PlaceMaps(CharacterMaps& maps);
  void MeasureDeadEndBehind(CharacterMap& characterMap) const;

  engine::Ref<PathManager> _pathManager;
  std::unordered_map<const WayPoint*, AStarWaypointPathFinder::WaysFrom> _waysFrom;
  std::unique_ptr<TrafficSearch> _search;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
