#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

class RenderTexture;

// A full-screen effect on a camera's picture. The enabled effects on a camera's object run after
// the camera has drawn, in the order of the object's components, each from the previous one's
// result; an effect reads `source` and writes `destination` (same size).
class ImageEffect : public Behaviour {
 public:
  ENGINE_TYPE(ImageEffect, Behaviour)

  virtual void OnRenderImage(const RenderTexture& source, RenderTexture& destination);
};

}  // namespace engine
