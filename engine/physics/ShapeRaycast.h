#pragma once
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

// Ray tests against the simple convex shapes, worked out in closed form. Bullet's general ray test
// walks an iterative cast towards the surface of each shape, which costs a microsecond or two a
// shape; these meet the same surfaces (a box rounded by its collision margin, a capsule, a sphere)
// in a few dozen operations and land on them exactly instead of up to a millimetre short.
namespace engine::bullet {

enum class ShapeRay { Miss, Hit, NotSimple };

// The first point where the segment `from`..`to` (world space) enters `shape` placed at `world`:
// its fraction of the segment and the surface normal there (world space, unit length). A segment
// that starts inside the shape's rounding, heading inwards, hits at fraction 0; one that starts
// deeper inside, or heads outwards, misses, as Bullet's cast does. Shapes other than a box, sphere
// or capsule of unit scaling give NotSimple, as IsSimpleShape tells beforehand.
bool IsSimpleShape(const btCollisionShape& shape);

ShapeRay RaycastShape(const btCollisionShape& shape, const btTransform& world, const btVector3& from,
                      const btVector3& to, btScalar& fraction, btVector3& normal);

}  // namespace engine::bullet
