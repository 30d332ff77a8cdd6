#include "framework/core/ExtImage.h"

#include "engine/ui/Graphic.h"

namespace Tolvan {

// The canvas draws the geometry the colour was built into: a new colour must rebuild it.
void ExtImage::SetAlpha(engine::Image& image, float alpha) {
  image.color.a = alpha;
  image.SetVerticesDirty();
}

void ExtImage::SetRGB(engine::Image& image, float r, float g, float b) {
  image.color.r = r;
  image.color.g = g;
  image.color.b = b;
  image.SetVerticesDirty();
}

}  // namespace Tolvan
