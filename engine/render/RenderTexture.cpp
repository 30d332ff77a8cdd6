#include "engine/render/RenderTexture.h"

#include <limits>

#include "engine/render/RenderModule.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depthBits) : depthBits_(depthBits) {
  SetIdentity("", "RenderTexture");
  SetSize(width, height);
}

void RenderTexture::SetSize(int width, int height) {
  Resize(width, height, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  depth_.assign(texels().size(), std::numeric_limits<float>::infinity());
}

glm::vec4 RenderTexture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return glm::vec4(0.0f);
  return texels()[size_t(y) * size_t(width()) + size_t(x)];
}

void RenderTexture::SetPixel(int x, int y, glm::vec4 color) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  texels()[size_t(y) * size_t(width()) + size_t(x)] = color;
}

float RenderTexture::GetDepth(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return std::numeric_limits<float>::infinity();
  return depth_[size_t(y) * size_t(width()) + size_t(x)];
}

void RenderTexture::SetDepth(int x, int y, float depth) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  depth_[size_t(y) * size_t(width()) + size_t(x)] = depth;
}

void RenderTexture::ClearColor(glm::vec4 color) { std::fill(texels().begin(), texels().end(), color); }

void RenderTexture::ClearDepth() { std::fill(depth_.begin(), depth_.end(), std::numeric_limits<float>::infinity()); }

RenderTexture* RenderTexture::active() { return RenderModule::Get().activeTarget(); }

void RenderTexture::SetActive(RenderTexture* target) { RenderModule::Get().SetActiveTarget(target); }

}  // namespace engine
