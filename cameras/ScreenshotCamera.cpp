#include "cameras/ScreenshotCamera.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenCapture.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(ScreenshotCamera)

void ScreenshotCamera::Reflect(engine::Reflector& r) {
  r.Field("showUI", &ScreenshotCamera::showUI);
  r.Field("useCustomFogDistance", &ScreenshotCamera::useCustomFogDistance);
  r.Field("distanceFogStart", &ScreenshotCamera::distanceFogStart);
  r.Field("distanceFogEnd", &ScreenshotCamera::distanceFogEnd);
}

void ScreenshotCamera::Update() {
  engine::Behaviour::Update();
  PinFog();
}

void ScreenshotCamera::PinFog() {
  if (!useCustomFogDistance) return;
  engine::RenderSettings::SetFogStartDistance(distanceFogStart);
  engine::RenderSettings::SetFogEndDistance(distanceFogEnd);
}

bool ScreenshotCamera::WritePicture(const std::string& file, int width, int height, std::string& error) {
  engine::Camera* camera = sceneObject()->GetComponent<engine::Camera>();
  if (!camera) {
    error = "'" + sceneObject()->name() + "' has no camera to take a picture with";
    return false;
  }
  PinFog();
  return engine::ScreenCapture::WriteCameraPng(*camera, width, height, showUI, file, error);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
