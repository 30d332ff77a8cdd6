#include "framework/core/ExtImage.h"

#include "engine/ui/Graphic.h"

namespace Tolvan {

void ExtImage::SetAlpha(engine::Image& image, float alpha) { image.color.a = alpha; }

void ExtImage::SetRGB(engine::Image& image, float r, float g, float b) {
  image.color.r = r;
  image.color.g = g;
  image.color.b = b;
}

}  // namespace Tolvan
