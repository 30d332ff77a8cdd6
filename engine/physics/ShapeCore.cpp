#include "engine/physics/ShapeCore.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

namespace engine::bullet {

btVector3 ClosestOnSegment(const btVector3& p, const btVector3& p0, const btVector3& p1) {
  const btVector3 ba = p1 - p0;
  const btScalar baba = ba.dot(ba);
  if (!(baba > 0.0f)) return p0;
  return p0 + ba * std::clamp(ba.dot(p - p0) / baba, btScalar(0), btScalar(1));
}

btVector3 ShapeCore::Closest(const btVector3& p) const {
  if (!box) return ClosestOnSegment(p, a, b);
  btVector3 clamped = p;
  clamped.setMax(-half);
  clamped.setMin(half);
  return clamped;
}

std::optional<ShapeCore> CoreOf(const btCollisionShape& shape) {
  if (shape.getLocalScaling() != btVector3(1, 1, 1)) return std::nullopt;
  ShapeCore core;
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      const auto& box = static_cast<const btBoxShape&>(shape);
      core.box = true;
      core.half = box.getHalfExtentsWithoutMargin();
      core.margin = box.getMargin();
      return core;
    }
    case SPHERE_SHAPE_PROXYTYPE:
      core.margin = static_cast<const btSphereShape&>(shape).getRadius();
      return core;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      core.b[capsule.getUpAxis()] = capsule.getHalfHeight();
      core.a = -core.b;
      core.margin = capsule.getRadius();
      return core;
    }
    default: return std::nullopt;
  }
}

}  // namespace engine::bullet
