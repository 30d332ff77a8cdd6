/*
 * Computes a sampled ballistic flight and draws it as blue lines. When a shooter is set, it also
 * marks where the flight crosses the shooter's plane, the first crossing in yellow and later ones
 * in blue. The points are computed anew on each draw, so changes to the transform, speed or
 * gravity show at once.
 */
#include "traps/devaids/ParabolaDrawer.h"

#include <cmath>

#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Physics.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(ParabolaDrawer)

namespace {
const glm::vec4 kBlue{0.0f, 0.0f, 1.0f, 1.0f};
const glm::vec4 kYellow{1.0f, 0.92f, 0.016f, 1.0f};
}  // namespace

void ParabolaDrawer::Reflect(engine::Reflector& r) {
  r.Field("speed", &ParabolaDrawer::speed);
  r.Field("shooter", &ParabolaDrawer::shooter);
}

std::vector<engine::Vector3> ParabolaDrawer::FlightPoints() const {
  const engine::Vector3 start = transform()->position();
  const engine::Vector3 velocity = transform()->forward() * speed;
  const engine::Vector3 gravity = engine::Physics::gravity();
  std::vector<engine::Vector3> points;
  // The bound is inclusive because 24 segments need 25 points; the last lies at 2.4 seconds.
  for (int i = 0; i <= kSegments; ++i) {
    const float t = kSegmentTime * static_cast<float>(i);
    // Each point comes from the closed formula rather than from the point before, so no error
    // builds up.
    points.push_back(start + velocity * t + gravity * (0.5f * t * t));
  }
  return points;
}

void ParabolaDrawer::OnDrawGizmos() {
  const std::vector<engine::Vector3> points = FlightPoints();
  for (size_t i = 1; i < points.size(); ++i) engine::DebugLines::DrawLine(points[i - 1], points[i], kBlue);
  if (!shooter) return;
  // Each crossing of the plane through the shooter normal to its forward axis; the first is the
  // chosen one.
  const engine::Vector3 normal = shooter->forward(), origin = shooter->position();
  bool chosen = true;
  for (size_t i = 1; i < points.size(); ++i) {
    const float a = engine::Dot(points[i - 1] - origin, normal), b = engine::Dot(points[i] - origin, normal);
    // Zero counts as the front side, so a point exactly on the plane is not marked twice:
    // distances -1, 0, 2 give one crossing, in the first segment.
    if ((a < 0.0f) == (b < 0.0f) || a == b) continue;
    // The fraction of the segment before the plane: a = -1 and b = 3 give -1 / -4 = 0.25.
    const engine::Vector3 hit = engine::Lerp(points[i - 1], points[i], a / (a - b));
    // The debug shapes have no sphere: a cube as wide marks the point.
    engine::DebugLines::SetColor(chosen ? kYellow : kBlue);
    engine::DebugLines::DrawCube(hit, engine::Vector3(kMarkRadius * 2.0f));
    chosen = false;
  }
}

}  // namespace Tolvan::Blorins::BlorinsWorld
