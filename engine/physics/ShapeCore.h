#pragma once
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btVector3.h>

#include <optional>

// The simple convex shapes as Bullet rounds them: a core grown by a margin. The closed-form ray
// and overlap tests both work on this.
namespace engine::bullet {

struct ShapeCore {
  // A box of half extents `half`, or else the segment a..b (a point when its ends meet); in the
  // shape's own frame.
  bool box = false;
  btVector3 half{0, 0, 0};
  btVector3 a{0, 0, 0};
  btVector3 b{0, 0, 0};
  btScalar margin = 0.0f;

  // The point of the core nearest `p`, in the shape's frame.
  btVector3 Closest(const btVector3& p) const;
};

// Boxes, spheres and capsules of unit scaling; nothing for any other shape.
std::optional<ShapeCore> CoreOf(const btCollisionShape& shape);

btVector3 ClosestOnSegment(const btVector3& p, const btVector3& p0, const btVector3& p1);

}  // namespace engine::bullet
