#pragma once

namespace engine {
class Image;
}

namespace Tolvan {

// Colour helpers of on-screen images.
class ExtImage {
 public:
  // Alpha set, red, green and blue kept.
  static void SetAlpha(engine::Image& image, float alpha);
  // Red, green and blue set, alpha kept.
  static void SetRGB(engine::Image& image, float r, float g, float b);
};

}  // namespace Tolvan
