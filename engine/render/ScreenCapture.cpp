#include "engine/render/ScreenCapture.h"

#include "engine/platform/FileIO.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

bool ScreenCapture::WriteMainCameraPng(const std::string& file, std::string& error) {
  Camera* camera = Camera::main();
  if (!camera) {
    error = "the scene has no main camera (an enabled camera tagged \"MainCamera\")";
    return false;
  }
  RenderModule& render = RenderModule::Get();
  render.RenderCamera(*camera);
  RenderTexture& drawn = camera->targetTexture() ? *camera->targetTexture() : render.screen();
  if (!camera->targetTexture()) render.PaintOverlays(drawn);
  Texture2D picture(drawn.width(), drawn.height(), TextureFormat::RGB24);
  RenderTexture* previous = RenderTexture::active();
  RenderTexture::SetActive(&drawn);
  picture.ReadPixels(RectInt{0, 0, drawn.width(), drawn.height()}, 0, 0);
  RenderTexture::SetActive(previous);
  const std::vector<uint8_t> png = picture.EncodeToPNG();
  if (png.empty()) {
    error = "the picture could not be encoded";
    return false;
  }
  return WriteFileAtomically(file, png, error);
}

}  // namespace engine
