#include "traps/base/PlayerColors.h"

#include "engine/data/AssetDatabase.h"
#include "engine/data/Reflector.h"
#include "framework/core/DataAssetReader.h"

void PlayerColors::Reflect(engine::Reflector& r) {
  r.Field("_ClientColors", &PlayerColors::_ClientColors);
  r.Field("_ClientAddColor", &PlayerColors::_ClientAddColor);
  r.Field("_trapMaterials", &PlayerColors::_trapMaterials);
  r.Field("_trapLighterMaterials", &PlayerColors::_trapLighterMaterials);
  r.Field("_trapDarkerMaterials", &PlayerColors::_trapDarkerMaterials);
  r.Field("_trapEffectMaterials", &PlayerColors::_trapEffectMaterials);
}

ENGINE_REGISTER_LOADER(PlayerColors, &Tolvan::DataAssetReader::Load<PlayerColors>)

engine::Material* PlayerColors::At(const std::vector<engine::Ref<engine::Material>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(index)].get();
}

glm::vec4 PlayerColors::ClientColor(int index) const {
  if (index < 0 || index >= static_cast<int>(_ClientColors.size())) return glm::vec4(1.0f);
  return _ClientColors[static_cast<size_t>(index)];
}
