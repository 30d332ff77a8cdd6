#pragma once
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Asset.h"
#include "engine/render/Texture.h"
#include "genome/BlorinEnums.h"
#include "genome/PropEnums.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins {

// A wearable prop, from a file of kind "PropDef":
//   {"kind": "PropDef", "templates": ["asset:props/hat_square.json", null, null], "type": 0,
//    "bipParentType": 0, "compatibleWithType": [false, true, true], "hideEars": true}
class PropDef : public engine::Asset {
 public:
  ENGINE_TYPE(PropDef, engine::Asset)
  static constexpr std::size_t kNumShapes = 3;

  static void Reflect(engine::Reflector& r);

  // At least one shape has a model.
  bool IsValid() const;
  // The model for that body shape; null when it has none.
  engine::SceneObject* GetTemplate(BlorinShape shape) const;

  std::array<engine::Ref<engine::SceneObject>, kNumShapes> templates;
  PropType type = PropType::Head;
  PropBipType bipParentType = PropBipType::Head;
  // Whether it may be worn together with a prop of each slot.
  std::array<bool, kNumPropTypes> compatibleWithType{};
  bool hideEars = false;
  // Face textures it may not be worn with.
  std::vector<engine::Ref<engine::Texture>> incompatibleFaces;
  BlorinFamilySubType world = BlorinFamilySubType::Light;
  PropTier tier = PropTier::Basic;
  // Its picture in the menus: any object a UI image can show.
  engine::Ref<engine::Object> icon;
  bool unlockedOnNewGame = false;
  bool bShowBack = false;
};

}  // namespace Tolvan::Blorins
