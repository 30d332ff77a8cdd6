#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Reflector;
}  // namespace engine

// Turns its object to face the camera (`_forcedCamera`, else the main camera) when enabled and
// every frame; with `_bForceUp` it stands upright, facing the camera on the horizontal plane.
class Billboard : public engine::Behaviour {
  ENGINE_TYPE(Billboard, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  bool _bForceUp = false;
  engine::Ref<engine::Camera> _forcedCamera;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Face();
  engine::Ref<engine::Camera> _mainCamera;
};
