#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/render/DebugLines.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

// An authoring aid: draws, as gizmos, the flight of a body thrown from its position along its
// forward axis at `speed` under the physics gravity, and where that flight crosses the plane of
// the shooter's frame.
class ParabolaDrawer : public engine::Behaviour, public engine::GizmoSource {
  ENGINE_TYPE(ParabolaDrawer, engine::Behaviour)

  static constexpr int kSegments = 24;
  static constexpr float kSegmentTime = 0.1f;
  static constexpr float kMarkRadius = 0.1f;

  static void Reflect(engine::Reflector& r);

  // The flight's kSegments + 1 points, kSegmentTime apart.
  std::vector<engine::Vector3> FlightPoints() const;
  void OnDrawGizmos() override;

  float speed = 0.0f;
  engine::Ref<engine::Transform> shooter;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
