#pragma once
#include <glm/vec4.hpp>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "framework/core/Interpolator.h"

namespace Tolvan {

// Tweens the colour and emission of the material of the renderer on its own object.
class MaterialColorInterpolator : public Interpolator<engine::Ref<engine::Material>> {
  ENGINE_TYPE(MaterialColorInterpolator, Interpolator<engine::Ref<engine::Material>>)

 public:
  void InterpolateToColors(glm::vec4 albedo, glm::vec4 emission);

 protected:
  void Awake() override;
  engine::Ref<engine::Material> GetSrc() override;
  void Lerp(engine::Ref<engine::Material> src, engine::Ref<engine::Material> dst, float lerp) override;

 private:
  engine::Ref<engine::Material> _material;
  std::unique_ptr<engine::Material> _srcCopy;
  std::unique_ptr<engine::Material> _dstCopy;
};

}  // namespace Tolvan
