#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {
class Reflector;
}  // namespace engine

// Carries the camera that renders a UI for scene data; it does nothing itself.
class RenderUICamera : public engine::Behaviour {
  ENGINE_TYPE(RenderUICamera, engine::Behaviour)

 public:
  static void Reflect(engine::Reflector& r);

  engine::Ref<engine::Camera> CameraRender;
};
