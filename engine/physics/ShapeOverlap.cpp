#include "engine/physics/ShapeOverlap.h"

#include <algorithm>

#include "engine/physics/ShapeCore.h"

namespace engine::bullet {

namespace {

// A segment in world space grown by a radius: a capsule, or a sphere when its ends meet.
struct Rounded {
  btVector3 a;
  btVector3 b;
  btScalar radius;
};

std::optional<Rounded> RoundedOf(const btCollisionShape& shape, const btTransform& world) {
  const std::optional<ShapeCore> core = CoreOf(shape);
  if (!core || core->box) return std::nullopt;
  return Rounded{world * core->a, world * core->b, core->margin};
}

// The probe: how far a world point lies from its core, and the margin that rounds the core.
struct Probe {
  const btTransform* world = nullptr;
  ShapeCore core;
  Rounded rounded{};

  btScalar Distance(const btVector3& p) const {
    if (!core.box) return (p - ClosestOnSegment(p, rounded.a, rounded.b)).length();
    const btVector3 local = world->invXform(p);
    return (local - core.Closest(local)).length();
  }
};

std::optional<Probe> ProbeOf(const btConvexShape& shape, const btTransform& world) {
  const std::optional<ShapeCore> core = CoreOf(shape);
  if (!core) return std::nullopt;
  Probe probe;
  probe.world = &world;
  probe.core = *core;
  if (!core->box) probe.rounded = Rounded{world * core->a, world * core->b, core->margin};
  return probe;
}

// Whether the segment a..b comes within `reach` of the probe's core. The distance along the
// segment is convex, so a golden-section search finds its least value; each look at the middle
// also bounds it from below, since the distance changes no faster than the point moves.
bool Within(const Probe& probe, const btVector3& a, const btVector3& b, btScalar reach) {
  auto at = [&](btScalar t) { return probe.Distance(a.lerp(b, t)); };
  const btScalar length = (b - a).length();
  const btScalar mid = at(0.5f);
  if (mid <= reach || at(0.0f) <= reach || at(1.0f) <= reach) return true;
  if (mid - 0.5f * length > reach) return false;
  constexpr btScalar kGolden = 0.38196601f;
  btScalar lo = 0.0f, hi = 1.0f;
  btScalar x1 = lo + kGolden * (hi - lo), x2 = hi - kGolden * (hi - lo);
  btScalar f1 = at(x1), f2 = at(x2);
  for (int i = 0; i < 40 && (hi - lo) * length > 1e-6f; ++i) {
    if (f1 <= reach || f2 <= reach) return true;
    if (f1 < f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = lo + kGolden * (hi - lo);
      f1 = at(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = hi - kGolden * (hi - lo);
      f2 = at(x2);
    }
  }
  return std::min(f1, f2) <= reach;
}

}  // namespace

bool IsRoundedShape(const btCollisionShape& shape) {
  const std::optional<ShapeCore> core = CoreOf(shape);
  return core && !core->box;
}

std::optional<bool> ShapesOverlap(const btConvexShape& probe, const btTransform& probeWorld,
                                  const btCollisionShape& shape, const btTransform& shapeWorld) {
  const std::optional<Rounded> target = RoundedOf(shape, shapeWorld);
  if (!target) return std::nullopt;
  const std::optional<Probe> p = ProbeOf(probe, probeWorld);
  if (!p) return std::nullopt;
  return Within(*p, target->a, target->b, p->core.margin + target->radius);
}

}  // namespace engine::bullet
