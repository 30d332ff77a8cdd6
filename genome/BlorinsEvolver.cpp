#include "genome/BlorinsEvolver.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"
#include "framework/core/HDebug.h"
#include "framework/services/MainSystem.h"

namespace Tolvan::Blorins {

ENGINE_REGISTER(BlorinsEvolver)

void BlorinsEvolver::Reflect(engine::Reflector& r) {
  r.Field("_seedAnimationOverrides", &BlorinsEvolver::_seedAnimationOverrides);
  r.Field("_trace", &BlorinsEvolver::_trace);
  r.Field("_mutationLimits", &BlorinsEvolver::_mutationLimits);
}

MutationLimits BlorinsEvolver::GetMutationLimits(BlorinShape shape, BlorinFamily family) const {
  const auto s = static_cast<std::size_t>(shape);
  const auto f = static_cast<std::size_t>(family);
  if (s >= _mutationLimits.size() || f >= _mutationLimits[s].size()) return {};
  return _mutationLimits[s][f];
}

MutationLimitsLookup BlorinsEvolver::mutationLimits() const {
  return [this](BlorinShape shape, BlorinFamily family) { return GetMutationLimits(shape, family); };
}

std::optional<BlorinSkin> BlorinsEvolver::GetBlorinSkin(const BlorinDNA& blorinDNA,
                                                        const PropsAssetIds& propsAssetIds) const {
  return GetBlorinSkin(blorinDNA.GetAge(), blorinDNA, propsAssetIds);
}

std::optional<BlorinSkin> BlorinsEvolver::GetBlorinSkin(BlorinAge age, const BlorinDNA& blorinDNA,
                                                        const PropsAssetIds& propsAssetIds) const {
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
  skin.subType = blorinDNA.GetSubFamily(GetMutationLimits(blorinDNA._shape, blorinDNA._family));
  skin.blorinDNA = blorinDNA;
  return skin;
}

BlorinSkin BlorinsEvolver::GetSeed(const BlorinDNA& blorinDNA) const {
  BlorinSkin skin = IdentityOf(BlorinAge::Seed, blorinDNA);
  skin.animationOverrides = _seedAnimationOverrides;
  return skin;
}

BlorinSkin BlorinsEvolver::GetPupBlorinSkin(const BlorinDNA& blorinDNA) const {
  BlorinSkin skin = IdentityOf(blorinDNA.GetAge(), blorinDNA);
  if (_trace) engine::Debug::Log("[BlorinsEvolver::GetPupFromSeed] normalizedValue: " + std::to_string(blorinDNA._pupValue));
  return skin;
}

BlorinSkin BlorinsEvolver::GetAdultBlorinSkin(const BlorinDNA& blorinDNA, const PropsAssetIds& propsAssetIds) const {
  BlorinSkin skin = IdentityOf(blorinDNA.GetAge(), blorinDNA);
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
