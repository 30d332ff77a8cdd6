#pragma once
#include "engine/render/Renderer.h"

namespace engine {

class Reflector;

// A trail left behind a moving object. `time` is its length in seconds: how long a point stays;
// setting it to 0 drops every point.
class TrailRenderer : public Renderer {
 public:
  ENGINE_TYPE(TrailRenderer, Renderer)

  static void Reflect(Reflector& r);

  float time = 5.0f;
};

}  // namespace engine
