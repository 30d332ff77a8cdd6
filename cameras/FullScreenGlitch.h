#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace engine {
class Reflector;
}

// Displaces four horizontal stripes of the picture: each row within a stripe (its middle `y` and
// height `size`, both shares of the picture) is shifted sideways by its `displacement`, a share of
// the width. The values come from scene data or animation.
class FullScreenGlitch : public engine::ImageEffect {
  ENGINE_TYPE(FullScreenGlitch, engine::ImageEffect)

  static constexpr int kStripes = 4;

  // Timings of a stripe's glitch, kept with the scene data.
  struct Stripe {
    static void Reflect(engine::Reflector& r);

    float y = 0.0f;
    float size = 0.0f;
    float minDisplacement = 0.1f;
    float maxDisplacement = 0.5f;
    float minTimeGlitch = 0.2f;
    float maxTimeGlitch = 0.5f;
    float minTimeWithoutGlitch = 2.0f;
    float maxTimeWithoutGlitch = 4.0f;
    float timer = 0.0f;
    bool active = false;
  };

  struct StripeValueType {
    static void Reflect(engine::Reflector& r);

    float y = 0.0f;
    float size = 0.0f;
    float displacement = 0.0f;
  };

  static void Reflect(engine::Reflector& r);

  void OnRenderImage(const engine::RenderTexture& source, engine::RenderTexture& destination) override;

  const engine::Material* material() const { return m.get(); }

  std::string shader = "FullScreenGlitch";
  std::vector<Stripe> stripes;
  StripeValueType stripe0;
  StripeValueType stripe1;
  StripeValueType stripe2;
  StripeValueType stripe3;

 protected:
  void Awake() override;

 private:
  // A shader's array cannot be empty: it then gets the one value -1.
  void SetArray(const std::string& name, const std::vector<float>& values);

  std::unique_ptr<engine::Material> m;
  std::vector<float> stripesY;
  std::vector<float> stripesSize;
  std::vector<float> stripesDisplacement;
  int lastNumStripes = 0;
  static inline const std::vector<float> dummyArray{-1.0f};
};
