#pragma once
#include <optional>

#include "engine/math/Math.h"

namespace engine {
class Camera;
}

namespace Tolvan {

struct Ray {
  engine::Vector3 origin{0.0f};
  engine::Vector3 direction{0.0f, 0.0f, 1.0f};
};

// Rays into the level from the screen.
class PointerRay {
 public:
  // The active scene's main camera: the first enabled camera on an object tagged "MainCamera".
  static engine::Camera* MainCamera();
  // The ray from the camera through the screen pixel (from the bottom left), by its vertical
  // field of view and the screen's aspect.
  static Ray ScreenPointToRay(const engine::Camera& camera, engine::Vector2 screenPoint);
  // The ray through the pointer from the main camera; none without one.
  static std::optional<Ray> FromPointer();
};

}  // namespace Tolvan
