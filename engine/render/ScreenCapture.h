#pragma once
#include <string>

namespace engine {

class Camera;
class RenderTexture;

// Pictures of what the cameras see, for tools and the runner.
class ScreenCapture {
 public:
  // Draws the main camera's view now and writes it to `file` as PNG (the camera's target size,
  // the screen's when it has none); false with the reason in `error`.
  static bool WriteMainCameraPng(const std::string& file, std::string& error);
  // Draws the camera's view now into a picture of width x height (its target's size when it has
  // one), with the UI overlays when asked, and writes it to `file` as PNG. The screen and the
  // camera's target are left as they were.
  static bool WriteCameraPng(Camera& camera, int width, int height, bool withOverlays, const std::string& file,
                             std::string& error);

 private:
  static bool WritePng(RenderTexture& drawn, const std::string& file, std::string& error);
};

}  // namespace engine
