#pragma once
#include "engine/math/Math.h"

namespace Tolvan {

// Debug drawing helpers on the engine's debug-shape pass.
class HGizmos {
 public:
  // The outline of a plane through pos, size.x along one axis and size.y along the other.
  static void DrawPlane(const engine::Vector3& pos, const glm::vec2& size, const engine::Vector3& planeNormal);
};

}  // namespace Tolvan
