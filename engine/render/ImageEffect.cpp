/*
 * Supplies the default effect, a pixel-by-pixel copy, so a subclass that does not override it
 * passes the picture on unchanged.
 */
#include "engine/render/ImageEffect.h"

#include "engine/render/RenderTexture.h"

namespace engine {

ENGINE_REGISTER(ImageEffect)

void ImageEffect::OnRenderImage(const RenderTexture& source, RenderTexture& destination) {
  for (int y = 0; y < destination.height(); ++y)
    for (int x = 0; x < destination.width(); ++x) destination.SetPixel(x, y, source.GetPixel(x, y));
}

}  // namespace engine
