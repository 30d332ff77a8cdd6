#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "creatures/WaySegment.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace Tolvan::Blorins::BlorinsWorld {

// A bounding-volume tree over the segments of a graph, for nearest-segment queries that give
// exactly what a scan over every segment in order gives, ties to the lower index included. It
// caches the way points' positions and watches every transform they hang from, so a way point
// that moves with its trap is seen before the next query; whether a segment is usable is asked
// afresh on each query.
class WaySegmentIndex {
 public:
  using Usable = std::function<bool(size_t)>;

  WaySegmentIndex() = default;
  ~WaySegmentIndex();
  WaySegmentIndex(const WaySegmentIndex&) = delete;
  WaySegmentIndex& operator=(const WaySegmentIndex&) = delete;

  // Indexes these segments; they must stay as they are until the next Reset.
  void Reset(const std::vector<WaySegment>& segments);
  // Brings the cached positions up to date; false when the index cannot answer for the scan
  // (no segments given, a way point destroyed, a position that is not finite).
  bool Refresh();

  // The usable segment with the smallest distance from pos to its nearest point, the lower
  // index on a tie; -1 when none is usable. point is that nearest point.
  int Nearest(const engine::Vector3& pos, const Usable& usable, engine::Vector3& point) const;
  // In ascending order, every segment whose box comes within reach of pos; a superset of the
  // segments whose nearest point does.
  void Near(const engine::Vector3& pos, float reach, std::vector<size_t>& found) const;

  engine::Vector3 Start(size_t segment) const { return _positions[_ends[segment].first]; }
  engine::Vector3 End(size_t segment) const { return _positions[_ends[segment].second]; }

 private:
  struct Node {
    engine::Vector3 lo{0.0f};
    engine::Vector3 hi{0.0f};
    // Children for an inner node (right == -1 marks a leaf); a leaf's range of _order.
    int left = -1;
    int right = -1;
    int first = 0;
    int count = 0;
  };

  void Release();
  bool Verify() const;
  bool ReadPositions();
  void BuildTree();
  int BuildNode(int first, int count);
  void Fit();
  double Margin(const engine::Vector3& pos, double distance) const;
  static double BoxDistance(const Node& node, const engine::Vector3& pos);

  std::vector<engine::Ref<WayPoint>> _points;
  std::vector<WayPoint*> _rawPoints;
  std::vector<std::pair<size_t, size_t>> _ends;
  std::vector<engine::Vector3> _positions;
  // Every transform the way points hang from, themselves included; each is watched.
  std::vector<engine::Ref<engine::Transform>> _chain;
  std::vector<int> _order;
  std::vector<Node> _nodes;
  uint64_t _seenStamp = 0;
  uint64_t _seenDestroyed = 0;
  bool _built = false;
  bool _valid = false;
  float _extent = 0.0f;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
