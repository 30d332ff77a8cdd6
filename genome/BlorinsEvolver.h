#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/services/AnimationOverrides.h"
#include "genome/BlorinDNA.h"
#include "genome/BlorinSfxPack.h"
#include "genome/BlorinSkin.h"
#include "genome/BlorinsNameConfig.h"
#include "genome/BlorinsProceduralConfigs.h"
#include "genome/ProceduralConfig.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins {

// Resolves genomes into looks by their growth stage: seeds get the fixed seed assets, pups and
// adults the look of their mutation values, and adults may wear props. A module of the root
// service object.
class BlorinsEvolver : public engine::Behaviour {
  ENGINE_TYPE(BlorinsEvolver, engine::Behaviour)

  using BlorinDNA = SaveData::V0::BlorinDNA;
  using PropsAssetIds = std::optional<std::vector<std::int32_t>>;

  static void Reflect(engine::Reflector& r);

  // By the genome's own age. The prop ids (saved-asset ids, 0 for an empty slot) matter only for
  // an adult.
  std::optional<BlorinSkin> GetBlorinSkin(const BlorinDNA& blorinDNA, const PropsAssetIds& propsAssetIds = {}) const;
  // By the rules of `age`; none, with an error line, for an age outside Seed, Pup and Adult.
  std::optional<BlorinSkin> GetBlorinSkin(BlorinAge age, const BlorinDNA& blorinDNA,
                                          const PropsAssetIds& propsAssetIds = {}) const;
  BlorinSkin GetSeed(const BlorinDNA& blorinDNA) const;
  BlorinSkin GetPupBlorinSkin(const BlorinDNA& blorinDNA) const;
  BlorinSkin GetAdultBlorinSkin(const BlorinDNA& blorinDNA, const PropsAssetIds& propsAssetIds = {}) const;

  // The mutation maxima the look tables give a shape and family; 0 without a table.
  MutationLimits GetMutationLimits(BlorinShape shape, BlorinFamily family) const;
  MutationLimitsLookup mutationLimits() const;

  using ShapeFamilyConfigs = std::array<std::array<ProceduralConfig*, 3>, 3>;
  using FamilyConfigs = std::array<ProceduralConfig*, 3>;
  // [shape][family]; the same for every age. Empty for an age outside the enumeration.
  ShapeFamilyConfigs GetAgeConfigsOrdered(BlorinAge age) const;
  FamilyConfigs GetAgeShapeConfigsOrdered(BlorinAge age, BlorinShape shape) const;

  void Awake() override;

  engine::Ref<BlorinsProceduralConfigs> _blorinsProceduralConfigs;
  engine::Ref<BlorinsNameConfig> _blorinsNameConfig;
  engine::Ref<AnimationOverrides> _seedAnimationOverrides;
  engine::Ref<BlorinSfxPack> _seedSfxPack;
  bool _trace = false;

 private:
  // The identity part every rule shares: age, shape, family, sub-type and the genome itself.
  BlorinSkin IdentityOf(BlorinAge age, const BlorinDNA& blorinDNA) const;
  // Built on creation; the evolver's object may start inactive, so a first look-up builds it too.
  void BuildConfigTable() const;
  ProceduralConfig* ConfigOf(BlorinAge age, const BlorinDNA& blorinDNA) const;

  mutable std::array<ShapeFamilyConfigs, 3> _configsByAgeShapeFamilyOrderedByValue{};
  mutable bool _configTableBuilt = false;
};

}  // namespace Tolvan::Blorins
