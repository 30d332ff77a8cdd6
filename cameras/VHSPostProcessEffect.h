#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

// The video-tape look laid over the picture while the level runs at double speed: the
// fast-forward switch turns the component on and off through the level camera. Two scan lines
// move through the picture: the row at yScanline tears sideways and the tape noise `vhsRT` is
// laid over everything at `intensity`.
class VHSPostProcessEffect : public engine::ImageEffect {
  ENGINE_TYPE(VHSPostProcessEffect, engine::ImageEffect)

  static constexpr float kScanlineSpeed = 0.1f;
  static constexpr float kJumpChance = 0.05f;

  static void Reflect(engine::Reflector& r);

  void OnRenderImage(const engine::RenderTexture& source, engine::RenderTexture& destination) override;

  const engine::Material* material() const { return m.get(); }
  float yScanlineValue() const { return yScanline; }
  float xScanlineValue() const { return xScanline; }

  std::string shader = "VHS";
  engine::Ref<engine::RenderTexture> vhsRT;
  float intensity = 0.05f;

 protected:
  void Awake() override;

 private:
  std::unique_ptr<engine::Material> m;
  float yScanline = 0.0f;
  float xScanline = 0.0f;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
