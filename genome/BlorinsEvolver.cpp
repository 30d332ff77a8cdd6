/*
 * Turns a genome into a BlorinSkin in two steps: IdentityOf fills the part the stages share, then
 * the rule for the stage adds the looks. Pups and adults find a ProceduralConfig by shape and
 * family in a cached table, and FillLooks picks an asset from each of its groups. Seeds bypass
 * that table and take fixed assets, with the face texture coming from BlorinsFactory. Without look
 * tables a pup or adult skin is still returned, holding its identity but no looks.
 */
#include "genome/BlorinsEvolver.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"
#include "framework/core/HDebug.h"
#include "framework/services/MainSystem.h"
#include "genome/BlorinsFactory.h"
#include "genome/MainSystemBlorins.h"

namespace Tolvan::Blorins {

ENGINE_REGISTER(BlorinsEvolver)

namespace {

// The look fields in the order the rules take them; `pick` gives a group's asset.
template <class Pick>
void FillLooks(BlorinSkin& skin, const ProceduralConfig& config, Pick pick) {
  // The results go into refs of different asset types, so `pick` has to be generic over the group.
  // Pups and adults both come through here, so a look field added here reaches both.
  skin.bodyMaterial = pick(config._bodyMaterialMutations);
  skin.arms = pick(config._armsMutations);
  skin.faceMesh = pick(config._faceMeshMutations);
  skin.faceTexture = pick(config._faceTextureMutations);
  skin.facePalette = pick(config._facePaletteMutations);
  skin.ears = pick(config._earsMutations);
  skin.animationOverrides = pick(config._animationOverridesMutations);
  skin.sfxPack = pick(config._sfxPackMutations);
}

}  // namespace

void BlorinsEvolver::Reflect(engine::Reflector& r) {
  r.Field("_blorinsProceduralConfigs", &BlorinsEvolver::_blorinsProceduralConfigs);
  r.Field("_blorinsNameConfig", &BlorinsEvolver::_blorinsNameConfig);
  r.Field("_seedAnimationOverrides", &BlorinsEvolver::_seedAnimationOverrides);
  r.Field("_seedSfxPack", &BlorinsEvolver::_seedSfxPack);
  r.Field("_trace", &BlorinsEvolver::_trace);
}

void BlorinsEvolver::Awake() { BuildConfigTable(); }

void BlorinsEvolver::BuildConfigTable() const {
  if (_configTableBuilt) return;
  // Set before the tables are checked, so that their absence is logged once and not on each
  // look-up. Tables assigned after this point do not reach the cache.
  _configTableBuilt = true;
  if (!_blorinsProceduralConfigs) {
    HDebug::LogErrorWithClassFuncionHeader("No look tables: every creature gets its identity only");
    return;
  }
  // The source is not asked by age, so the three age rows receive the same nine pointers, 3 shapes
  // by 3 families.
  for (auto& byShape : _configsByAgeShapeFamilyOrderedByValue)
    for (std::size_t shape = 0; shape < byShape.size(); ++shape)
      for (std::size_t family = 0; family < byShape[shape].size(); ++family)
        byShape[shape][family] = _blorinsProceduralConfigs->GetProceduralConfig(static_cast<BlorinShape>(shape),
                                                                                 static_cast<BlorinFamily>(family));
}

// Hands out a copy of the row, so callers cannot change the cache. An age outside the table gives
// a row of null pointers.
BlorinsEvolver::ShapeFamilyConfigs BlorinsEvolver::GetAgeConfigsOrdered(BlorinAge age) const {
  BuildConfigTable();
  const auto index = static_cast<std::size_t>(age);
  return index < _configsByAgeShapeFamilyOrderedByValue.size() ? _configsByAgeShapeFamilyOrderedByValue[index]
                                                                : ShapeFamilyConfigs{};
}

BlorinsEvolver::FamilyConfigs BlorinsEvolver::GetAgeShapeConfigsOrdered(BlorinAge age, BlorinShape shape) const {
  const ShapeFamilyConfigs byShape = GetAgeConfigsOrdered(age);
  const auto index = static_cast<std::size_t>(shape);
  return index < byShape.size() ? byShape[index] : FamilyConfigs{};
}

// Logs when the tables exist but yield nothing for this shape and family. With no tables at all
// BuildConfigTable has already logged the cause, and this stays quiet.
ProceduralConfig* BlorinsEvolver::ConfigOf(BlorinAge age, const BlorinDNA& blorinDNA) const {
  const FamilyConfigs byFamily = GetAgeShapeConfigsOrdered(age, blorinDNA._shape);
  const auto family = static_cast<std::size_t>(blorinDNA._family);
  ProceduralConfig* config = family < byFamily.size() ? byFamily[family] : nullptr;
  if (!config && _blorinsProceduralConfigs)
    HDebug::LogErrorWithClassFuncionHeader("No look config for " + blorinDNA.GetDumpStr() + ": the skin has no looks");
  return config;
}

MutationLimits BlorinsEvolver::GetMutationLimits(BlorinShape shape, BlorinFamily family) const {
  return _blorinsProceduralConfigs ? _blorinsProceduralConfigs->GetMutationLimits(shape, family) : MutationLimits{};
}

MutationLimitsLookup BlorinsEvolver::mutationLimits() const {
  // Captures the evolver itself, so the returned function must not be called once the evolver is
  // gone. The limits are looked up at each call, not stored.
  return [this](BlorinShape shape, BlorinFamily family) { return GetMutationLimits(shape, family); };
}

std::optional<BlorinSkin> BlorinsEvolver::GetBlorinSkin(const BlorinDNA& blorinDNA,
                                                        const PropsAssetIds& propsAssetIds) const {
  return GetBlorinSkin(blorinDNA.GetAge(), blorinDNA, propsAssetIds);
}

std::optional<BlorinSkin> BlorinsEvolver::GetBlorinSkin(BlorinAge age, const BlorinDNA& blorinDNA,
                                                        const PropsAssetIds& propsAssetIds) const {
  // Each case returns, so the error below is reached just by a value outside the three stages,
  // such as one cast from a number.
  switch (age) {
    case BlorinAge::Seed: return GetSeed(blorinDNA);
    case BlorinAge::Pup: return GetPupBlorinSkin(blorinDNA);
    case BlorinAge::Adult: return GetAdultBlorinSkin(blorinDNA, propsAssetIds);
  }
  HDebug::LogErrorWithClassFuncionHeader("No skin rule for age " + ToString(age));
  return std::nullopt;
}

BlorinSkin BlorinsEvolver::IdentityOf(BlorinAge age, const BlorinDNA& blorinDNA) const {
  BlorinSkin skin;
  skin.age = age;
  skin.shape = blorinDNA._shape;
  skin.family = blorinDNA._family;
  // The sub-type is worked out against the maxima for the genome's own shape and family, so it
  // depends on the look tables as well as on the genome.
  skin.subType = blorinDNA.GetSubFamily(GetMutationLimits(blorinDNA._shape, blorinDNA._family));
  skin.blorinDNA = blorinDNA;
  return skin;
}

// Leaves body material, arms, face mesh, palette and ears empty; the factory skips the steps that
// would need them for a seed.
BlorinSkin BlorinsEvolver::GetSeed(const BlorinDNA& blorinDNA) const {
  BlorinSkin skin = IdentityOf(BlorinAge::Seed, blorinDNA);
  // Every seed wears the Light seed's face, whatever its family.
  if (const BlorinsFactory* factory = MainSystemBlorins::blorinsFactory())
    if (const engine::Material* seed = factory->_seedMaterialsByFamily[BlorinFamily::Light].get())
      skin.faceTexture = seed->GetTexture("_MainTex");
  skin.animationOverrides = _seedAnimationOverrides;
  skin.sfxPack = _seedSfxPack;
  return skin;
}

// The skin carries the genome's own age, while the config and the pup look-up are those of the Pup
// rule.
BlorinSkin BlorinsEvolver::GetPupBlorinSkin(const BlorinDNA& blorinDNA) const {
  BlorinSkin skin = IdentityOf(blorinDNA.GetAge(), blorinDNA);
  if (const ProceduralConfig* config = ConfigOf(BlorinAge::Pup, blorinDNA)) {
    const BlorinsProceduralConfigs& tables = *_blorinsProceduralConfigs;
    FillLooks(skin, *config, [&](const auto& group) { return tables.GetMutationPupAsset(group, blorinDNA); });
  }
  if (_trace) engine::Debug::Log("[BlorinsEvolver::GetPupFromSeed] normalizedValue: " + std::to_string(blorinDNA._pupValue));
  return skin;
}

BlorinSkin BlorinsEvolver::GetAdultBlorinSkin(const BlorinDNA& blorinDNA, const PropsAssetIds& propsAssetIds) const {
  BlorinSkin skin = IdentityOf(blorinDNA.GetAge(), blorinDNA);
  if (const ProceduralConfig* config = ConfigOf(BlorinAge::Adult, blorinDNA)) {
    const BlorinsProceduralConfigs& tables = *_blorinsProceduralConfigs;
    // Same groups as for a pup, but chosen by the adult look-up.
    FillLooks(skin, *config, [&](const auto& group) { return tables.GetMutatedAsset(group, blorinDNA); });
  }
  // No list keeps the default empty slots, while a given list replaces them and sets their number.
  // Ids {0, 7, 0} give three slots: the asset saved under 7 in the middle, the others empty.
  if (!propsAssetIds) return skin;
  skin.propDefs.assign(propsAssetIds->size(), nullptr);
  const SaveGameAssetProvider* provider = MainSystem::saveGameAssetProvider();
  if (!provider) {
    HDebug::LogErrorWithClassFuncionHeader("No SaveGameAssetProvider: the props are left off");
    return skin;
  }
  for (std::size_t i = 0; i < propsAssetIds->size(); ++i)
    if (const std::int32_t id = (*propsAssetIds)[i]; id != 0) skin.propDefs[i] = provider->GetAsset<PropDef>(id);
  return skin;
}

}  // namespace Tolvan::Blorins
