#include "genome/BlorinDNA.h"

#include "engine/core/Random.h"
#include "engine/data/Reflector.h"
#include "framework/core/HDebug.h"
#include "genome/MainSystemBlorins.h"

namespace Tolvan::Blorins {

void MutationLimits::Reflect(engine::Reflector& r) {
  r.Field("maxPupPrimary", &MutationLimits::maxPupPrimary);
  r.Field("maxAdultPrimary", &MutationLimits::maxAdultPrimary);
  r.Field("maxAdultSecondary", &MutationLimits::maxAdultSecondary);
}

}  // namespace Tolvan::Blorins

namespace Tolvan::Blorins::SaveData::V0 {

namespace {

std::int32_t Draw(const RandomRange& random, std::int32_t min, std::int32_t max) {
  return max <= min ? min : random(min, max);
}

// Lower half below half the maximum, upper half from it on.
BlorinFamilySubType SubFamilyOf(BlorinFamily family, std::int32_t value, std::int32_t maxMutations, bool inverse) {
  const bool lower = value < maxMutations / 2;
  const bool first = lower != inverse;
  switch (family) {
    case BlorinFamily::Light: return first ? BlorinFamilySubType::Dark : BlorinFamilySubType::Light;
    case BlorinFamily::Temperature: return first ? BlorinFamilySubType::Cold : BlorinFamilySubType::Heat;
    case BlorinFamily::Movement: return first ? BlorinFamilySubType::Still : BlorinFamilySubType::Move;
  }
  return BlorinFamilySubType::Light;
}

float Normalized(std::int32_t value, std::int32_t maxMutations) {
  if (maxMutations == 0) return 0.0f;
  return static_cast<float>(value) / static_cast<float>(maxMutations);
}

MutationLimitsLookup EvolverLimits() {
  if (const BlorinsEvolver* evolver = MainSystemBlorins::blorinsEvolver()) return evolver->mutationLimits();
  HDebug::LogError("[BlorinDNA::GenerateRandom] No BlorinsEvolver: the mutation maxima read as 0");
  return [](BlorinShape, BlorinFamily) { return MutationLimits{}; };
}

std::int32_t EngineRandom(std::int32_t min, std::int32_t max) { return engine::Random::Range(min, max); }

}  // namespace

void BlorinDNA::Reflect(engine::Reflector& r) {
  r.Field("_shape", &BlorinDNA::_shape);
  r.Field("_family", &BlorinDNA::_family);
  r.Field("_dayTranche", &BlorinDNA::_dayTranche);
  r.Field("_globalZone", &BlorinDNA::_globalZone);
  r.Field("_pupValue", &BlorinDNA::_pupValue);
  r.Field("_adultValue1", &BlorinDNA::_adultValue1);
  r.Field("_adultValue2", &BlorinDNA::_adultValue2);
}

BlorinAge BlorinDNA::GetAge() const {
  if (_pupValue < 0) return BlorinAge::Seed;
  if (_adultValue1 < 0) return BlorinAge::Pup;
  return BlorinAge::Adult;
}

BlorinFamilySubType BlorinDNA::GetSubFamily(const MutationLimits& limits) const {
  return SubFamilyOf(_family, _pupValue, limits.maxPupPrimary, false);
}

BlorinFamilySubType BlorinDNA::GetInverseSubFamily(const MutationLimits& limits) const {
  return SubFamilyOf(_family, _pupValue, limits.maxPupPrimary, true);
}

BlorinFamilySubType BlorinDNA::GetSubFamily2(BlorinFamily familyCheck, const MutationLimits& limits) const {
  return SubFamilyOf(familyCheck, _adultValue2, limits.maxAdultSecondary, false);
}

float BlorinDNA::GetNormalizedPupValue(const MutationLimits& limits) const {
  return Normalized(_pupValue, limits.maxPupPrimary);
}

float BlorinDNA::GetNormalizedAdultValue1(const MutationLimits& limits) const {
  return Normalized(_adultValue1, limits.maxAdultPrimary);
}

float BlorinDNA::GetNormalizedAdultValue2(const MutationLimits& limits) const {
  return Normalized(_adultValue2, limits.maxAdultSecondary);
}

void BlorinDNA::MakeFakeOlder(const MutationLimits& limits) {
  if (_pupValue <= 0) {
    _pupValue = limits.maxPupPrimary - 1;
  } else if (_adultValue1 <= 0) {
    _adultValue1 = limits.maxAdultPrimary - 1;
    _adultValue2 = 0;
  }
}

std::int32_t BlorinDNA::GetHashCode() const {
  return static_cast<std::int32_t>(_shape) ^ static_cast<std::int32_t>(_family) ^
         static_cast<std::int32_t>(_dayTranche) ^ static_cast<std::int32_t>(_globalZone) ^ _pupValue ^ _adultValue1 ^
         _adultValue2;
}

std::string BlorinDNA::GetDumpStr() const {
  return "Shape: " + ToString(_shape) + " Family: " + ToString(_family) + " PupValue: " + std::to_string(_pupValue) +
         " AdultValue1: " + std::to_string(_adultValue1) + " AdultValue2: " + std::to_string(_adultValue2);
}

BlorinFamily BlorinDNA::GetFamilyOfFamilySubtype(BlorinFamilySubType subType) {
  switch (subType) {
    case BlorinFamilySubType::Light:
    case BlorinFamilySubType::Dark: return BlorinFamily::Light;
    case BlorinFamilySubType::Cold:
    case BlorinFamilySubType::Heat: return BlorinFamily::Temperature;
    case BlorinFamilySubType::Still:
    case BlorinFamilySubType::Move: return BlorinFamily::Movement;
  }
  return BlorinFamily::Light;
}

BlorinFamilySubType BlorinDNA::GetRandomFamilySubtype(BlorinFamily family, const RandomRange& random) {
  switch (family) {
    case BlorinFamily::Light:
      return Draw(random, 0, 2) == 0 ? BlorinFamilySubType::Light : BlorinFamilySubType::Dark;
    case BlorinFamily::Temperature:
      return Draw(random, 0, 2) == 0 ? BlorinFamilySubType::Cold : BlorinFamilySubType::Heat;
    case BlorinFamily::Movement:
      return Draw(random, 0, 2) == 0 ? BlorinFamilySubType::Still : BlorinFamilySubType::Move;
  }
  return BlorinFamilySubType::Light;
}

bool BlorinDNA::IsFamilySubtypeOnFirstFamilyRange(BlorinFamilySubType subType) {
  return subType == BlorinFamilySubType::Dark || subType == BlorinFamilySubType::Cold ||
         subType == BlorinFamilySubType::Still;
}

std::int16_t BlorinDNA::GetDNAValueFromNumMaxMutations(std::int32_t numMaxMutations, BlorinFamilySubType subType,
                                                       const RandomRange& random) {
  const std::int32_t half = numMaxMutations / 2;
  const std::int32_t start = IsFamilySubtypeOnFirstFamilyRange(subType) ? 0 : half;
  return static_cast<std::int16_t>(Draw(random, start, start + half));
}

BlorinDNA BlorinDNA::GenerateRandom(BlorinAge age, BlorinShape shape, BlorinFamily family,
                                    const MutationLimitsLookup& limits, const RandomRange& random) {
  return GenerateRandom(age, shape, GetRandomFamilySubtype(family, random), limits, random);
}

BlorinDNA BlorinDNA::GenerateRandom(BlorinAge age, BlorinShape shape, BlorinFamilySubType subType,
                                    const MutationLimitsLookup& limits, const RandomRange& random) {
  const BlorinFamily family = GetFamilyOfFamilySubtype(subType);
  const MutationLimits max = limits(shape, family);
  BlorinDNA dna;
  dna._shape = shape;
  dna._family = family;
  const auto stage = static_cast<std::int32_t>(age);
  if (stage >= static_cast<std::int32_t>(BlorinAge::Pup))
    dna._pupValue = GetDNAValueFromNumMaxMutations(max.maxPupPrimary, subType, random);
  if (stage >= static_cast<std::int32_t>(BlorinAge::Adult)) {
    dna._adultValue1 = static_cast<std::int16_t>(Draw(random, 0, max.maxAdultPrimary));
    dna._adultValue2 = static_cast<std::int16_t>(Draw(random, 0, max.maxAdultSecondary));
  }
  return dna;
}

BlorinDNA BlorinDNA::GenerateRandom(BlorinAge age, BlorinShape shape, BlorinFamily family) {
  return GenerateRandom(age, shape, family, EvolverLimits(), &EngineRandom);
}

BlorinDNA BlorinDNA::GenerateRandom(BlorinAge age, BlorinShape shape, BlorinFamilySubType subType) {
  return GenerateRandom(age, shape, subType, EvolverLimits(), &EngineRandom);
}

void to_json(engine::OrderedJson& json, const BlorinDNA& dna) {
  json = engine::OrderedJson::object();
  json["_shape"] = static_cast<std::int32_t>(dna._shape);
  json["_family"] = static_cast<std::int32_t>(dna._family);
  json["_dayTranche"] = static_cast<std::int32_t>(dna._dayTranche);
  json["_globalZone"] = static_cast<std::int32_t>(dna._globalZone);
  json["_pupValue"] = dna._pupValue;
  json["_adultValue1"] = dna._adultValue1;
  json["_adultValue2"] = dna._adultValue2;
}

void from_json(const engine::OrderedJson& json, BlorinDNA& dna) {
  namespace j = engine::json;
  j::RequireObject(json, "\"_blorinDNA\"");
  j::ReadField(json, "_shape", dna._shape);
  j::ReadField(json, "_family", dna._family);
  j::ReadField(json, "_dayTranche", dna._dayTranche);
  j::ReadField(json, "_globalZone", dna._globalZone);
  j::ReadField(json, "_pupValue", dna._pupValue);
  j::ReadField(json, "_adultValue1", dna._adultValue1);
  j::ReadField(json, "_adultValue2", dna._adultValue2);
}

}  // namespace Tolvan::Blorins::SaveData::V0
