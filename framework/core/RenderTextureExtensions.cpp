#include "framework/core/RenderTextureExtensions.h"

#include "engine/render/RenderTexture.h"

namespace Tolvan {

void RenderTextureExtensions::Clear(engine::RenderTexture* renderTexture, glm::vec4 color) {
  if (!renderTexture) return;
  engine::RenderTexture* previous = engine::RenderTexture::active();
  engine::RenderTexture::SetActive(renderTexture);
  renderTexture->ClearColor(color);
  renderTexture->ClearDepth();
  engine::RenderTexture::SetActive(previous);
}

}  // namespace Tolvan
