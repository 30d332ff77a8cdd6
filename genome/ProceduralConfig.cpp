#include "genome/ProceduralConfig.h"

#include <algorithm>

#include "engine/data/AssetDatabase.h"
#include "engine/data/Reflector.h"
#include "framework/core/DataAssetReader.h"

namespace Tolvan::Blorins {

namespace {

constexpr std::size_t kNumSensors = 3;

}  // namespace

void ProceduralConfig::PaletteRestriction::Reflect(engine::Reflector& r) {
  r.Field("_palette", &PaletteRestriction::_palette);
  r.Field("_allowedBodyMaterials", &PaletteRestriction::_allowedBodyMaterials);
}

void ProceduralConfig::Reflect(engine::Reflector& r) {
  r.Field("_shape", &ProceduralConfig::_shape);
  r.Field("_family", &ProceduralConfig::_family);
  r.Field("_faceMeshMutations", &ProceduralConfig::_faceMeshMutations);
  r.Field("_earsMutations", &ProceduralConfig::_earsMutations);
  r.Field("_bodyMaterialMutations", &ProceduralConfig::_bodyMaterialMutations);
  r.Field("_armsMutations", &ProceduralConfig::_armsMutations);
  r.Field("_facePaletteMutations", &ProceduralConfig::_facePaletteMutations);
  r.Field("_faceTextureMutations", &ProceduralConfig::_faceTextureMutations);
  r.Field("_animationOverridesMutations", &ProceduralConfig::_animationOverridesMutations);
  r.Field("_sfxPackMutations", &ProceduralConfig::_sfxPackMutations);
}

std::vector<const BlorinSkinAssetMutations*> ProceduralConfig::GetPackedMutations() const {
  return {&_faceMeshMutations,      &_earsMutations,         &_bodyMaterialMutations,       &_armsMutations,
          &_facePaletteMutations,   &_faceTextureMutations,  &_animationOverridesMutations, &_sfxPackMutations};
}

void ProceduralConfig::FillCaches() const {
  if (_pupMaxMutationsPerSensor.size() == kNumSensors && _adultMaxMutationsPerSensor.size() == kNumSensors) return;
  _pupMaxMutationsPerSensor.assign(kNumSensors, 0);
  _adultMaxMutationsPerSensor.assign(kNumSensors, 0);
  for (const BlorinSkinAssetMutations* group : GetPackedMutations()) {
    const auto pup = static_cast<std::size_t>(group->_pupMutationSensor);
    if (pup < kNumSensors) _pupMaxMutationsPerSensor[pup] = std::max(_pupMaxMutationsPerSensor[pup], group->numMutations());
    const auto adult = static_cast<std::size_t>(group->_adultMutationSensor);
    if (adult >= kNumSensors) continue;
    for (const BlorinMutation* entry : group->GetMutations())
      if (entry) _adultMaxMutationsPerSensor[adult] = std::max(_adultMaxMutationsPerSensor[adult], entry->GetNumAdultMutations());
  }
}

std::int32_t ProceduralConfig::GetNumMaxPupMutations(MutationSensor sensor) const {
  FillCaches();
  const auto index = static_cast<std::size_t>(sensor);
  return index < kNumSensors ? _pupMaxMutationsPerSensor[index] : 0;
}

std::int32_t ProceduralConfig::GetNumMaxAdultMutations(MutationSensor sensor) const {
  FillCaches();
  const auto index = static_cast<std::size_t>(sensor);
  return index < kNumSensors ? _adultMaxMutationsPerSensor[index] : 0;
}

ENGINE_REGISTER_LOADER(ProceduralConfig, &Tolvan::DataAssetReader::Load<ProceduralConfig>)

}  // namespace Tolvan::Blorins
