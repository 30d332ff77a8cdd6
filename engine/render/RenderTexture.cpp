/*
 * Keeps a colour buffer, inherited from the texture base, and a depth buffer of the same size, and
 * builds such targets from JSON. SetSize is where both get their size, so one index formula serves
 * both. Which target is active is kept by the render module, not here.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "engine/data/AssetDatabase.h"
#include "engine/render/RenderModule.h"

namespace engine {

ENGINE_REGISTER_LOADER(RenderTexture, &RenderTexture::Load)

std::unique_ptr<Asset> RenderTexture::Load(const std::string& path, const nlohmann::json& data, std::string& error) {
  // Larger than any screen the game targets: a bad file must not exhaust memory.
  constexpr int kMaxSide = 8192;
  // Runs parallel to keys. Width and height start at 0 so that leaving either out fails the range
  // check below, while a missing depth falls back to 24.
  int size[3] = {0, 0, 24};
  const char* keys[3] = {"width", "height", "depth"};
  for (auto it = data.begin(); it != data.end(); ++it) {
    const auto key = std::find_if(std::begin(keys), std::end(keys), [&](const char* k) { return it.key() == k; });
    if (it.key() == "kind") continue;
    // Any other field is refused, so a misspelt key is reported instead of quietly ignored.
    if (key == std::end(keys)) {
      error = path + ": unknown field '" + it.key() + "'";
      return nullptr;
    }
    if (!it->is_number_integer()) {
      error = path + ": " + it.key() + " needs a whole number";
      return nullptr;
    }
    // The key's position in keys picks the slot: "height" is at 1, so it fills size[1].
    size[key - std::begin(keys)] = it->get<int>();
  }
  if (size[0] < 1 || size[1] < 1 || size[0] > kMaxSide || size[1] > kMaxSide) {
    error = path + ": width and height need 1 to " + std::to_string(kMaxSide) + " pixels";
    return nullptr;
  }
  return std::make_unique<RenderTexture>(size[0], size[1], size[2]);
}

RenderTexture::RenderTexture(int width, int height, int depthBits) : depthBits_(depthBits) {
  SetIdentity("", "RenderTexture");
  SetSize(width, height);
}

void RenderTexture::SetSize(int width, int height) {
  Resize(width, height, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  // Must follow Resize, as it takes the new texel count. Infinity marks a pixel where nothing has
  // been drawn.
  depth_.assign(texels().size(), std::numeric_limits<float>::infinity());
}

// Pixels are stored row by row: at width 256, pixel (3, 2) is element 2 * 256 + 3 = 515. Reading
// outside gives transparent black, and writing outside does nothing.
glm::vec4 RenderTexture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return glm::vec4(0.0f);
  return texels()[size_t(y) * size_t(width()) + size_t(x)];
}

void RenderTexture::SetPixel(int x, int y, glm::vec4 color) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  texels()[size_t(y) * size_t(width()) + size_t(x)] = color;
}

// Outside the picture the answer is infinity, the same as for an untouched pixel.
float RenderTexture::GetDepth(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return std::numeric_limits<float>::infinity();
  return depth_[size_t(y) * size_t(width()) + size_t(x)];
}

void RenderTexture::SetDepth(int x, int y, float depth) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  depth_[size_t(y) * size_t(width()) + size_t(x)] = depth;
}

// Leaves depth alone; a full clear without resizing needs ClearDepth as well.
void RenderTexture::ClearColor(glm::vec4 color) { std::fill(texels().begin(), texels().end(), color); }

void RenderTexture::ClearDepth() { std::fill(depth_.begin(), depth_.end(), std::numeric_limits<float>::infinity()); }

RenderTexture* RenderTexture::active() { return RenderModule::Get().activeTarget(); }

void RenderTexture::SetActive(RenderTexture* target) { RenderModule::Get().SetActiveTarget(target); }

}  // namespace engine
