#include "engine/physics/ShapeOverlap.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

namespace engine::bullet {

namespace {

bool UnitScaling(const btCollisionShape& shape) { return shape.getLocalScaling() == btVector3(1, 1, 1); }

// A segment in world space grown by a radius: a capsule, or a sphere when its ends meet.
struct Rounded {
  btVector3 a;
  btVector3 b;
  btScalar radius;
};

}  // namespace

bool IsRoundedShape(const btCollisionShape& shape) {
  return (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE || shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) &&
         UnitScaling(shape);
}

namespace {

std::optional<Rounded> RoundedOf(const btCollisionShape& shape, const btTransform& world) {
  if (!IsRoundedShape(shape)) return std::nullopt;
  if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    const btScalar r = static_cast<const btSphereShape&>(shape).getRadius();
    return Rounded{world.getOrigin(), world.getOrigin(), r};
  }
  if (shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
    const auto& capsule = static_cast<const btCapsuleShape&>(shape);
    btVector3 half(0, 0, 0);
    half[capsule.getUpAxis()] = capsule.getHalfHeight();
    return Rounded{world * -half, world * half, capsule.getRadius()};
  }
  return std::nullopt;
}

// The probe: how far a world point lies from its core, and the margin that rounds the core.
struct Probe {
  const btTransform* world = nullptr;
  bool box = false;
  btVector3 core{0, 0, 0};
  Rounded rounded{};
  btScalar margin = 0.0f;

  btScalar Distance(const btVector3& p) const {
    if (box) {
      const btVector3 local = world->invXform(p);
      btVector3 clamped = local;
      clamped.setMax(-core);
      clamped.setMin(core);
      return (local - clamped).length();
    }
    const btVector3 ab = rounded.b - rounded.a;
    const btScalar abab = ab.length2();
    const btScalar t = abab > 0.0f ? std::clamp((p - rounded.a).dot(ab) / abab, btScalar(0), btScalar(1)) : 0.0f;
    return (p - (rounded.a + ab * t)).length();
  }
};

std::optional<Probe> ProbeOf(const btConvexShape& shape, const btTransform& world) {
  Probe probe;
  probe.world = &world;
  if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    if (!UnitScaling(shape)) return std::nullopt;
    const auto& box = static_cast<const btBoxShape&>(shape);
    probe.box = true;
    probe.core = box.getHalfExtentsWithoutMargin();
    probe.margin = box.getMargin();
    return probe;
  }
  const std::optional<Rounded> rounded = RoundedOf(shape, world);
  if (!rounded) return std::nullopt;
  probe.rounded = *rounded;
  probe.margin = rounded->radius;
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

std::optional<bool> ShapesOverlap(const btConvexShape& probe, const btTransform& probeWorld,
                                  const btCollisionShape& shape, const btTransform& shapeWorld) {
  const std::optional<Rounded> target = RoundedOf(shape, shapeWorld);
  if (!target) return std::nullopt;
  const std::optional<Probe> p = ProbeOf(probe, probeWorld);
  if (!p) return std::nullopt;
  return Within(*p, target->a, target->b, p->margin + target->radius);
}

}  // namespace engine::bullet
