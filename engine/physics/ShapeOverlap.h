#pragma once
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <LinearMath/btTransform.h>

#include <optional>

// Overlap tests between a query's probe (box, sphere or capsule) and the creature-like shapes
// (spheres and capsules), worked out in closed form: each is a core (a box, a segment or a point)
// grown by a margin, and two touch when their cores come within the sum of their margins. Bullet's
// general test runs its iterative distance search for each such pair.
namespace engine::bullet {

// A sphere or capsule of unit scaling: a shape the closed form can take as the other side.
bool IsRoundedShape(const btCollisionShape& shape);

// Whether `probe` placed at `probeWorld` touches `shape` placed at `shapeWorld`; nothing when the
// pair is not one of the simple ones and Bullet's own test must answer.
std::optional<bool> ShapesOverlap(const btConvexShape& probe, const btTransform& probeWorld,
                                  const btCollisionShape& shape, const btTransform& shapeWorld);

}  // namespace engine::bullet
