#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/data/Asset.h"

namespace engine {

// A pixel rectangle; x and y from the bottom-left corner.
struct RectInt {
  int x = 0, y = 0, width = 0, height = 0;
};

enum class TextureWrapMode { Repeat, Clamp };

// An image of RGBA colours, rows from the bottom up (row 0 is the bottom of the picture).
class Texture : public Asset {
 public:
  ENGINE_TYPE(Texture, Asset)

  int width() const { return width_; }
  int height() const { return height_; }
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;

  // What a material samples: texture coordinates in [0, 1] over the image, nearest pixel.
  glm::vec4 Sample(glm::vec2 uv) const;

 protected:
  void Resize(int width, int height, glm::vec4 fill);
  // Pixels drawn and sampled (for a 2D texture, the ones last applied).
  std::vector<glm::vec4>& texels() { return texels_; }
  const std::vector<glm::vec4>& texels() const { return texels_; }

 private:
  int width_ = 0, height_ = 0;
  std::vector<glm::vec4> texels_;
};

}  // namespace engine
