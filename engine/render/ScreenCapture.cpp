/*
 * Renders a camera on demand and saves the result as a PNG file. Both public methods settle on a
 * render texture, have the render module draw the camera, paint the UI overlays where they apply,
 * and hand the texture to WritePng. That one copies the pixels back, encodes them and writes the
 * file.
 */
#include "engine/render/ScreenCapture.h"

#include <memory>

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
  // Overlays are painted only when the picture is the screen itself; a camera with its own target
  // is saved without them.
  if (!camera->targetTexture()) render.PaintOverlays(drawn);
  return WritePng(drawn, file, error);
}

bool ScreenCapture::WriteCameraPng(Camera& camera, int width, int height, bool withOverlays, const std::string& file,
                                   std::string& error) {
  RenderModule& render = RenderModule::Get();
  // The camera's own target decides the size here, so width and height are neither used nor
  // checked on this path.
  if (RenderTexture* target = camera.targetTexture()) {
    render.RenderCamera(camera);
    if (withOverlays) render.PaintOverlays(*target);
    return WritePng(*target, file, error);
  }
  if (width <= 0 || height <= 0) {
    error = "a picture needs a size above 0";
    return false;
  }
  auto drawn = std::make_unique<RenderTexture>(width, height);
  camera.SetTargetTexture(drawn.get());
  render.RenderCamera(camera);
  // Null is the camera's earlier state, since this path is reached only without a target. It also
  // keeps the temporary texture from staying attached after this call frees it.
  camera.SetTargetTexture(nullptr);
  if (withOverlays) render.PaintOverlays(*drawn);
  return WritePng(*drawn, file, error);
}

bool ScreenCapture::WritePng(RenderTexture& drawn, const std::string& file, std::string& error) {
  Texture2D picture(drawn.width(), drawn.height(), TextureFormat::RGB24);
  RenderTexture* previous = RenderTexture::active();
  // ReadPixels copies from the active render target, so `drawn` is made active just for the copy
  // and the previous target is put back.
  RenderTexture::SetActive(&drawn);
  picture.ReadPixels(RectInt{0, 0, drawn.width(), drawn.height()}, 0, 0);
  RenderTexture::SetActive(previous);
  // The encoder works from the pixels ReadPixels has just set, so no Apply is needed.
  const std::vector<uint8_t> png = picture.EncodeToPNG();
  if (png.empty()) {
    error = "the picture could not be encoded";
    return false;
  }
  return WriteFileAtomically(file, png, error);
}

}  // namespace engine
