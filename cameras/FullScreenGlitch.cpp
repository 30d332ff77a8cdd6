/*
 * Shifts rows of the picture sideways on the CPU, pixel by pixel. Each render gathers the four
 * separate stripe members into three parallel arrays, hands these to the material and then uses
 * the same arrays to build the destination. Awake must have run first, because it creates the
 * material and sizes the arrays.
 */
#include "cameras/FullScreenGlitch.h"

#include <cmath>

#include "engine/data/Reflector.h"
#include "engine/render/RenderTexture.h"

ENGINE_REGISTER(FullScreenGlitch)

void FullScreenGlitch::Stripe::Reflect(engine::Reflector& r) {
  r.Field("y", &Stripe::y);
  r.Field("size", &Stripe::size);
  r.Field("minDisplacement", &Stripe::minDisplacement);
  r.Field("maxDisplacement", &Stripe::maxDisplacement);
  r.Field("minTimeGlitch", &Stripe::minTimeGlitch);
  r.Field("maxTimeGlitch", &Stripe::maxTimeGlitch);
  r.Field("minTimeWithoutGlitch", &Stripe::minTimeWithoutGlitch);
  r.Field("maxTimeWithoutGlitch", &Stripe::maxTimeWithoutGlitch);
  r.Field("timer", &Stripe::timer);
  r.Field("active", &Stripe::active);
}

void FullScreenGlitch::StripeValueType::Reflect(engine::Reflector& r) {
  r.Field("y", &StripeValueType::y);
  r.Field("size", &StripeValueType::size);
  r.Field("displacement", &StripeValueType::displacement);
}

void FullScreenGlitch::Reflect(engine::Reflector& r) {
  r.Field("shader", &FullScreenGlitch::shader);
  r.Field("stripes", &FullScreenGlitch::stripes);
  r.Field("stripe0", &FullScreenGlitch::stripe0);
  r.Field("stripe1", &FullScreenGlitch::stripe1);
  r.Field("stripe2", &FullScreenGlitch::stripe2);
  r.Field("stripe3", &FullScreenGlitch::stripe3);
}

void FullScreenGlitch::Awake() {
  engine::ImageEffect::Awake();
  // Sized once here because OnRenderImage writes by index and never grows them.
  stripesY.assign(kStripes, 0.0f);
  stripesSize.assign(kStripes, 0.0f);
  stripesDisplacement.assign(kStripes, 0.0f);
  m = std::make_unique<engine::Material>(shader);
  m->SetInt("arrayLength", kStripes);
}

void FullScreenGlitch::SetArray(const std::string& name, const std::vector<float>& values) {
  m->SetFloatArray(name, values.empty() ? dummyArray : values);
}

void FullScreenGlitch::OnRenderImage(const engine::RenderTexture& source, engine::RenderTexture& destination) {
  const StripeValueType* values[kStripes] = {&stripe0, &stripe1, &stripe2, &stripe3};
  for (int i = 0; i < kStripes; ++i) {
    // Copied on each render, so that a stripe value changed by animation shows in the next
    // picture.
    stripesY[i] = values[i]->y;
    stripesSize[i] = values[i]->size;
    stripesDisplacement[i] = values[i]->displacement;
  }
  SetArray("stripesY", stripesY);
  SetArray("stripesSize", stripesSize);
  SetArray("stripesDisplacement", stripesDisplacement);
  lastNumStripes = kStripes;

  const int width = source.width();
  const int height = source.height();
  for (int y = 0; y < height; ++y) {
    // The row's middle as a share of the height: in a picture 4 rows high, row 0 is at 0.125.
    const float v = (float(y) + 0.5f) / float(height);
    float displacement = 0.0f;
    // Stripes that overlap add up their displacements. A stripe at 0.5 with size 0.2 covers 0.4 to
    // 0.6.
    for (int i = 0; i < lastNumStripes; ++i)
      if (std::abs(v - stripesY[i]) <= stripesSize[i] * 0.5f) displacement += stripesDisplacement[i];
    const int shift = int(std::lround(displacement * float(width)));
    // The double remainder wraps negative columns too: with width 100 and shift -25, column 10
    // reads -15, which becomes 85. A positive shift reads further right, so the row's content
    // moves left.
    for (int x = 0; x < width; ++x) destination.SetPixel(x, y, source.GetPixel(((x + shift) % width + width) % width, y));
  }
}
