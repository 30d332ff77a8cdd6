#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

enum class TextureFormat { RGBA32, RGB24 };

// An image in memory. Pixels set or read back are drawn only after `Apply`, as on a device whose
// graphics memory holds the texture.
class Texture2D : public Texture {
 public:
  ENGINE_TYPE(Texture2D, Texture)

  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);

  TextureFormat format() const { return format_; }
  glm::vec4 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, glm::vec4 color);
  const std::vector<glm::vec4>& GetPixels() const { return pixels_; }
  void SetPixels(const std::vector<glm::vec4>& pixels);
  // Copies `source` of the active render target (the screen when none is active) to (destX, destY);
  // the parts of the rectangle outside the target or this texture are left out.
  void ReadPixels(RectInt source, int destX, int destY);
  void Apply();
  // Changes the size; the pixels are cleared.
  void Reinitialize(int width, int height);

  // Encoded images; empty on failure.
  std::vector<uint8_t> EncodeToPNG() const;
  std::vector<uint8_t> EncodeToJPG(int quality = 75) const;

  // An image file under the content folder: {"kind": "Texture2D", "file": "textures/face.png"}.
  static std::unique_ptr<Asset> Load(const std::string& path, const nlohmann::json& data, std::string& error);
  // A texture from PNG or JPEG bytes; null with the reason in `error`.
  static std::unique_ptr<Texture2D> Decode(const std::vector<uint8_t>& bytes, std::string& error);

 private:
  // Top-down rows of 8-bit channels, as the image formats expect.
  std::vector<uint8_t> Bytes(int channels) const;
  TextureFormat format_;
  std::vector<glm::vec4> pixels_;
};

}  // namespace engine
