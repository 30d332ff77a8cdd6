#pragma once
#include <optional>
#include <vector>

#include "creatures/AStarWaypointPathFinder.h"
#include "creatures/WayPoint.h"
#include "creatures/WaySegment.h"
#include "creatures/WaySegmentIndex.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class Character;

// The level's way-point graph. On creation it collects the scene's way points and builds the
// undirected segments from their links; it then answers where a creature walks next and which
// segment lies nearest. Every query reads the way points' flags afresh; nearest-segment queries
// go through an index that follows the way points' positions and answers as the scans do.
class PathManager : public engine::Behaviour {
  ENGINE_TYPE(PathManager, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  // The largest height difference between a position and a way point that a creature may join.
  static constexpr float _maxHightBetweenWayPoints = 1.0f;
  // Degrees: links this close in angle to the best one are told apart by their side.
  static constexpr float _angleThreshold = 10.0f;

  // The way point to walk to after reaching currWayPoint in direction currDir; null when no link
  // is eligible (or without a way point).
  WayPoint* GetNextWayPoint(WayPoint* currWayPoint, const engine::Vector3& currDir,
                            WayPoint::WalkableBy walkOverWayPointType, Character* character, bool trace) const;

  // The usable segment nearest to pos and its point nearest to pos; no segment and pos itself
  // when none is usable.
  void GetNearestWaySegmentAndPoint(const engine::Vector3& pos, std::optional<WaySegment>& pathSegment,
                                    engine::Vector3& pathPoint, WayPoint::WalkableBy walkableBy) const;
  // The segment that a creature moving in direction should join: among three or more usable
  // segments within maxDistance (and the height band), the best aligned, with pathPoint left at
  // pos; with fewer, the plain nearest segment and point.
  void GetNearestWaySegmentAndPoint(const engine::Vector3& pos, const engine::Vector3& direction, float maxDistance,
                                    std::optional<WaySegment>& pathSegment, engine::Vector3& pathPoint,
                                    WayPoint::WalkableBy walkableBy) const;
  // The same two queries by a scan over every segment in order: what the index must match.
  void ScanNearestWaySegmentAndPoint(const engine::Vector3& pos, std::optional<WaySegment>& pathSegment,
                                     engine::Vector3& pathPoint, WayPoint::WalkableBy walkableBy) const;
  void ScanNearestWaySegmentAndPoint(const engine::Vector3& pos, const engine::Vector3& direction, float maxDistance,
                                     std::optional<WaySegment>& pathSegment, engine::Vector3& pathPoint,
                                     WayPoint::WalkableBy walkableBy) const;

  // Every way point that links to targetWP, in the order of _allWayPoints.
  std::vector<WayPoint*> GetSourceWaypointsOf(const WayPoint* targetWP) const;

  // The way with the fewest hops along the directed links from `from` to `to`, both included;
  // empty when there is none.
  std::vector<WayPoint*> GetWay(WayPoint* from, WayPoint* to);

  static bool IsWalkableBy(const WayPoint* wp, WayPoint::WalkableBy walkOverWayPointType);
  // The nearest way point that a creature at point may join; null when there is none.
  WayPoint* GetNearestWayPoint(const engine::Vector3& point, WayPoint::WalkableBy walkOverWayPointType,
                               Character* character) const;
  static bool WayPointIsDeadEnd(const WayPoint* wp);
  static bool WayPointHasLinkInDir(const WayPoint* wp, const engine::Vector3& dir);
  static bool WayPointHasPerpendicularLinkInDir(const WayPoint* wp, const engine::Vector3& dir);

  const std::vector<engine::Ref<WayPoint>>& allWayPoints() const { return _allWayPoints; }
  const std::vector<WaySegment>& segments() const { return _segments; }

  AStarWaypointPathFinder astarWPPathFinder;
  float maxDistanceBetweenSelectableSegmentAndCharacterPlane = 0.1f;

 protected:
  void Awake() override;

 private:
  static bool IsElegible(WayPoint* wp, const engine::Vector3& fromPos, WayPoint::WalkableBy walkOverWayPointType,
                         bool joininPath, Character* character);
  // Usable by a query: active, and at least one end walkable by the walker kind.
  static bool IsUsable(const WaySegment& segment, WayPoint::WalkableBy walkableBy);
  // Within maxDistance of pos and, for an exactly horizontal segment, the height band.
  bool IsJoinCandidate(const engine::Vector3& p1, const engine::Vector3& p2, const engine::Vector3& pos,
                       float maxDistance) const;
  // Of three or more candidates, in segment order, the best aligned with direction.
  static const WaySegment* BestAligned(const std::vector<const WaySegment*>& candidates, const engine::Vector3& pos,
                                       const engine::Vector3& direction);
  std::vector<WayPoint*> FindSceneWayPoints() const;
  void BuildSegments();
  void CleanWaypoints();
  static void RemoveInvalidLinks(WayPoint* wp, int& numRemovedNullWPs, int& numRemovedDuplicatedWPs);

  std::vector<engine::Ref<WayPoint>> _allWayPoints;
  std::vector<WaySegment> _segments;
  mutable WaySegmentIndex _index;
  mutable std::vector<size_t> _near;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
