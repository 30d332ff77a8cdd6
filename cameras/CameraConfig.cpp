#include "cameras/CameraConfig.h"

#include "cameras/LevelCamera.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(CameraConfig)

CameraConfig::CameraConfig() = default;
CameraConfig::~CameraConfig() = default;

void CameraConfig::Awake() {
  engine::Behaviour::Awake();
  if (LevelCamera* camera = levelCamera())
    camera->Init();
  else
    engine::Debug::LogWarning("[CameraConfig] The scene has no LevelCamera: there is no intro fly-over to run");
}

LevelCamera* CameraConfig::levelCamera() {
  if (!_levelCamera)
    if (engine::Scene* scene = sceneObject()->scene()) {
      auto found = scene->FindComponents<LevelCamera>(true);
      if (!found.empty()) _levelCamera = found.front();
    }
  return _levelCamera.get();
}

engine::Camera* CameraConfig::mainCamera() {
  if (!_mainCamera) _mainCamera = engine::Camera::main();
  return _mainCamera.get();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
