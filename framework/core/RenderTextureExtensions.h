#pragma once
#include <glm/vec4.hpp>

namespace engine {
class RenderTexture;
}

namespace Tolvan {

class RenderTextureExtensions {
 public:
  // Clears the texture's colour to `color` and its depth, leaving the active render target as it was.
  static void Clear(engine::RenderTexture* renderTexture, glm::vec4 color);
};

}  // namespace Tolvan
