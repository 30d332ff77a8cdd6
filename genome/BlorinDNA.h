#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/platform/JsonFields.h"
#include "genome/BlorinEnums.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins {

// The mutation maxima of one look configuration (one shape and family), as the look tables give
// them: pup mutations read by the primary sensor, adult mutations read by the primary and by the
// secondary sensor.
struct MutationLimits {
  std::int32_t maxPupPrimary = 0;
  std::int32_t maxAdultPrimary = 0;
  std::int32_t maxAdultSecondary = 0;

  static void Reflect(engine::Reflector& r);
};

// The limits of the look configuration of a shape and family.
using MutationLimitsLookup = std::function<MutationLimits(BlorinShape, BlorinFamily)>;

// A uniform integer in [min, max), and min itself when max <= min: the engine's shared generator.
using RandomRange = std::function<std::int32_t(std::int32_t min, std::int32_t max)>;

}  // namespace Tolvan::Blorins

namespace Tolvan::Blorins::SaveData::V0 {

// A creature's genome, the only thing about a creature that is saved. A negative mutation value
// means not grown yet. Field order is the order of the saved JSON keys.
struct BlorinDNA {
  BlorinShape _shape = BlorinShape::Square;
  BlorinFamily _family = BlorinFamily::Light;
  BlorinDayTranche _dayTranche = BlorinDayTranche::Morning;
  BlorinGlobalZone _globalZone = BlorinGlobalZone::EU;
  std::int32_t _pupValue = -1;
  std::int32_t _adultValue1 = -1;
  std::int32_t _adultValue2 = -1;

  // The save file's keys, for scene data and data assets.
  static void Reflect(engine::Reflector& r);

  // The operations below that take MutationLimits expect those of this genome's own shape and family.
  BlorinAge GetAge() const;
  BlorinFamilySubType GetSubFamily(const MutationLimits& limits) const;
  BlorinFamilySubType GetInverseSubFamily(const MutationLimits& limits) const;
  // The test of GetSubFamily on _adultValue2, against the secondary adult maximum, for familyCheck.
  BlorinFamilySubType GetSubFamily2(BlorinFamily familyCheck, const MutationLimits& limits) const;
  // Each answers 0 when its maximum is 0, where the plain quotient would be NaN or infinite.
  float GetNormalizedPupValue(const MutationLimits& limits) const;
  float GetNormalizedAdultValue1(const MutationLimits& limits) const;
  float GetNormalizedAdultValue2(const MutationLimits& limits) const;
  void MakeFakeOlder(const MutationLimits& limits);

  bool Equals(const BlorinDNA& other) const { return *this == other; }
  std::int32_t GetHashCode() const;
  BlorinDNA Clone() const { return *this; }
  bool IsValid() const { return true; }
  std::string GetDumpStr() const;

  friend bool operator==(const BlorinDNA&, const BlorinDNA&) = default;

  static BlorinFamily GetFamilyOfFamilySubtype(BlorinFamilySubType subType);
  static BlorinFamilySubType GetRandomFamilySubtype(BlorinFamily family, const RandomRange& random);
  // True for the lower halves: Dark, Cold and Still.
  static bool IsFamilySubtypeOnFirstFamilyRange(BlorinFamilySubType subType);
  static std::int16_t GetDNAValueFromNumMaxMutations(std::int32_t numMaxMutations, BlorinFamilySubType subType,
                                                     const RandomRange& random);
  static BlorinDNA GenerateRandom(BlorinAge age, BlorinShape shape, BlorinFamily family,
                                  const MutationLimitsLookup& limits, const RandomRange& random);
  static BlorinDNA GenerateRandom(BlorinAge age, BlorinShape shape, BlorinFamilySubType subType,
                                  const MutationLimitsLookup& limits, const RandomRange& random);
  // The same with the maxima of the root's evolver and the engine's shared random generator.
  // Without an evolver the maxima read as 0, with an error line.
  static BlorinDNA GenerateRandom(BlorinAge age, BlorinShape shape, BlorinFamily family);
  static BlorinDNA GenerateRandom(BlorinAge age, BlorinShape shape, BlorinFamilySubType subType);
};

void to_json(engine::OrderedJson& json, const BlorinDNA& dna);
// Missing keys keep their value; a key of the wrong kind throws engine::JsonFormatError.
void from_json(const engine::OrderedJson& json, BlorinDNA& dna);

}  // namespace Tolvan::Blorins::SaveData::V0
