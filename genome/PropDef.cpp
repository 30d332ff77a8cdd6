#include "genome/PropDef.h"

#include <algorithm>

#include "engine/data/AssetDatabase.h"
#include "engine/data/Reflector.h"
#include "framework/core/DataAssetReader.h"

namespace Tolvan::Blorins {

void PropDef::Reflect(engine::Reflector& r) {
  r.Field("templates", &PropDef::templates);
  r.Field("type", &PropDef::type);
  r.Field("bipParentType", &PropDef::bipParentType);
  r.Field("compatibleWithType", &PropDef::compatibleWithType);
  r.Field("hideEars", &PropDef::hideEars);
  r.Field("incompatibleFaces", &PropDef::incompatibleFaces);
  r.Field("world", &PropDef::world);
  r.Field("tier", &PropDef::tier);
  r.Field("icon", &PropDef::icon);
  r.Field("unlockedOnNewGame", &PropDef::unlockedOnNewGame);
  r.Field("bShowBack", &PropDef::bShowBack);
}

bool PropDef::IsValid() const {
  return std::any_of(templates.begin(), templates.end(), [](const auto& t) { return static_cast<bool>(t); });
}

engine::SceneObject* PropDef::GetTemplate(BlorinShape shape) const {
  const auto index = static_cast<std::size_t>(shape);
  return index < templates.size() ? templates[index].get() : nullptr;
}

ENGINE_REGISTER_LOADER(PropDef, &Tolvan::DataAssetReader::Load<PropDef>)

}  // namespace Tolvan::Blorins
