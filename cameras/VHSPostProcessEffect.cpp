#include "cameras/VHSPostProcessEffect.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VHSPostProcessEffect)

namespace {
// The torn band's half height and its greatest sideways shift, as shares of the picture.
constexpr float kTearHalfHeight = 0.02f;
constexpr float kTearShift = 0.5f;
}  // namespace

void VHSPostProcessEffect::Reflect(engine::Reflector& r) {
  r.Field("shader", &VHSPostProcessEffect::shader);
  r.Field("vhsRT", &VHSPostProcessEffect::vhsRT);
  r.Field("intensity", &VHSPostProcessEffect::intensity);
}

void VHSPostProcessEffect::Awake() {
  engine::ImageEffect::Awake();
  m = std::make_unique<engine::Material>(shader);
  m->SetTexture("_VHSTex", vhsRT.get());
}

void VHSPostProcessEffect::OnRenderImage(const engine::RenderTexture& source, engine::RenderTexture& destination) {
  const float dt = engine::Time::deltaTime();
  yScanline += kScanlineSpeed * dt;
  xScanline -= kScanlineSpeed * dt;
  if (yScanline >= 1.0f) yScanline = engine::Random::value();
  if (xScanline <= 0.0f || engine::Random::value() < kJumpChance) xScanline = engine::Random::value();
  m->SetFloat("_yScanline", yScanline);
  m->SetFloat("_xScanline", xScanline);
  m->SetFloat("_Intensity", intensity);

  const int width = source.width();
  const int height = source.height();
  const auto* noise = static_cast<const engine::RenderTexture*>(m->GetTexture("_VHSTex"));
  for (int y = 0; y < height; ++y) {
    const float v = (float(y) + 0.5f) / float(height);
    // The band at the vertical scan line is pulled sideways, the more the nearer its middle.
    const float nearness = 1.0f - std::min(1.0f, std::abs(v - yScanline) / kTearHalfHeight);
    const int shift = int(std::lround(nearness * kTearShift * intensity * float(width)));
    for (int x = 0; x < width; ++x) {
      const int from = ((x + shift) % width + width) % width;
      glm::vec4 c = source.GetPixel(from, y);
      if (noise && noise->width() > 0 && noise->height() > 0) {
        // The noise scrolls with the horizontal scan line.
        const int nx = x % noise->width();
        const int ny = (y + int(xScanline * float(noise->height()))) % noise->height();
        const glm::vec4 n = noise->GetPixel(nx, ny);
        c = glm::vec4(glm::vec3(c) + (glm::vec3(n) - glm::vec3(c)) * intensity, c.a);
      }
      destination.SetPixel(x, y, c);
    }
  }
}

}  // namespace Tolvan::Blorins::BlorinsWorld
