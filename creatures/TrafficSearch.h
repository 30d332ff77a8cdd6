#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "creatures/PathMapper.h"
#include "engine/math/Math.h"

namespace Tolvan::Blorins::BlorinsWorld {

class WayPoint;

// Measures, for every walking creature of a list, the distances to the nearest creature ahead
// and behind exactly as comparing each pair of creatures does (ties to the earlier record), in
// about n log n. The graph is copied once per update; creatures are grouped by the segment they
// are on; from the way point a walker heads to, the route search runs in rounds only as far as a
// nearer creature can still be found: every hop adds to a way's length, so once a round's ways
// are longer than both distances found, no later round can give a shorter one.
class TrafficSearch {
 public:
  using CharacterMaps = PathMapper::CharacterMaps;

  // Leaves distFront/distBack and their obstacles of every record as pairwise comparison would,
  // before the dead-end rule; the records' segments and nearest points must be current.
  void Measure(CharacterMaps& maps, PathManager* pathManager);

 private:
  struct Way {
    int count = 0;
    int second = -1;
    float length = 0.0f;
    bool seen = false;
  };
  // The route search from one way point, paused between rounds.
  struct Routes {
    std::vector<Way> ways;
    std::vector<int> crossable;
    size_t round = 0;
    // Reached way points in the order found: by hop count.
    std::vector<int> found;
  };
  struct Member {
    int map;
    float toEnd;
  };
  // Creatures on one segment, by its ends in order.
  struct Group {
    int s1;
    int s2;
    std::vector<int> members;
    // Members by distance to each end, then by record order.
    std::vector<Member> byEnd1;
    std::vector<Member> byEnd2;
  };
  struct Record {
    bool walker = false;
    bool member = false;
    int group = -1;
    int target = -1;
    int source = -1;
    // Whether the creature's target links back to its source.
    bool linksBack = false;
    engine::Vector3 position{0.0f};
    engine::Vector3 nearestPoint{0.0f};
  };
  struct Best {
    float distance = engine::kInfinity;
    int map = -1;
    void Offer(float d, int m) {
      if (d < distance || (d == distance && m < map)) {
        distance = d;
        map = m;
      }
    }
  };

  int Slot(WayPoint* wp);
  void CopyGraph(const CharacterMaps& maps, PathManager* pathManager);
  void GroupCreatures(const CharacterMaps& maps);
  Routes& RoutesFrom(int target);
  // Runs the search until every way point of `hops` hops is found or it ends.
  void Grow(Routes& routes, int target, int hops);
  void MeasureFrom(CharacterMaps& maps, int from);
  void OfferGroup(const Group& group, const Routes& routes, int from, Best& front, Best& back) const;

  std::unordered_map<const WayPoint*, int> _slots;
  std::vector<WayPoint*> _points;
  std::vector<engine::Vector3> _positions;
  std::vector<int> _linkStart;
  std::vector<int> _links;
  std::vector<size_t> _rawLinkCount;
  std::vector<std::vector<int>> _groupsAt;

  std::vector<Record> _records;
  std::vector<Group> _groups;
  std::unordered_map<uint64_t, int> _groupByEnds;
  // Searches of this update by target slot, from a pool kept between updates.
  std::vector<int> _routesOf;
  std::vector<Routes> _routePool;
  size_t _routesUsed = 0;
  std::vector<uint32_t> _visited;
  uint32_t _visit = 0;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
