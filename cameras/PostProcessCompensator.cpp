#include "cameras/PostProcessCompensator.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/math/Geometry.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/RenderSettings.h"

namespace Tolvan {

ENGINE_REGISTER(PostProcessCompensator)

namespace {
constexpr float kGizmoPlaneSize = 5.0f;
constexpr float kGizmoPointSize = 0.2f;
}  // namespace

void PostProcessCompensator::Reflect(engine::Reflector& r) {
  r.Field("_drawGizmos", &PostProcessCompensator::_drawGizmos);
}

PostProcessCompensator::PostProcessCompensator() = default;
PostProcessCompensator::~PostProcessCompensator() = default;

void PostProcessCompensator::Awake() {
  engine::Behaviour::Awake();
  _mainCamera = engine::Camera::main();
  if (!_mainCamera) {
    engine::Debug::LogError("[PostProcessCompensator] No reference camera assigned.");
    return;
  }
  _initialPos = _mainCamera->transform()->position();
  _initialFogDist = engine::RenderSettings::fogStartDistance();
  _fogRange = engine::RenderSettings::fogEndDistance() - _initialFogDist;
}

engine::Vector3 PostProcessCompensator::ViewAxisTravel() const {
  const engine::Transform* own = transform();
  const engine::Vector3 up = own->up();
  const engine::Vector3 right = own->right();
  // Lines along an axis always meet the plane normal to it; the own position stands in otherwise.
  const engine::Vector3 level =
      engine::Geometry::LinePlaneIntersection(own->position(), up, up, _initialPos).value_or(own->position());
  const engine::Vector3 onAxis = engine::Geometry::LinePlaneIntersection(level, right, right, _initialPos).value_or(level);
  return onAxis - _initialPos;
}

void PostProcessCompensator::LateUpdate() {
  engine::Behaviour::LateUpdate();
  const engine::Vector3 travel = ViewAxisTravel();
  const float sign = travel.y < 0.0f ? -1.0f : 1.0f;
  const float start = _initialFogDist + engine::Magnitude(travel) * sign;
  engine::RenderSettings::SetFogStartDistance(start);
  engine::RenderSettings::SetFogEndDistance(start + _fogRange);
  if (!_drawGizmos) return;
  const engine::Transform* own = transform();
  engine::DebugLines::DrawCube(_initialPos, engine::Vector3(kGizmoPointSize));
  for (const engine::Vector3& normal : {own->up(), own->right()}) {
    // Each plane as its two diagonals, 5 x 5.
    const engine::Vector3 a = engine::Normalize(engine::Geometry::ProjectVectorOnPlane(normal, own->forward()));
    const engine::Vector3 b = engine::Cross(normal, a);
    const float half = kGizmoPlaneSize * 0.5f;
    engine::DebugLines::DrawLine(_initialPos - (a + b) * half, _initialPos + (a + b) * half);
    engine::DebugLines::DrawLine(_initialPos - (a - b) * half, _initialPos + (a - b) * half);
  }
  engine::DebugLines::DrawCube(_initialPos + travel, engine::Vector3(kGizmoPointSize));
}

}  // namespace Tolvan
