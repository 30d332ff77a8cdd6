#pragma once
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Asset.h"
#include "engine/render/Material.h"

namespace engine {
class Reflector;
}

// Each player's widget colours and trap materials, shared by the levels of a world:
// {"kind": "PlayerColors", "_ClientColors": [[r, g, b, a] x4], "_trapMaterials": ["asset:..." x5], ...}.
// Players 0 to 3 take material entry player + 1; entry 0 is given to nobody.
class PlayerColors : public engine::Asset {
 public:
  ENGINE_TYPE(PlayerColors, engine::Asset)

  static void Reflect(engine::Reflector& r);

  // Entry `index` of a material list; none, not a read past the end, for an index outside it.
  static engine::Material* At(const std::vector<engine::Ref<engine::Material>>& list, int index);
  // The widget colour of a control id; white outside the list.
  glm::vec4 ClientColor(int index) const;

  std::vector<glm::vec4> _ClientColors;
  glm::vec4 _ClientAddColor{0.0f};
  std::vector<engine::Ref<engine::Material>> _trapMaterials;
  std::vector<engine::Ref<engine::Material>> _trapLighterMaterials;
  std::vector<engine::Ref<engine::Material>> _trapDarkerMaterials;
  std::vector<engine::Ref<engine::Material>> _trapEffectMaterials;
};
