#pragma once
#include "engine/math/Math.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Tolvan {

class RectExtensions {
 public:
  // The world position as a point of the parent rectangle, from its centre: the camera's viewport
  // point of the position times the rectangle's size, minus half the size.
  static engine::Vector2 WorldToCanvas(const engine::RectTransform& parentTransform, engine::Vector3 world_position,
                                       const engine::Camera& camera);
  // Where the world position is in the camera's view: 0 to 1 across and up, with the distance
  // along the view as z.
  static engine::Vector3 WorldToViewportPoint(const engine::Camera& camera, engine::Vector3 world_position);
};

}  // namespace Tolvan
