#include "framework/core/HGizmos.h"

#include "engine/render/DebugLines.h"

namespace Tolvan {

void HGizmos::DrawPlane(const engine::Vector3& pos, const glm::vec2& size, const engine::Vector3& planeNormal) {
  // Not normalised: the size scales with the normal's length, as the callers expect.
  const engine::Vector3 v = glm::cross(planeNormal, engine::Vec3::right);
  const engine::Vector3 u = glm::cross(planeNormal, v);
  const engine::Vector3 c0 = pos + v * size.y + u * size.x;
  const engine::Vector3 c1 = pos + v * size.y - u * size.x;
  const engine::Vector3 c2 = pos - v * size.y - u * size.x;
  const engine::Vector3 c3 = pos - v * size.y + u * size.x;
  engine::DebugLines::DrawLine(c0, c1);
  engine::DebugLines::DrawLine(c1, c2);
  engine::DebugLines::DrawLine(c2, c3);
  engine::DebugLines::DrawLine(c3, c0);
}

}  // namespace Tolvan
