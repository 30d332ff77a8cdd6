/*
 * Keeps an editable copy of an image beside the texels that are drawn, and converts between that
 * copy and PNG or JPEG bytes. SetPixel, SetPixels and ReadPixels change only pixels_; Apply then
 * copies it to the base class's texels, which Sample reads. GetPixel and the encoders use pixels_,
 * so they see edits before Apply. Load reads the file named in the JSON and passes its bytes to
 * Decode, which returns a texture already applied. Rows run bottom up in memory but top down in
 * image files, so Bytes and Decode both flip them.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/data/AssetDatabase.h"
#include "engine/platform/FileIO.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTexture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace engine {

ENGINE_REGISTER_LOADER(Texture2D, &Texture2D::Load)

namespace {
// Adding 0.5 before the cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. The clamp keeps
// values such as 1.2 from overflowing a byte.
uint8_t ToByte(float c) { return uint8_t(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Write callback for the stb encoders, which may deliver an image in several pieces. `context` is
// the output vector, and each piece is appended to it.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  auto* bytes = static_cast<uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format) : format_(format) {
  SetIdentity("", "Texture2D");
  Reinitialize(width, height);
}

// Sets both copies to opaque black, so they agree without an Apply. pixels_ takes its length from
// the texels because Resize turns negative sides into 0.
void Texture2D::Reinitialize(int width, int height) {
  const glm::vec4 clear(0.0f, 0.0f, 0.0f, 1.0f);
  Resize(width, height, clear);
  pixels_.assign(texels().size(), clear);
}

// Positions outside the image read the nearest edge pixel, whereas SetPixel ignores them. The
// inner max keeps the clamp's bounds in order when a side is 0, and an empty texture then reads as
// transparent black.
glm::vec4 Texture2D::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, std::max(0, width() - 1));
  y = std::clamp(y, 0, std::max(0, height() - 1));
  if (pixels_.empty()) return glm::vec4(0.0f);
  return pixels_[size_t(y) * size_t(width()) + size_t(x)];
}

void Texture2D::SetPixel(int x, int y, glm::vec4 color) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  // RGB24 holds no alpha, so a colour given with alpha 0.3 is stored, and read back, with alpha 1.
  if (format_ == TextureFormat::RGB24) color.a = 1.0f;
  pixels_[size_t(y) * size_t(width()) + size_t(x)] = color;
}

void Texture2D::SetPixels(const std::vector<glm::vec4>& pixels) {
  // A wrong count changes nothing; the list must hold exactly width times height colours, bottom
  // row first.
  if (pixels.size() != pixels_.size()) {
    Debug::LogError("Texture2D.SetPixels: " + std::to_string(pixels.size()) + " pixels given for a " +
                    std::to_string(width()) + "x" + std::to_string(height()) + " texture");
    return;
  }
  // Goes through SetPixel instead of copying the list whole, so that the RGB24 alpha rule holds
  // here too.
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) SetPixel(x, y, pixels[size_t(y) * size_t(width()) + size_t(x)]);
}

void Texture2D::ReadPixels(RectInt source, int destX, int destY) {
  const RenderTexture& from = RenderModule::Get().readTarget();
  for (int y = 0; y < source.height; ++y)
    for (int x = 0; x < source.width; ++x) {
      const int sx = source.x + x, sy = source.y + y;
      // Skips positions outside the source, while SetPixel drops those outside this texture.
      // Pixels left out keep their old colour.
      if (sx < 0 || sy < 0 || sx >= from.width() || sy >= from.height()) continue;
      SetPixel(destX + x, destY + y, from.GetPixel(sx, sy));
    }
}

void Texture2D::Apply() { texels() = pixels_; }

std::vector<uint8_t> Texture2D::Bytes(int channels) const {
  std::vector<uint8_t> bytes(size_t(width()) * size_t(height()) * size_t(channels));
  size_t i = 0;
  // The top row is the highest y, so it is written first. In a 2x2 texture with 3 channels, pixel
  // (0, 1) fills bytes 0 to 2 and pixel (0, 0) bytes 6 to 8.
  for (int y = height() - 1; y >= 0; --y)
    for (int x = 0; x < width(); ++x) {
      const glm::vec4 c = pixels_[size_t(y) * size_t(width()) + size_t(x)];
      for (int k = 0; k < channels; ++k) bytes[i++] = ToByte(c[k]);
    }
  return bytes;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  std::vector<uint8_t> out;
  if (width() == 0 || height() == 0) return out;
  const int channels = format_ == TextureFormat::RGB24 ? 3 : 4;
  const std::vector<uint8_t> bytes = Bytes(channels);
  // The last argument is the length of a row in bytes; Bytes packs rows without padding. On
  // failure, whatever the callback has already appended is dropped, so callers can rely on empty
  // meaning failure.
  if (!stbi_write_png_to_func(&AppendBytes, &out, width(), height(), channels, bytes.data(), width() * channels))
    out.clear();
  return out;
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
  std::vector<uint8_t> out;
  if (width() == 0 || height() == 0) return out;
  // JPEG has no alpha channel, so alpha is left out and the colours are written as they are, not
  // blended with a background.
  const std::vector<uint8_t> bytes = Bytes(3);
  if (!stbi_write_jpg_to_func(&AppendBytes, &out, width(), height(), 3, bytes.data(), std::clamp(quality, 1, 100)))
    out.clear();
  return out;
}

std::unique_ptr<Asset> Texture2D::Load(const std::string& path, const nlohmann::json& data, std::string& error) {
  auto file = data.find("file");
  // The size test refuses extra fields, so a stray key is reported instead of silently ignored.
  if (file == data.end() || !file->is_string() || data.size() != 2) {
    error = path + ": needs exactly \"kind\" and \"file\", the image's path under the content folder";
    return nullptr;
  }
  std::vector<uint8_t> bytes;
  std::string readError;
  // An image of the largest texture side, uncompressed, is far below this.
  constexpr std::uintmax_t kMaxImageBytes = 256u << 20;
  if (!ReadFileBytes(AssetDatabase::FilePath(file->get<std::string>()), bytes, readError, kMaxImageBytes)) {
    error = path + ": " + readError;
    return nullptr;
  }
  std::unique_ptr<Texture2D> texture = Decode(bytes, readError);
  if (!texture) {
    error = path + ": " + file->get<std::string>() + ": " + readError;
    return nullptr;
  }
  // A file's texture is known by its file name.
  texture->SetIdentity("", "");
  return texture;
}

std::unique_ptr<Texture2D> Texture2D::Decode(const std::vector<uint8_t>& bytes, std::string& error) {
  int w = 0, h = 0, channels = 0;
  // stb takes the length as an int, so a larger buffer is refused before the cast below could
  // change its value.
  if (bytes.empty() || bytes.size() > size_t(std::numeric_limits<int>::max())) {
    error = "no image data";
    return nullptr;
  }
  // Asking for 4 channels gives four bytes per pixel whatever the file holds, which fixes the step
  // used in the loop. `channels` still reports the file's own count and picks the texture format.
  stbi_uc* data = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels, 4);
  if (!data) {
    error = stbi_failure_reason() ? stbi_failure_reason() : "unreadable image";
    return nullptr;
  }
  auto texture = std::make_unique<Texture2D>(w, h, channels == 4 ? TextureFormat::RGBA32 : TextureFormat::RGB24);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Flips the rows: with h = 4, y = 0 reads row 3 of the file, its last.
      const stbi_uc* p = data + (size_t(h - 1 - y) * size_t(w) + size_t(x)) * 4;
      texture->SetPixel(x, y, glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f);
    }
  stbi_image_free(data);
  // Without this the new texture would be sampled as the opaque black set by its constructor.
  texture->Apply();
  return texture;
}

}  // namespace engine
