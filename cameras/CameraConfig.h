#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace Tolvan::Blorins::BlorinsWorld {

class LevelCamera;

// The level's camera configuration, one per level scene. Its creation step sets the level camera
// up, which starts the intro fly-over: the level object, whose set-up enables the intro substate,
// must have been created before it.
class CameraConfig : public engine::Behaviour {
  ENGINE_TYPE(CameraConfig, engine::Behaviour)

  CameraConfig();
  ~CameraConfig() override;

  // The scene's level camera, looked up by type on first use (and again once it is gone).
  LevelCamera* levelCamera();
  // The engine's main camera, looked up on first use (and again once it is gone).
  engine::Camera* mainCamera();

 protected:
  void Awake() override;

 private:
  engine::Ref<LevelCamera> _levelCamera;
  engine::Ref<engine::Camera> _mainCamera;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
