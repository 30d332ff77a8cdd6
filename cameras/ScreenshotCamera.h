#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

// A camera used for pictures: pins the fog distances while useCustomFogDistance is set, and
// writes what its camera sees to a PNG file.
class ScreenshotCamera : public engine::Behaviour {
  ENGINE_TYPE(ScreenshotCamera, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  // Pins the fog first, so that the picture has the fog it asks for, and puts the UI overlays in
  // the picture when showUI is set; false with the reason in `error`, also without a camera.
  bool WritePicture(const std::string& file, int width, int height, std::string& error);

  bool showUI = false;
  bool useCustomFogDistance = false;
  float distanceFogStart = 30.0f;
  float distanceFogEnd = 120.0f;

 protected:
  void Update() override;

 private:
  void PinFog();
};

}  // namespace Tolvan::Blorins::BlorinsWorld
