/*
 * Builds a row of spline points from a power-up to its teleport target when the Execute flag is
 * set. Update clears the flag and calls Generate, which destroys the old points, creates new ones
 * along the straight line, shifts them by the two curves and has the spline refresh itself. All
 * three references must be set, or the old route stays as it is.
 */
#include "level/PowerUpTeleportSplineGenerator.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/data/MathCodecs.h"
#include "engine/data/Reflector.h"
#include "engine/math/Rotation.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(PowerUpTeleportSplineGenerator)

void PowerUpTeleportSplineGenerator::Reflect(engine::Reflector& r) {
  r.Field("Execute", &PowerUpTeleportSplineGenerator::Execute);
  r.Field("numPointsToGenerateSpline", &PowerUpTeleportSplineGenerator::numPointsToGenerateSpline);
  r.Field("curveUp", &PowerUpTeleportSplineGenerator::curveUp);
  r.Field("curveUpL", &PowerUpTeleportSplineGenerator::curveUpL);
  r.Field("curveRight", &PowerUpTeleportSplineGenerator::curveRight);
  r.Field("curveRightL", &PowerUpTeleportSplineGenerator::curveRightL);
  r.Field("splinePath", &PowerUpTeleportSplineGenerator::splinePath);
  r.Field("powerUpTransform", &PowerUpTeleportSplineGenerator::powerUpTransform);
  r.Field("teleportTransform", &PowerUpTeleportSplineGenerator::teleportTransform);
}

void PowerUpTeleportSplineGenerator::Update() {
  engine::Behaviour::Update();
  if (!Execute) return;
  // Cleared before the work, so one request gives one attempt, even when Generate stops at a
  // missing reference.
  Execute = false;
  Generate();
}

void PowerUpTeleportSplineGenerator::Generate() {
  SplinePath* spline = splinePath.get();
  engine::Transform* start = powerUpTransform.get();
  engine::Transform* end = teleportTransform.get();
  if (!spline || !start || !end) {
    engine::Debug::LogWarning("[PowerUpTeleportSplineGenerator::Generate] The spline, the power-up and the target are "
                              "all needed. Nothing generated");
    return;
  }
  engine::SceneObject* splineObject = spline->sceneObject();
  // Inactive until the new points are in place, because the list holds empty references in
  // between.
  splineObject->SetActive(false);
  for (const auto& point : spline->_pathPoints)
    if (engine::Transform* t = point.get()) engine::Object::DestroyImmediate(t->sceneObject());
  // Fewer than two points give no route, and one alone would divide by zero below.
  const int n = std::max(numPointsToGenerateSpline, 2);
  spline->_pathPoints.assign(static_cast<std::size_t>(n), engine::Ref<engine::Transform>());
  const engine::Vector3 from = start->position();
  const engine::Vector3 to = end->position();
  for (int i = 0; i < n; ++i) {
    // Runs from 0 to 1 inclusive: 5 points give 0, 0.25, 0.5, 0.75 and 1.
    const float t = static_cast<float>(i) / static_cast<float>(n - 1);
    // Points from the target back to the start and is subtracted below. With x going from 10 to 2,
    // t = 0.25 gives an offset of 2 and a position of 8.
    const engine::Vector3 offset = (from - to) * t;
    const engine::Vector3 forward = glm::mix(start->forward(), end->forward(), t);
    // Both shifts use the power-up's own axes, not the target's. The route meets its two ends
    // exactly only where the curves give 0 at t = 0 and t = 1, or their lengths are 0.
    const engine::Vector3 position = from - offset + start->up() * (curveUp.Evaluate(t) * curveUpL) +
                                     start->right() * (curveRight.Evaluate(t) * curveRightL);
    engine::SceneObject* point = engine::SceneObject::Create("SplinePoint" + std::to_string(i), sceneObject()->scene());
    point->transform()->SetPositionAndRotation(position, engine::LookRotation(forward));
    point->transform()->SetParent(spline->transform(), true);
    spline->_pathPoints[static_cast<std::size_t>(i)] = point->transform();
  }
  splineObject->SetActive(true);
  // Sampled again: the route's points are new.
  spline->Refresh();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
