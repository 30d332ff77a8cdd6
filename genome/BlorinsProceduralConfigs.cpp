#include "genome/BlorinsProceduralConfigs.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Reflector.h"
#include "engine/math/Math.h"
#include "framework/core/DataAssetReader.h"
#include "framework/core/HDebug.h"

namespace Tolvan::Blorins {

namespace {

constexpr std::int32_t kNumDayTranches = 2;

bool IsShape(BlorinShape shape) {
  return shape == BlorinShape::Square || shape == BlorinShape::Triangle || shape == BlorinShape::Sphere;
}

}  // namespace

void BlorinsProceduralConfigs::Reflect(engine::Reflector& r) {
  r.Field("_proceduralConfigs", &BlorinsProceduralConfigs::_proceduralConfigs);
}

ProceduralConfig* BlorinsProceduralConfigs::GetProceduralConfig(BlorinShape shape, BlorinFamily family) const {
  if (!IsShape(shape)) {
    engine::Debug::LogError("[BlorinsProceduralConfigs::GetProceduralConfigs] Error getting procedural config-> shape: " +
                            ToString(shape) + " family: " + ToString(family));
    engine::Debug::LogError("Index was outside the bounds of the array: shape " +
                            std::to_string(static_cast<std::int32_t>(shape)));
    return nullptr;
  }
  return _proceduralConfigs[shape][family].get();
}

ProceduralConfig* BlorinsProceduralConfigs::GetProceduralConfig(const BlorinDNA& blorinDNA) const {
  return GetProceduralConfig(blorinDNA._shape, blorinDNA._family);
}

std::int32_t BlorinsProceduralConfigs::MaxPup(const BlorinDNA& blorinDNA, MutationSensor sensor) const {
  const ProceduralConfig* config = GetProceduralConfig(blorinDNA);
  return config ? config->GetNumMaxPupMutations(sensor) : 0;
}

std::int32_t BlorinsProceduralConfigs::MaxAdult(const BlorinDNA& blorinDNA, MutationSensor sensor) const {
  const ProceduralConfig* config = GetProceduralConfig(blorinDNA);
  return config ? config->GetNumMaxAdultMutations(sensor) : 0;
}

MutationLimits BlorinsProceduralConfigs::GetMutationLimits(BlorinShape shape, BlorinFamily family) const {
  const ProceduralConfig* config = GetProceduralConfig(shape, family);
  if (!config) return {};
  return {config->GetNumMaxPupMutations(MutationSensor::PrimarySensor),
          config->GetNumMaxAdultMutations(MutationSensor::PrimarySensor),
          config->GetNumMaxAdultMutations(MutationSensor::SecondarySensor)};
}

std::int32_t BlorinsProceduralConfigs::GetPupValueFromSensor(const BlorinSkinAssetMutations& group,
                                                             const BlorinDNA& blorinDNA, MutationSensor sensor) const {
  switch (sensor) {
    case MutationSensor::PrimarySensor: return blorinDNA._pupValue;
    case MutationSensor::DayTranche: return GetDayTrancheRelativeValue(group, blorinDNA, MutationSensor::PrimarySensor);
    case MutationSensor::SecondarySensor: break;
  }
  HDebug::LogErrorWithClassFuncionHeader("Cannot evaluate pup mutation based on secondary sensor");
  return 0;
}

std::int32_t BlorinsProceduralConfigs::GetDayTrancheRelativeValue(const BlorinSkinAssetMutations& group,
                                                                  const BlorinDNA& blorinDNA,
                                                                  MutationSensor dependingOnMutationSensor) const {
  const std::int32_t value = GetPupValueFromSensor(group, blorinDNA, dependingOnMutationSensor);
  const float tranche =
      static_cast<float>(static_cast<std::int32_t>(blorinDNA._dayTranche)) / static_cast<float>(kNumDayTranches - 1);
  return GetSecondarySensorRelativeValue(group, blorinDNA, value, tranche);
}

std::int32_t BlorinsProceduralConfigs::GetSecondarySensorRelativeValue(const BlorinSkinAssetMutations& group,
                                                                       const BlorinDNA&,
                                                                       std::int32_t dependingOnMutationValue,
                                                                       float secondarySensorNormalizedValue) const {
  return engine::FloorToInt(static_cast<float>(group._grouppedIn - 1) * secondarySensorNormalizedValue) +
         dependingOnMutationValue * group._grouppedIn;
}

std::int32_t BlorinsProceduralConfigs::GetAdultValueFromSensor(const BlorinDNA& blorinDNA, MutationSensor sensor) const {
  switch (sensor) {
    case MutationSensor::PrimarySensor: return blorinDNA._adultValue1;
    case MutationSensor::SecondarySensor: return blorinDNA._adultValue2;
    case MutationSensor::DayTranche: break;
  }
  HDebug::LogErrorWithClassFuncionHeader("Cannot evaluate adult mutation based on day tranche");
  return 0;
}

std::int32_t BlorinsProceduralConfigs::GetMutationIndex(const BlorinSkinAssetMutations& group,
                                                        const BlorinDNA& blorinDNA) const {
  const std::int32_t count = group.numMutations();
  if (count <= 0) {
    HDebug::LogErrorWithClassFuncionHeader("Empty mutation group for " + blorinDNA.GetDumpStr());
    return -1;
  }
  const MutationSensor sensor = group._pupMutationSensor;
  std::int32_t index = GetPupValueFromSensor(group, blorinDNA, sensor);
  if (sensor != MutationSensor::DayTranche) {
    const std::int32_t maxPup = MaxPup(blorinDNA, sensor);
    if (maxPup <= 0) HDebug::LogErrorWithClassFuncionHeader("No pup maximum for " + blorinDNA.GetDumpStr());
    index = maxPup <= 1 ? 0
                        : engine::FloorToInt(static_cast<float>(index) * static_cast<float>(count - 1) /
                                             static_cast<float>(maxPup - 1));
  }
  if (index < 0 || index >= count) {
    HDebug::LogErrorWithClassFuncionHeader("Entry " + std::to_string(index) + " is outside the " +
                                           std::to_string(count) + " entries for " + blorinDNA.GetDumpStr() +
                                           ": taking the first");
    return 0;
  }
  return index;
}

std::int32_t BlorinsProceduralConfigs::GetAdultVariantIndex(const BlorinMutation& entry, const BlorinDNA& blorinDNA,
                                                            MutationSensor sensor) const {
  const std::int32_t count = entry.GetNumAdultMutations();
  if (count <= 0) {
    HDebug::LogErrorWithClassFuncionHeader("Entry without adult variants for " + blorinDNA.GetDumpStr());
    return -1;
  }
  const std::int32_t value = GetAdultValueFromSensor(blorinDNA, sensor);
  const std::int32_t maxAdult = MaxAdult(blorinDNA, sensor);
  if (maxAdult <= 0) {
    HDebug::LogErrorWithClassFuncionHeader("No adult maximum for " + blorinDNA.GetDumpStr() + ": taking the first variant");
    return 0;
  }
  const std::int32_t index =
      engine::FloorToInt(static_cast<float>(value) * static_cast<float>(count) / static_cast<float>(maxAdult));
  if (index < 0 || index >= count) {
    HDebug::LogErrorWithClassFuncionHeader("Variant " + std::to_string(index) + " is outside the " +
                                           std::to_string(count) + " variants for " + blorinDNA.GetDumpStr() +
                                           ": taking the first");
    return 0;
  }
  return index;
}

void BlorinsProceduralConfigs::LogNullElement(std::int32_t index) const {
  engine::Debug::LogError("[" + GetType().fullName + "::GetMutation] Asset array element " + std::to_string(index) +
                          " is null");
}

std::int32_t BlorinsProceduralConfigs::GetNumPrimaryPupPossibleCombinations(BlorinShape shape,
                                                                           BlorinFamily family) const {
  return GetMutationLimits(shape, family).maxPupPrimary + 1;
}

std::int32_t BlorinsProceduralConfigs::GetNumPrimaryAdultPossibleCombinations(BlorinShape shape,
                                                                             BlorinFamily family) const {
  return GetMutationLimits(shape, family).maxAdultPrimary + 1;
}

std::int32_t BlorinsProceduralConfigs::GetNumPrimaryBlorinPossibleCombinations(BlorinShape shape,
                                                                              BlorinFamily family) const {
  return (GetNumPrimaryPupPossibleCombinations(shape, family) - 1) *
             (GetNumPrimaryAdultPossibleCombinations(shape, family) - 1) +
         1;
}

std::int32_t BlorinsProceduralConfigs::GetNumPossibleBlorinCombinations(BlorinShape shape, BlorinFamily family) const {
  const ProceduralConfig* config = GetProceduralConfig(shape, family);
  const std::int32_t dayTranche = config ? config->GetNumMaxPupMutations(MutationSensor::DayTranche) : 0;
  return dayTranche * (GetNumPrimaryBlorinPossibleCombinations(shape, family) - 1) *
             GetMutationLimits(shape, family).maxAdultSecondary +
         1;
}

BlorinFamilySubType BlorinsProceduralConfigs::GetRandomSubTypeOf(BlorinFamily family) {
  switch (family) {
    case BlorinFamily::Light:
    case BlorinFamily::Temperature:
    case BlorinFamily::Movement:
      return BlorinDNA::GetRandomFamilySubtype(family, [](std::int32_t min, std::int32_t max) {
        return engine::Random::Range(min, max);
      });
  }
  return BlorinFamilySubType::Move;
}

BlorinFamily BlorinsProceduralConfigs::GetFamilyOfFamilySubtype(BlorinFamilySubType subType) {
  return BlorinDNA::GetFamilyOfFamilySubtype(subType);
}

ENGINE_REGISTER_LOADER(BlorinsProceduralConfigs, &Tolvan::DataAssetReader::Load<BlorinsProceduralConfigs>)

}  // namespace Tolvan::Blorins
