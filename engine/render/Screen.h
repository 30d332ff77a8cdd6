#pragma once

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The device's screen: what cameras without a target texture draw into. 1280 x 720, landscape,
// unless set otherwise.
class Screen {
 public:
  static int width();
  static int height();
  // Sizes below 1 are refused with an error; the size stays.
  static void SetResolution(int width, int height);
  static ScreenOrientation orientation();
  // Turning between portrait and landscape swaps width and height.
  static void SetOrientation(ScreenOrientation orientation);
};

}  // namespace engine
