/*
 * Finds the main camera and builds world rays through screen points, which the mouse code uses for
 * its casts.
 */
#include "input/PointerRay.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Tolvan {

engine::Camera* PointerRay::MainCamera() {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  if (!scene) return nullptr;
  for (engine::Camera* c : scene->FindComponents<engine::Camera>(false))
    if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

Ray PointerRay::ScreenPointToRay(const engine::Camera& camera, engine::Vector2 screenPoint) {
  const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
  // The field of view is in degrees, and the factor is pi / 180.
  const float tanHalf = std::tan(camera.fieldOfView * 0.5f * 0.0174532924f);
  // Maps pixels to -1..1, then to offsets at distance 1 ahead of the camera. On a 1920 by 1080
  // screen with a 60 degree view, the right edge gives about 1.03 and the top edge 0.58.
  const float x = (2.0f * screenPoint.x / w - 1.0f) * tanHalf * (w / h);
  const float y = (2.0f * screenPoint.y / h - 1.0f) * tanHalf;
  const engine::Transform* t = camera.transform();
  // Normalised so that lengths along the ray are world distances.
  return {t->position(), glm::normalize(t->forward() + t->right() * x + t->up() * y)};
}

std::optional<Ray> PointerRay::FromPointer() {
  engine::Camera* camera = MainCamera();
  if (!camera) return std::nullopt;
  return ScreenPointToRay(*camera, engine::Vector2(engine::Input::mousePosition()));
}

}  // namespace Tolvan
