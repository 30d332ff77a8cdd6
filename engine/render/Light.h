#pragma once
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

class Reflector;

enum class LightType { Spot, Directional, Point };

// A light of the scene, lighting what the rasteriser draws while enabled on an active object.
// A directional light shines along its object's forward axis; point and spot lights fade out
// over `range`, a spot light within `spotAngle` degrees of its forward axis.
class Light : public Component {
 public:
  ENGINE_TYPE(Light, Component)

  static void Reflect(Reflector& r);

  LightType type = LightType::Directional;
  glm::vec4 color{1.0f};
  float intensity = 1.0f;
  float range = 10.0f;
  float spotAngle = 30.0f;
};

}  // namespace engine
