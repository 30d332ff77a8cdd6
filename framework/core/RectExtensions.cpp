#include "framework/core/RectExtensions.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Tolvan {

engine::Vector3 RectExtensions::WorldToViewportPoint(const engine::Camera& camera, engine::Vector3 world_position) {
  const engine::Transform* t = camera.transform();
  const engine::Vector3 local = t->InverseTransformDirection(world_position - t->position());
  const float aspect = float(engine::Screen::width()) / float(engine::Screen::height());
  const float tanHalf = std::tan(camera.fieldOfView * 0.5f * 0.0174532924f);
  // A point in the camera's plane has no place in the view; it is put at the centre.
  if (local.z == 0.0f) return {0.5f, 0.5f, 0.0f};
  const float x = local.x / (local.z * tanHalf * aspect);
  const float y = local.y / (local.z * tanHalf);
  return {x * 0.5f + 0.5f, y * 0.5f + 0.5f, local.z};
}

engine::Vector2 RectExtensions::WorldToCanvas(const engine::RectTransform& parentTransform, engine::Vector3 world_position,
                                              const engine::Camera& camera) {
  const engine::Vector3 vp = WorldToViewportPoint(camera, world_position);
  const engine::Vector2 s = parentTransform.rect().size();
  return {vp.x * s.x - s.x / 2.0f, vp.y * s.y - s.y / 2.0f};
}

}  // namespace Tolvan
