#include "creatures/WaySegmentIndex.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Geometry.h"
#include "engine/math/VectorMath.h"

namespace Tolvan::Blorins::BlorinsWorld {

using engine::Vector3;

namespace {

constexpr int kLeafSize = 4;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

WaySegmentIndex::~WaySegmentIndex() { Release(); }

void WaySegmentIndex::Release() {
  for (const auto& t : _chain)
    if (engine::Transform* transform = t.get()) transform->Unwatch();
  _chain.clear();
}

void WaySegmentIndex::Reset(const std::vector<WaySegment>& segments) {
  Release();
  _points.clear();
  _rawPoints.clear();
  _ends.clear();
  _nodes.clear();
  _order.clear();
  _built = true;
  _valid = false;
  std::unordered_map<const WayPoint*, size_t> slots;
  auto slotOf = [&](WayPoint* wp) {
    auto [it, added] = slots.emplace(wp, _rawPoints.size());
    if (added) {
      _points.emplace_back(wp);
      _rawPoints.push_back(wp);
    }
    return it->second;
  };
  for (const auto& segment : segments) {
    WayPoint* a = segment.wp1.get();
    WayPoint* b = segment.wp2.get();
    if (!a || !b) {
      // A scan reports such a segment on every query; the index leaves that to it.
      _built = false;
      return;
    }
    _ends.emplace_back(slotOf(a), slotOf(b));
  }
  if (_ends.empty()) {
    _built = false;
    return;
  }
  _valid = ReadPositions();
  if (_valid) BuildTree();
}

void WaySegmentIndex::BuildTree() {
  _order.resize(_ends.size());
  for (size_t i = 0; i < _order.size(); ++i) _order[i] = static_cast<int>(i);
  _nodes.clear();
  _nodes.reserve(2 * _ends.size() / kLeafSize + 2);
  BuildNode(0, static_cast<int>(_order.size()));
  Fit();
}

bool WaySegmentIndex::ReadPositions() {
  Release();
  _positions.resize(_rawPoints.size());
  std::unordered_map<const engine::Transform*, bool> watched;
  _extent = 0.0f;
  for (size_t i = 0; i < _rawPoints.size(); ++i) {
    const Vector3 p = _rawPoints[i]->position();
    if (!Finite(p)) return false;
    _positions[i] = p;
    _extent = std::max({_extent, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
    for (engine::Transform* t = _rawPoints[i]->transform(); t; t = t->parent())
      if (watched.emplace(t, true).second) {
        t->Watch();
        _chain.emplace_back(t);
      }
  }
  _seenStamp = engine::Transform::watchedStamp();
  _seenDestroyed = engine::Object::destroyedCount();
  return true;
}

bool WaySegmentIndex::Verify() const {
  for (const auto& p : _points)
    if (!p) return false;
  for (const auto& t : _chain)
    if (!t) return false;
  return true;
}

bool WaySegmentIndex::Refresh() {
  if (!_built) return false;
  if (_seenDestroyed != engine::Object::destroyedCount()) {
    if (!Verify()) {
      _valid = false;
      _built = false;
      Release();
      return false;
    }
    _seenDestroyed = engine::Object::destroyedCount();
  }
  if (_valid && _seenStamp == engine::Transform::watchedStamp()) return true;
  _valid = ReadPositions();
  // Moved way points keep the tree's shape; only the boxes follow them.
  if (_valid) _nodes.empty() ? BuildTree() : Fit();
  return _valid;
}

int WaySegmentIndex::BuildNode(int first, int count) {
  const int index = static_cast<int>(_nodes.size());
  _nodes.emplace_back();
  if (count <= kLeafSize) {
    _nodes[static_cast<size_t>(index)].first = first;
    _nodes[static_cast<size_t>(index)].count = count;
    return index;
  }
  Vector3 lo(engine::kInfinity), hi(-engine::kInfinity);
  for (int i = first; i < first + count; ++i) {
    const auto& [a, b] = _ends[static_cast<size_t>(_order[static_cast<size_t>(i)])];
    const Vector3 c = (_positions[a] + _positions[b]) * 0.5f;
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  const Vector3 size = hi - lo;
  const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
  const auto middle = _order.begin() + first + count / 2;
  std::nth_element(_order.begin() + first, middle, _order.begin() + first + count, [&](int x, int y) {
    const auto& [xa, xb] = _ends[static_cast<size_t>(x)];
    const auto& [ya, yb] = _ends[static_cast<size_t>(y)];
    const float cx = _positions[xa][axis] + _positions[xb][axis];
    const float cy = _positions[ya][axis] + _positions[yb][axis];
    return cx < cy || (cx == cy && x < y);
  });
  const int left = BuildNode(first, count / 2);
  const int right = BuildNode(first + count / 2, count - count / 2);
  _nodes[static_cast<size_t>(index)].left = left;
  _nodes[static_cast<size_t>(index)].right = right;
  return index;
}

void WaySegmentIndex::Fit() {
  // Children always come after their parent.
  for (size_t n = _nodes.size(); n-- > 0;) {
    Node& node = _nodes[n];
    if (node.right < 0) {
      node.lo = Vector3(engine::kInfinity);
      node.hi = Vector3(-engine::kInfinity);
      for (int i = node.first; i < node.first + node.count; ++i) {
        const auto& [a, b] = _ends[static_cast<size_t>(_order[static_cast<size_t>(i)])];
        node.lo = glm::min(node.lo, glm::min(_positions[a], _positions[b]));
        node.hi = glm::max(node.hi, glm::max(_positions[a], _positions[b]));
      }
    } else {
      const Node& l = _nodes[static_cast<size_t>(node.left)];
      const Node& r = _nodes[static_cast<size_t>(node.right)];
      node.lo = glm::min(l.lo, r.lo);
      node.hi = glm::max(l.hi, r.hi);
    }
  }
}

double WaySegmentIndex::BoxDistance(const Node& node, const Vector3& pos) {
  double sum = 0.0;
  for (int axis = 0; axis < 3; ++axis) {
    const double v = pos[axis];
    const double d = v < node.lo[axis] ? node.lo[axis] - v : (v > node.hi[axis] ? v - node.hi[axis] : 0.0);
    sum += d * d;
  }
  return std::sqrt(sum);
}

// Float rounding may put a computed distance a little below the exact one that the boxes bound.
double WaySegmentIndex::Margin(const Vector3& pos, double distance) const {
  const double scale = 1.0 + distance + _extent + std::max({std::fabs(pos.x), std::fabs(pos.y), std::fabs(pos.z)});
  return 1e-4 * scale;
}

int WaySegmentIndex::Nearest(const Vector3& pos, const Usable& usable, Vector3& point) const {
  int best = -1;
  float bestDistance = engine::kInfinity;
  int stack[64];
  int top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const Node& node = _nodes[static_cast<size_t>(stack[--top])];
    if (best >= 0 && BoxDistance(node, pos) > double(bestDistance) + Margin(pos, bestDistance)) continue;
    if (node.right >= 0) {
      const Node& l = _nodes[static_cast<size_t>(node.left)];
      const Node& r = _nodes[static_cast<size_t>(node.right)];
      // The nearer child is searched first.
      const bool leftFirst = BoxDistance(l, pos) <= BoxDistance(r, pos);
      stack[top++] = leftFirst ? node.right : node.left;
      stack[top++] = leftFirst ? node.left : node.right;
      continue;
    }
    for (int i = node.first; i < node.first + node.count; ++i) {
      const int s = _order[static_cast<size_t>(i)];
      if (!usable(static_cast<size_t>(s))) continue;
      const auto& [a, b] = _ends[static_cast<size_t>(s)];
      const Vector3 q = engine::Geometry::ProjectPointOnSegment(_positions[a], _positions[b], pos);
      const float distance = engine::Distance(pos, q);
      if (distance < bestDistance || (distance == bestDistance && best >= 0 && s < best)) {
        best = s;
        bestDistance = distance;
        point = q;
      }
    }
  }
  return best;
}

void WaySegmentIndex::Near(const Vector3& pos, float reach, std::vector<size_t>& found) const {
  found.clear();
  const double limit = double(reach) + Margin(pos, reach);
  int stack[64];
  int top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const Node& node = _nodes[static_cast<size_t>(stack[--top])];
    if (BoxDistance(node, pos) > limit) continue;
    if (node.right >= 0) {
      stack[top++] = node.left;
      stack[top++] = node.right;
      continue;
    }
    for (int i = node.first; i < node.first + node.count; ++i) found.push_back(static_cast<size_t>(_order[static_cast<size_t>(i)]));
  }
  std::sort(found.begin(), found.end());
}

}  // namespace Tolvan::Blorins::BlorinsWorld
