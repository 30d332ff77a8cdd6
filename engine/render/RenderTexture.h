#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// A colour and depth buffer that cameras draw into. One render target is active at a time: what
// `Texture2D::ReadPixels` reads and what clearing acts on; none active means the screen.
class RenderTexture : public Texture {
 public:
  ENGINE_TYPE(RenderTexture, Texture)

  RenderTexture(int width, int height, int depthBits = 24);
  //   {"kind": "RenderTexture", "width": 256, "height": 256, "depth": 24}
  static std::unique_ptr<Asset> Load(const std::string& path, const nlohmann::json& data, std::string& error);

  int depth() const { return depthBits_; }
  // Resizes both buffers, clearing them.
  void SetSize(int width, int height);

  glm::vec4 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, glm::vec4 color);
  // Distance along the view axis of what was drawn at the pixel; infinity where nothing was.
  float GetDepth(int x, int y) const;
  void SetDepth(int x, int y, float depth);
  void ClearColor(glm::vec4 color);
  void ClearDepth();

  static RenderTexture* active();
  // Null makes the screen the active target.
  static void SetActive(RenderTexture* target);

 private:
  int depthBits_;
  std::vector<float> depth_;
};

}  // namespace engine
