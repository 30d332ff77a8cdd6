#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Asset.h"
#include "genome/Arrangers.h"
#include "genome/BlorinDNA.h"
#include "genome/BlorinEnums.h"
#include "genome/BlorinMutations.h"
#include "genome/ProceduralConfig.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins {

// The 3 x 3 table of look configurations, by shape and then family, and the rules by which a
// genome picks its entries from them. From a file of kind "BlorinsProceduralConfigs":
//   {"kind": "BlorinsProceduralConfigs", "_proceduralConfigs": {"_square": {"_light": "asset:...", ...}, ...}}
// Every pick answers an entry inside its group or none, each fallback with an error line, whatever
// the genome holds: genomes come from save files.
class BlorinsProceduralConfigs : public engine::Asset {
 public:
  ENGINE_TYPE(BlorinsProceduralConfigs, engine::Asset)
  using BlorinDNA = SaveData::V0::BlorinDNA;
  using BlorinFamilyProceduralConfigArranger = BlorinFamilyArranger<engine::Ref<ProceduralConfig>>;
  using BlorinShapeFamilyProceduralConfigArranger = BlorinShapeArranger<BlorinFamilyProceduralConfigArranger>;

  static void Reflect(engine::Reflector& r);

  ProceduralConfig* GetProceduralConfig(BlorinShape shape, BlorinFamily family) const;
  ProceduralConfig* GetProceduralConfig(const BlorinDNA& blorinDNA) const;
  // The maxima of the genome's own configuration; 0 without one.
  std::int32_t MaxPup(const BlorinDNA& blorinDNA, MutationSensor sensor) const;
  std::int32_t MaxAdult(const BlorinDNA& blorinDNA, MutationSensor sensor) const;
  // The genome maxima of one shape and family, all 0 without a configuration.
  MutationLimits GetMutationLimits(BlorinShape shape, BlorinFamily family) const;

  template <class Group>
  const typename Group::Entry* GetMutation(const Group& group, const BlorinDNA& blorinDNA) const {
    const std::int32_t index = GetMutationIndex(group, blorinDNA);
    return index < 0 ? nullptr : GetMutation(group, index);
  }
  template <class Group>
  const typename Group::Entry* GetMutation(const Group& group, std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(group._mutations.size())) {
      LogNullElement(index);
      return nullptr;
    }
    const auto& entry = group._mutations[static_cast<std::size_t>(index)];
    if (!entry) {
      LogNullElement(index);
      return nullptr;
    }
    return &*entry;
  }
  template <class Group>
  typename Group::Entry::Asset* GetMutationPupAsset(const Group& group, const BlorinDNA& blorinDNA) const {
    const auto* entry = GetMutation(group, blorinDNA);
    return entry ? entry->_pup.get() : nullptr;
  }
  template <class Group>
  typename Group::Entry::Asset* GetMutatedAsset(const Group& group, const BlorinDNA& blorinDNA) const {
    const auto* entry = GetMutation(group, blorinDNA);
    return entry ? GetMutatedAsset(*entry, blorinDNA, group._adultMutationSensor) : nullptr;
  }
  template <class Entry>
  typename Entry::Asset* GetMutatedAsset(const Entry& entry, const BlorinDNA& blorinDNA, MutationSensor sensor) const {
    const std::int32_t index = GetAdultVariantIndex(entry, blorinDNA, sensor);
    return index < 0 ? nullptr : entry._adults[static_cast<std::size_t>(index)].get();
  }

  std::int32_t GetPupValueFromSensor(const BlorinSkinAssetMutations& group, const BlorinDNA& blorinDNA,
                                     MutationSensor sensor) const;
  std::int32_t GetDayTrancheRelativeValue(const BlorinSkinAssetMutations& group, const BlorinDNA& blorinDNA,
                                          MutationSensor dependingOnMutationSensor) const;
  std::int32_t GetSecondarySensorRelativeValue(const BlorinSkinAssetMutations& group, const BlorinDNA& blorinDNA,
                                               std::int32_t dependingOnMutationValue,
                                               float secondarySensorNormalizedValue) const;
  std::int32_t GetAdultValueFromSensor(const BlorinDNA& blorinDNA, MutationSensor sensor) const;
  // The entry the genome picks, or -1 for none (an empty group).
  std::int32_t GetMutationIndex(const BlorinSkinAssetMutations& group, const BlorinDNA& blorinDNA) const;
  // The variant of the entry the genome picks, or -1 for an entry without variants.
  std::int32_t GetAdultVariantIndex(const BlorinMutation& entry, const BlorinDNA& blorinDNA,
                                    MutationSensor sensor) const;

  std::int32_t GetNumPrimaryPupPossibleCombinations(BlorinShape shape, BlorinFamily family) const;
  std::int32_t GetNumPrimaryAdultPossibleCombinations(BlorinShape shape, BlorinFamily family) const;
  std::int32_t GetNumPrimaryBlorinPossibleCombinations(BlorinShape shape, BlorinFamily family) const;
  std::int32_t GetNumPossibleBlorinCombinations(BlorinShape shape, BlorinFamily family) const;

  static BlorinFamilySubType GetRandomSubTypeOf(BlorinFamily family);
  static BlorinFamily GetFamilyOfFamilySubtype(BlorinFamilySubType subType);

  BlorinShapeFamilyProceduralConfigArranger _proceduralConfigs;

 private:
  void LogNullElement(std::int32_t index) const;
};

}  // namespace Tolvan::Blorins
