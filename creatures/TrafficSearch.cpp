/*
 * Finds the nearest creature ahead of and behind each walker along the way point graph. Measure
 * runs the passes in a fixed order: CopyGraph turns way points into integer slots, GroupCreatures
 * files creatures by segment using those slots, and MeasureFrom compares a walker first with its
 * own segment and then with groups met by a route search from its target. Walkers with the same
 * target share one search, which grows on demand. Slots, groups and routes hold for a single
 * Measure call; what lasts between calls is storage for reuse.
 */
#include "creatures/TrafficSearch.h"

#include <algorithm>

#include "creatures/AStarWaypointPathFinder.h"
#include "creatures/PathFinder.h"
#include "creatures/PathManager.h"
#include "creatures/WayPoint.h"
#include "engine/math/VectorMath.h"

namespace Tolvan::Blorins::BlorinsWorld {

using engine::Vector3;

namespace {

// The order of the ends matters: (1, 2) and (2, 1) give different keys, so segments running
// opposite ways form separate groups.
uint64_t EndsKey(int s1, int s2) { return (uint64_t(uint32_t(s1)) << 32) | uint32_t(s2); }

}  // namespace

int TrafficSearch::Slot(WayPoint* wp) {
  // emplace leaves an existing entry alone, so a way point keeps its first slot. The size read
  // before the push is the index the new point receives.
  auto [it, added] = _slots.emplace(wp, static_cast<int>(_points.size()));
  if (added) _points.push_back(wp);
  return it->second;
}

void TrafficSearch::CopyGraph(const CharacterMaps& maps, PathManager* pathManager) {
  _slots.clear();
  _points.clear();
  if (pathManager)
    for (const auto& wp : pathManager->allWayPoints())
      if (wp) Slot(wp.get());
  // Segment ends and the creatures' own way points get slots even if the manager does not list
  // them, since GroupCreatures looks them up with at(), which throws for an unknown one.
  for (const auto& map : maps) {
    if (PathMapper::HasBothEnds(map->segment)) {
      Slot(map->segment->wp1.get());
      Slot(map->segment->wp2.get());
    }
    if (const PathFinder* pathFinder = map->pathFinder.get()) {
      if (WayPoint* wp = pathFinder->_srcWayPoint.get()) Slot(wp);
      if (WayPoint* wp = pathFinder->_targetWayPoint.get()) Slot(wp);
    }
  }
  // Every way point a search can reach; those found here are linked in their turn.
  _linkStart.clear();
  _links.clear();
  _rawLinkCount.clear();
  // Slot can append to _points during this loop, so it runs by index and reads the size anew each
  // time; iterators would be invalidated.
  for (size_t i = 0; i < _points.size(); ++i) {
    // The links of slot i lie in _links from _linkStart[i] up to, but excluding, _linkStart[i +
    // 1]. Two points with 2 and 3 links give starts 0, 2 and 5, the last being the closing entry
    // pushed after the loop. Null links keep their place as -1.
    _linkStart.push_back(static_cast<int>(_links.size()));
    const auto& links = _points[i]->_linkedWayPoints;
    _rawLinkCount.push_back(links.size());
    for (const auto& link : links) {
      WayPoint* wp = link.get();
      _links.push_back(wp ? Slot(wp) : -1);
    }
  }
  _linkStart.push_back(static_cast<int>(_links.size()));
  _positions.resize(_points.size());
  for (size_t i = 0; i < _points.size(); ++i) _positions[i] = _points[i]->position();
}

void TrafficSearch::GroupCreatures(const CharacterMaps& maps) {
  // Records share their index with maps, which lets members, obstacles and tie-breaks all use one
  // number.
  _records.assign(maps.size(), Record{});
  _groups.clear();
  _groupByEnds.clear();
  for (size_t i = 0; i < maps.size(); ++i) {
    const PathMapper::CharacterMap& map = *maps[i];
    Record& record = _records[i];
    const engine::Transform* trans = map.trans.get();
    const PathFinder* pathFinder = map.pathFinder.get();
    record.position = trans ? trans->position() : map.nearestPoint;
    record.nearestPoint = map.nearestPoint;
    const bool onGraph = PathMapper::HasBothEnds(map.segment);
    WayPoint* target = pathFinder ? pathFinder->_targetWayPoint.get() : nullptr;
    const WayPoint* source = pathFinder ? pathFinder->_srcWayPoint.get() : nullptr;
    if (target) {
      record.target = _slots.at(target);
      record.linksBack = PathMapper::LinksTo(target, source);
    }
    if (source) record.source = _slots.at(source);
    // Two separate roles: a walker has its distances measured, a member can be found as an
    // obstacle by others. A creature too far from the graph can still be a walker without being a
    // member.
    record.walker = onGraph && source && PathMapper::IsMeasured(map);
    record.member = trans && pathFinder && onGraph &&
                    engine::Distance(record.position, map.nearestPoint) < PathMapper::kMaxDistanceToGraph;
    if (!onGraph) continue;
    const int s1 = _slots.at(map.segment->wp1.get());
    const int s2 = _slots.at(map.segment->wp2.get());
    // The group is created even if this creature is no member of it, because MeasureFrom reads a
    // walker's group through record.group.
    auto [it, added] = _groupByEnds.emplace(EndsKey(s1, s2), static_cast<int>(_groups.size()));
    if (added) _groups.push_back(Group{s1, s2, {}, {}, {}});
    record.group = it->second;
    if (record.member) _groups[static_cast<size_t>(it->second)].members.push_back(static_cast<int>(i));
  }
  _groupsAt.assign(_points.size(), {});
  for (size_t g = 0; g < _groups.size(); ++g) {
    Group& group = _groups[g];
    auto byEnd = [&](int end, std::vector<Member>& list) {
      list.clear();
      for (const int m : group.members)
        list.push_back(Member{m, PathMapper::PlanarManhattan(_positions[static_cast<size_t>(end)],
                                                             _records[static_cast<size_t>(m)].nearestPoint)});
      // OfferGroup relies on this ascending order to stop early.
      std::sort(list.begin(), list.end(), [](const Member& x, const Member& y) {
        return x.toEnd < y.toEnd || (x.toEnd == y.toEnd && x.map < y.map);
      });
    };
    byEnd(group.s1, group.byEnd1);
    byEnd(group.s2, group.byEnd2);
    _groupsAt[static_cast<size_t>(group.s1)].push_back(static_cast<int>(g));
    // A segment whose ends are the same way point is filed there once.
    if (group.s2 != group.s1) _groupsAt[static_cast<size_t>(group.s2)].push_back(static_cast<int>(g));
  }
  // A group counts as visited when its mark equals the current _visit. Raising _visit for each
  // walker makes all older marks stale without clearing the vector.
  _visited.assign(_groups.size(), 0);
  _visit = 0;
}

// Returns the search for this target, starting it on first use with the target as a way of one
// point and length 0; counts are therefore way points, not links. The reference points into
// _routePool, so a later call that enlarges the pool invalidates it.
TrafficSearch::Routes& TrafficSearch::RoutesFrom(int target) {
  int& pooled = _routesOf[static_cast<size_t>(target)];
  if (pooled < 0) {
    if (_routesUsed == _routePool.size()) _routePool.emplace_back();
    pooled = static_cast<int>(_routesUsed++);
    Routes& routes = _routePool[static_cast<size_t>(pooled)];
    routes.ways.assign(_points.size(), Way{});
    routes.crossable.clear();
    routes.found.clear();
    routes.round = 0;
    routes.ways[static_cast<size_t>(target)] = Way{1, -1, 0.0f, true};
    routes.crossable.push_back(target);
    routes.found.push_back(target);
  }
  return _routePool[static_cast<size_t>(pooled)];
}

// The rounds of AStarWaypointPathFinder::FindWaysFrom, run only as far as asked.
void TrafficSearch::Grow(Routes& routes, int target, int hops) {
  const size_t cap = static_cast<size_t>(AStarWaypointPathFinder::_maxIterations);
  // Each round expands one crossable point, in breadth-first order, so counts along crossable do
  // not fall. The first point that already has `hops` way points ends the growth, and round stays
  // on it so that the next call resumes there.
  while (routes.round < routes.crossable.size() && routes.round < cap) {
    const int node = routes.crossable[routes.round];
    const Way from = routes.ways[static_cast<size_t>(node)];
    if (from.count >= hops) break;
    for (int k = _linkStart[static_cast<size_t>(node)]; k < _linkStart[static_cast<size_t>(node) + 1]; ++k) {
      const int link = _links[static_cast<size_t>(k)];
      if (link < 0 || routes.ways[static_cast<size_t>(link)].seen) continue;
      Way& way = routes.ways[static_cast<size_t>(link)];
      if (routes.crossable.size() >= cap) {
        // With crossable full, the point is marked as seen but with count 0, which OfferGroup
        // reads as not reached; it does not enter found either.
        way = Way{0, -1, 0.0f, true};
        continue;
      }
      // second is the first way point after the target and is inherited along the way: for 5 -> 7
      // -> 9 from target 5, both 7 and 9 carry 7.
      way = Way{from.count + 1, node == target ? link : from.second,
                from.length + engine::Distance(_positions[static_cast<size_t>(node)],
                                               _positions[static_cast<size_t>(link)]),
                true};
      routes.found.push_back(link);
      // A point with a single link is a dead end: it can be reached, but no way leads on through
      // it. Null links count here too.
      if (_rawLinkCount[static_cast<size_t>(link)] > 1) routes.crossable.push_back(link);
    }
    ++routes.round;
  }
}

void TrafficSearch::OfferGroup(const Group& group, const Routes& routes, int from, Best& front, Best& back) const {
  const Record& record = _records[static_cast<size_t>(from)];
  auto reached = [&](int slot) {
    const Way& way = routes.ways[static_cast<size_t>(slot)];
    return way.seen && way.count > 0 ? &way : nullptr;
  };
  const Way* way1 = reached(group.s1);
  const Way* way2 = reached(group.s2);
  if (!way1 && !way2) return;
  // The way with fewer way points, the second end's on a tie.
  const bool first = way1 && (!way2 || way1->count < way2->count);
  const Way& way = first ? *way1 : *way2;
  const auto& members = first ? group.byEnd1 : group.byEnd2;
  const Vector3 target = _positions[static_cast<size_t>(record.target)];
  const Vector3 u = target - _positions[static_cast<size_t>(record.source)];
  // Tells whether the way leaves the target onwards or back. Walking from x = 0 to x = 10, a
  // second point at x = 4 gives -6 * 10 = -60, so the group is behind; a right-angle turn gives 0
  // and is ahead. A group touching the target itself is ahead.
  const bool ahead =
      way.count < 2 || engine::Dot(_positions[static_cast<size_t>(way.second)] - target, u) >= 0.0f;
  const float base = way.length + PathMapper::PlanarManhattan(record.position, record.nearestPoint) +
                     PathMapper::PlanarManhattan(record.nearestPoint, target);
  // The distance grows with the member's distance to the end: the nearest members decide.
  int best = -1;
  float bestDistance = 0.0f;
  for (const Member& member : members) {
    const Record& other = _records[static_cast<size_t>(member.map)];
    // Both walk towards the same way point and the other's segment is one-way.
    if (other.target == record.target && !other.linksBack) continue;
    // Adding base can round two different toEnd values to the same f, so a later member may tie
    // with a lower index; the scan goes on until f changes.
    const float f = base + member.toEnd;
    if (best < 0) {
      best = member.map;
      bestDistance = f;
    } else if (f == bestDistance) {
      best = std::min(best, member.map);
    } else {
      break;
    }
  }
  if (best >= 0) (ahead ? front : back).Offer(bestDistance, best);
}

void TrafficSearch::MeasureFrom(CharacterMaps& maps, int from) {
  PathMapper::CharacterMap& map = *maps[static_cast<size_t>(from)];
  const Record& record = _records[static_cast<size_t>(from)];
  Best front, back;
  const Group& own = _groups[static_cast<size_t>(record.group)];
  const Vector3 u = _positions[static_cast<size_t>(record.target)] - _positions[static_cast<size_t>(record.source)];
  ++_visit;
  // Creatures on the same segment, in either direction, are compared directly. Marking both groups
  // visited keeps the route search from offering them again by a detour, and skips the second key
  // when both ends are equal.
  for (const uint64_t key : {EndsKey(own.s1, own.s2), EndsKey(own.s2, own.s1)}) {
    const auto it = _groupByEnds.find(key);
    if (it == _groupByEnds.end() || _visited[static_cast<size_t>(it->second)] == _visit) continue;
    _visited[static_cast<size_t>(it->second)] = _visit;
    for (const int m : _groups[static_cast<size_t>(it->second)].members) {
      if (m == from) continue;
      // A creature at the very same nearest point gives a dot product of 0 and counts as behind.
      const Vector3& other = _records[static_cast<size_t>(m)].nearestPoint;
      const float f = PathMapper::PlanarManhattan(record.nearestPoint, other);
      (engine::Dot(other - record.nearestPoint, u) > 0.0f ? front : back).Offer(f, m);
    }
  }
  Routes& routes = RoutesFrom(record.target);
  size_t next = 0;
  for (int hops = 1;; ++hops) {
    // Grow completes this hop count before any group is offered, so OfferGroup knows both ends of
    // a segment when they are equally many hops away and its tie rule holds.
    Grow(routes, record.target, hops);
    if (next >= routes.found.size()) break;
    // Every way found from here on runs through a way point of this many hops.
    size_t end = next;
    float shortest = engine::kInfinity;
    for (; end < routes.found.size(); ++end) {
      const Way& way = routes.ways[static_cast<size_t>(routes.found[end])];
      if (way.count != hops) break;
      shortest = std::min(shortest, way.length);
    }
    // Both distances must be beaten: with 12 ahead and 8 behind, a round starting at 10 is still
    // searched and one at 13 ends the loop. An equal length goes on, as it could still bring a tie
    // with a lower index, and an infinite distance keeps the search running.
    if (shortest > front.distance && shortest > back.distance) break;
    for (; next < end; ++next)
      for (const int g : _groupsAt[static_cast<size_t>(routes.found[next])]) {
        if (_visited[static_cast<size_t>(g)] == _visit) continue;
        _visited[static_cast<size_t>(g)] = _visit;
        OfferGroup(_groups[static_cast<size_t>(g)], routes, from, front, back);
      }
  }
  map.distFront = front.distance;
  map.distBack = back.distance;
  if (front.map >= 0) map.obstacleFront = maps[static_cast<size_t>(front.map)]->trans;
  if (back.map >= 0) map.obstacleBack = maps[static_cast<size_t>(back.map)]->trans;
}

void TrafficSearch::Measure(CharacterMaps& maps, PathManager* pathManager) {
  CopyGraph(maps, pathManager);
  GroupCreatures(maps);
  // Sized by slot, so it has to follow CopyGraph; -1 means no search has been started from that
  // way point.
  _routesOf.assign(_points.size(), -1);
  _routesUsed = 0;
  for (size_t i = 0; i < maps.size(); ++i) {
    PathMapper::CharacterMap& map = *maps[i];
    // Reset for every record, so creatures that are not walkers, and walkers that meet nobody, end
    // with infinite distances and no obstacle.
    map.distFront = engine::kInfinity;
    map.distBack = engine::kInfinity;
    map.obstacleFront.reset();
    map.obstacleBack.reset();
    if (_records[i].walker) MeasureFrom(maps, static_cast<int>(i));
  }
}

}  // namespace Tolvan::Blorins::BlorinsWorld
