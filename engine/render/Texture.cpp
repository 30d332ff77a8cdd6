/*
 * Holds an image as one array of texels, row after row, and finds the nearest texel for a texture
 * coordinate.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Texture::Resize(int width, int height, glm::vec4 fill) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  texels_.assign(size_t(width_) * size_t(height_), fill);
}

glm::vec4 Texture::Sample(glm::vec2 uv) const {
  // An empty texture samples as opaque white, which leaves a colour multiplied by it unchanged.
  if (width_ == 0 || height_ == 0) return glm::vec4(1.0f);
  auto wrap = [this](float t, int size) {
    float f = wrapMode == TextureWrapMode::Repeat ? t - std::floor(t) : std::clamp(t, 0.0f, 1.0f);
    // With size 4, a coordinate of 1.0 under Clamp gives index 4, which is brought back to 3.
    // Under Repeat, -0.25 becomes 0.75 and also picks 3.
    return std::clamp(int(f * float(size)), 0, size - 1);
  };
  // Converting NaN or infinity to int is undefined, so such coordinates read the texel at 0, 0.
  if (!std::isfinite(uv.x) || !std::isfinite(uv.y)) uv = glm::vec2(0.0f);
  return texels_[size_t(wrap(uv.y, height_)) * size_t(width_) + size_t(wrap(uv.x, width_))];
}

}  // namespace engine
