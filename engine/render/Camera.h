#pragma once
#include "engine/core/Component.h"

namespace engine {

class Reflector;

// Marks its object's placement as a camera pose: the view looks along the object's forward axis.
class Camera : public Component {
 public:
  ENGINE_TYPE(Camera, Component)

  static void Reflect(Reflector& r);

  // Vertical field of view in degrees.
  float fieldOfView = 60.0f;
};

}  // namespace engine
