#pragma once
#include <string>

namespace engine {

// Pictures of what the cameras see, for tools and the runner.
class ScreenCapture {
 public:
  // Draws the main camera's view now and writes it to `file` as PNG (the camera's target size,
  // the screen's when it has none); false with the reason in `error`.
  static bool WriteMainCameraPng(const std::string& file, std::string& error);
};

}  // namespace engine
