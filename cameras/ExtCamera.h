#pragma once

namespace engine {
class Camera;
}

namespace Tolvan {

// Camera utilities.
class ExtCamera {
 public:
  // Every setting and the pose of fromCamera, but camera keeps its culling mask and background.
  static void CopyFromPreserveMasksAndBackground(engine::Camera* camera, const engine::Camera* fromCamera);
  // Whether bit (layer mod 32) of the culling mask is set; a negative layer counts from the top bit.
  static bool IsRenderingLayer(const engine::Camera* camera, int layer);
};

}  // namespace Tolvan
