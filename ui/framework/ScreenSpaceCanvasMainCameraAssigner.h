#pragma once
#include "engine/core/Behaviour.h"

// Gives the canvas on its object the scene's main camera as render camera, then removes itself.
class ScreenSpaceCanvasMainCameraAssigner : public engine::Behaviour {
  ENGINE_TYPE(ScreenSpaceCanvasMainCameraAssigner, engine::Behaviour)

 protected:
  void Awake() override;
};
