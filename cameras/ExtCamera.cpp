#include "cameras/ExtCamera.h"

#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Tolvan {

void ExtCamera::CopyFromPreserveMasksAndBackground(engine::Camera* camera, const engine::Camera* fromCamera) {
  if (!camera || !fromCamera) return;
  const int mask = camera->cullingMask;
  const glm::vec4 background = camera->backgroundColor;
  camera->CopyFrom(*fromCamera);
  camera->cullingMask = mask;
  camera->backgroundColor = background;
}

bool ExtCamera::IsRenderingLayer(const engine::Camera* camera, int layer) {
  if (!camera) return false;
  // The remainder is kept in 0..31 so the shift stays defined for any layer.
  const int bit = ((layer % 32) + 32) % 32;
  return (static_cast<uint32_t>(camera->cullingMask) >> bit & 1u) != 0;
}

}  // namespace Tolvan
