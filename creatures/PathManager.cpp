/*
 * Turns the way points of the scene into a list of segments and answers questions about them:
 * which segment or way point is nearest, which link leads on, which way points lead to a given
 * one. Awake builds the list; _index is built from it and names segments by their position in it,
 * so a change to the links has to go through BuildSegments to show in both. Segment queries use
 * the index and fall back to a plain scan when _index.Refresh() returns false. Being active and
 * being walkable are tested at each query, not stored.
 */
#include "creatures/PathManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "engine/math/Geometry.h"
#include "engine/math/VectorMath.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(PathManager)

using engine::Vector2;
using engine::Vector3;

namespace {

// Active itself and through all its parents. While a scene is being brought in, roots after the
// one being woken are not active in the hierarchy yet, though they are a part of the scene.
bool ActiveInScene(const engine::SceneObject* object) {
  for (const engine::SceneObject* o = object; o; o = o->parentObject())
    if (!o->activeSelf() || o->beingDestroyed()) return false;
  return true;
}

}  // namespace

void PathManager::Reflect(engine::Reflector& r) {
  r.Field("maxDistanceBetweenSelectableSegmentAndCharacterPlane",
          &PathManager::maxDistanceBetweenSelectableSegmentAndCharacterPlane);
}

void PathManager::Awake() {
  engine::Behaviour::Awake();
  BuildSegments();
}

std::vector<WayPoint*> PathManager::FindSceneWayPoints() const {
  std::vector<WayPoint*> found;
  engine::Scene* scene = sceneObject()->scene();
  if (!scene) return found;
  for (WayPoint* wp : scene->FindComponents<WayPoint>(true))
    if (ActiveInScene(wp->sceneObject())) found.push_back(wp);
  return found;
}

void PathManager::BuildSegments() {
  _allWayPoints.clear();
  _segments.clear();
  bool nullLinkFound = false;
  for (WayPoint* wp : FindSceneWayPoints()) {
    _allWayPoints.emplace_back(wp);
    for (const auto& link : wp->_linkedWayPoints) {
      // Null links are skipped here and erased after the loop: erasing from a list being iterated
      // would invalidate the iteration.
      if (!link) {
        nullLinkFound = true;
        continue;
      }
      WaySegment segment(wp, link.get());
      bool known = false;
      // A link whose segment is equivalent to one already held adds nothing, so the list does not
      // grow with repeated links.
      for (const auto& s : _segments)
        if (s.EquivalentTo(segment)) {
          known = true;
          break;
        }
      if (!known) _segments.push_back(segment);
    }
  }
  if (nullLinkFound) {
    engine::Debug::LogError("Null Waypoints found. NO NULL WAYPOINTS ALLOWED AT THIS POINT.");
    // Runs when a null link turned up, and removes repeated links on the same pass. The segments
    // above stay valid, as neither kind produced one of its own.
    CleanWaypoints();
  }
  // Comes last because the index answers with positions in _segments; it has to see the finished
  // list.
  _index.Reset(_segments);
}

void PathManager::CleanWaypoints() {
  int numRemovedNullWPs = 0;
  int numRemovedDuplicatedWPs = 0;
  for (WayPoint* wp : FindSceneWayPoints()) RemoveInvalidLinks(wp, numRemovedNullWPs, numRemovedDuplicatedWPs);
  if (numRemovedNullWPs >= 1) engine::Debug::Log("Fixed " + std::to_string(numRemovedNullWPs) + " null links.");
  if (numRemovedDuplicatedWPs >= 1)
    engine::Debug::Log("Fixed " + std::to_string(numRemovedDuplicatedWPs) + " duplicated links.");
}

void PathManager::RemoveInvalidLinks(WayPoint* wp, int& numRemovedNullWPs, int& numRemovedDuplicatedWPs) {
  auto& links = wp->_linkedWayPoints;
  std::vector<const WayPoint*> seen;
  size_t i = 0;
  // i stays put after an erase, as the next link slides into its place. [A, null, A, B] becomes
  // [A, B] with one null and one duplicate counted; the first of equal links is kept.
  while (i < links.size()) {
    const WayPoint* link = links[i].get();
    if (!link) {
      links.erase(links.begin() + static_cast<std::ptrdiff_t>(i));
      ++numRemovedNullWPs;
    } else if (std::find(seen.begin(), seen.end(), link) != seen.end()) {
      links.erase(links.begin() + static_cast<std::ptrdiff_t>(i));
      ++numRemovedDuplicatedWPs;
    } else {
      seen.push_back(link);
      ++i;
    }
  }
}

bool PathManager::IsWalkableBy(const WayPoint* wp, WayPoint::WalkableBy walkOverWayPointType) {
  if (!wp) return false;
  // All matches from either side: on the walker it opens each way point, on the way point it
  // admits each walker.
  return walkOverWayPointType == WayPoint::WalkableBy::All || wp->_walkableBy == WayPoint::WalkableBy::All ||
         wp->_walkableBy == walkOverWayPointType;
}

bool PathManager::IsElegible(WayPoint* wp, const Vector3& fromPos, WayPoint::WalkableBy walkOverWayPointType,
                             bool joininPath, Character* character) {
  if (!wp) return false;
  if (!wp->isActive(character)) return false;
  if (!wp->sceneObject()->activeInHierarchy()) return false;
  if (!IsWalkableBy(wp, walkOverWayPointType)) return false;
  // The height band applies when joining. Following a link skips it, so a link may climb further
  // than a creature could join.
  if (joininPath && !(std::fabs(wp->position().y - fromPos.y) < _maxHightBetweenWayPoints)) return false;
  return true;
}

bool PathManager::IsUsable(const WaySegment& segment, WayPoint::WalkableBy walkableBy) {
  // One walkable end is enough; PathFinder::JoinPath then makes that end the target.
  return segment.IsActive() &&
         (IsWalkableBy(segment.wp1.get(), walkableBy) || IsWalkableBy(segment.wp2.get(), walkableBy));
}

// Takes the eligible link whose direction is closest to currDir. The link straight back, at 180
// degrees, loses to links more nearly ahead, so it is what a dead end returns; with no eligible
// link the result is null.
WayPoint* PathManager::GetNextWayPoint(WayPoint* currWayPoint, const Vector3& currDir,
                                       WayPoint::WalkableBy walkOverWayPointType, Character* character,
                                       bool trace) const {
  if (!currWayPoint) return nullptr;
  if (trace)
    engine::Debug::Log("-----Getting next waypoint in dir " + engine::ToString(currDir) + " from WP " +
                       currWayPoint->name());
  const Vector3 from = currWayPoint->position();
  const Vector2 d = engine::To2D(currDir);
  WayPoint* best = nullptr;
  float bestAngle = engine::kInfinity;
  float bestSignedAngle = 0.0f;
  for (const auto& ref : currWayPoint->_linkedWayPoints) {
    WayPoint* link = ref.get();
    if (!IsElegible(link, from, walkOverWayPointType, false, character)) continue;
    const Vector3 offset = link->position() - from;
    const Vector2 v = engine::To2D(offset);
    if (trace) engine::Debug::Log("--Checking wp " + link->name() + " in dir " + engine::ToString(offset));
    const float angle = engine::Angle(v, d);
    const float signedAngle = engine::SignedAngle(v, d);
    if (angle < bestAngle - _angleThreshold) {
      if (trace) engine::Debug::Log("Is Candidate");
      best = link;
      bestAngle = angle;
      bestSignedAngle = signedAngle;
    } else if (angle <= bestAngle + _angleThreshold) {
      if (trace) engine::Debug::Log("Is Better Candidate in same angle");
      // Angles within _angleThreshold count as equal, and the larger signed angle decides. At a T
      // junction with links at 90 and -90 both angles are 90 and the link at 90 is taken, whatever
      // the order of the list.
      if (signedAngle > bestSignedAngle) {
        best = link;
        bestAngle = angle;
        bestSignedAngle = signedAngle;
      }
    }
  }
  return best;
}

void PathManager::GetNearestWaySegmentAndPoint(const Vector3& pos, std::optional<WaySegment>& pathSegment,
                                               Vector3& pathPoint, WayPoint::WalkableBy walkableBy) const {
  if (!_index.Refresh()) {
    ScanNearestWaySegmentAndPoint(pos, pathSegment, pathPoint, walkableBy);
    return;
  }
  pathSegment.reset();
  pathPoint = pos;
  // The test runs during the search, so a closer segment that is unusable now does not hide a
  // usable one further off.
  const int best =
      _index.Nearest(pos, [&](size_t s) { return IsUsable(_segments[s], walkableBy); }, pathPoint);
  if (best >= 0) pathSegment = _segments[static_cast<size_t>(best)];
}

void PathManager::ScanNearestWaySegmentAndPoint(const Vector3& pos, std::optional<WaySegment>& pathSegment,
                                                Vector3& pathPoint, WayPoint::WalkableBy walkableBy) const {
  pathSegment.reset();
  pathPoint = pos;
  const WaySegment* best = nullptr;
  float bestDistance = engine::kInfinity;
  for (const auto& segment : _segments) {
    if (!IsUsable(segment, walkableBy)) continue;
    const Vector3 q =
        engine::Geometry::ProjectPointOnSegment(segment.wp1->position(), segment.wp2->position(), pos);
    const float distance = engine::Distance(pos, q);
    if (distance < bestDistance) {
      best = &segment;
      bestDistance = distance;
      pathPoint = q;
    }
  }
  if (best) pathSegment = *best;
}

bool PathManager::IsJoinCandidate(const Vector3& p1, const Vector3& p2, const Vector3& pos, float maxDistance) const {
  const Vector3 q = engine::Geometry::ProjectPointOnSegment(p1, p2, pos);
  if (!(engine::Distance(pos, q) < maxDistance)) return false;
  // Only an exactly horizontal segment is held to the height band; sloped ones always pass.
  const float height = engine::Angle(p1 - p2, engine::Vec3::up) == 90.0f ? p1.y - pos.y : 0.0f;
  // The height is signed: with a limit of 1, a level segment 1.5 above the creature is refused and
  // one 1.5 below, at -1.5, passes.
  return height < maxDistanceBetweenSelectableSegmentAndCharacterPlane;
}

const WaySegment* PathManager::BestAligned(const std::vector<const WaySegment*>& candidates, const Vector3& pos,
                                           const Vector3& direction) {
  const WaySegment* best = nullptr;
  float bestScore = 0.0f;
  for (const WaySegment* segment : candidates) {
    const Vector3 along =
        engine::Normalize(segment->FarWayPoint(pos)->position() - segment->NearWayPoint(pos)->position());
    const float dot = engine::Dot(direction, along);
    // Segments ahead are favoured over those behind. One straight behind scores 1 * 0.9 = 0.9,
    // which a segment ahead beats once its dot passes 0.81, since 0.81 / 0.9 = 0.9.
    const float score = std::fabs(dot) * (dot >= 0.0f ? 1.0f / 0.9f : 0.9f);
    if (!best || score > bestScore) {
      best = segment;
      bestScore = score;
    }
  }
  return best;
}

void PathManager::GetNearestWaySegmentAndPoint(const Vector3& pos, const Vector3& direction, float maxDistance,
                                               std::optional<WaySegment>& pathSegment, Vector3& pathPoint,
                                               WayPoint::WalkableBy walkableBy) const {
  if (!_index.Refresh()) {
    ScanNearestWaySegmentAndPoint(pos, direction, maxDistance, pathSegment, pathPoint, walkableBy);
    return;
  }
  pathSegment.reset();
  pathPoint = pos;
  std::vector<const WaySegment*> candidates;
  _index.Near(pos, maxDistance, _near);
  // Each segment Near() gives is still put to the same tests as in the scan below.
  for (const size_t s : _near)
    if (IsUsable(_segments[s], walkableBy) && IsJoinCandidate(_index.Start(s), _index.End(s), pos, maxDistance))
      candidates.push_back(&_segments[s]);
  // With two or fewer candidates the nearest usable segment is taken, at whatever distance, so a
  // creature beyond maxDistance still finds its way back.
  if (candidates.size() <= 2) {
    GetNearestWaySegmentAndPoint(pos, pathSegment, pathPoint, walkableBy);
    return;
  }
  // pathPoint is still pos on this branch, as just the segment is chosen. BestAligned returns null
  // for an empty list, which three or more candidates rule out.
  pathSegment = *BestAligned(candidates, pos, direction);
}

// Has to apply the same conditions and the same limit of two as the indexed version above, or the
// segment joined would depend on whether the index is in use.
void PathManager::ScanNearestWaySegmentAndPoint(const Vector3& pos, const Vector3& direction, float maxDistance,
                                                std::optional<WaySegment>& pathSegment, Vector3& pathPoint,
                                                WayPoint::WalkableBy walkableBy) const {
  pathSegment.reset();
  pathPoint = pos;
  std::vector<const WaySegment*> candidates;
  for (const auto& segment : _segments)
    if (IsUsable(segment, walkableBy) &&
        IsJoinCandidate(segment.wp1->position(), segment.wp2->position(), pos, maxDistance))
      candidates.push_back(&segment);
  if (candidates.size() <= 2) {
    ScanNearestWaySegmentAndPoint(pos, pathSegment, pathPoint, walkableBy);
    return;
  }
  pathSegment = *BestAligned(candidates, pos, direction);
}

std::vector<WayPoint*> PathManager::GetSourceWaypointsOf(const WayPoint* targetWP) const {
  std::vector<WayPoint*> sources;
  if (!targetWP) return sources;
  // Links are stored on their source, so finding who leads to targetWP means looking through all
  // way points.
  for (const auto& ref : _allWayPoints) {
    WayPoint* wp = ref.get();
    if (!wp) continue;
    for (const auto& link : wp->_linkedWayPoints)
      if (link.get() == targetWP) {
        sources.push_back(wp);
        break;
      }
  }
  return sources;
}

std::vector<WayPoint*> PathManager::GetWay(WayPoint* from, WayPoint* to) {
  return astarWPPathFinder.FindPath(from, to);
}

WayPoint* PathManager::GetNearestWayPoint(const Vector3& point, WayPoint::WalkableBy walkOverWayPointType,
                                          Character* character) const {
  WayPoint* nearest = nullptr;
  float nearestDistance = engine::kInfinity;
  for (const auto& ref : _allWayPoints) {
    WayPoint* wp = ref.get();
    if (!IsElegible(wp, point, walkOverWayPointType, true, character)) continue;
    const float distance = engine::Distance(wp->position(), point);
    if (distance < nearestDistance) {
      nearest = wp;
      nearestDistance = distance;
    }
  }
  return nearest;
}

bool PathManager::WayPointIsDeadEnd(const WayPoint* wp) { return wp && wp->_linkedWayPoints.size() < 2; }

bool PathManager::WayPointHasLinkInDir(const WayPoint* wp, const Vector3& dir) {
  if (!wp) return false;
  // The angle is taken in 3D: a link with the right heading that climbs does not match a level
  // dir.
  for (const auto& link : wp->_linkedWayPoints)
    if (link && engine::Angle(link->position() - wp->position(), dir) < 0.001f) return true;
  return false;
}

bool PathManager::WayPointHasPerpendicularLinkInDir(const WayPoint* wp, const Vector3& dir) {
  if (!wp) return false;
  for (const auto& link : wp->_linkedWayPoints)
    if (link && engine::Angle(link->position() - wp->position(), dir) < 89.999f) return true;
  return false;
}

}  // namespace Tolvan::Blorins::BlorinsWorld
