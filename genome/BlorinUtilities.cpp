/*
 * Builds a display name by joining configured parts without separators: family, pup value, two
 * adult values for adults, then time of day. The first overload fetches the parts and limits from
 * the root's evolver and hands them to the second, which does the joining and needs no services.
 */
#include "genome/BlorinUtilities.h"

#include "framework/core/HDebug.h"
#include "genome/MainSystemBlorins.h"

namespace Tolvan::Blorins {

namespace {

std::string FamilyPart(const SaveData::V0::BlorinDNA& dna, const BlorinsNameConfig& names, const MutationLimits& limits) {
  // With a maximum of 4 the values 0 and 1 take the lower name, 2 and up the other.
  const bool lower = dna._pupValue < limits.maxPupPrimary / 2;
  switch (dna._family) {
    case BlorinFamily::Light: return lower ? names.DarkName : names.LightName;
    case BlorinFamily::Temperature: return lower ? names.ColdName : names.WarmName;
    case BlorinFamily::Movement: return lower ? names.StillName : names.MoveName;
  }
  return {};
}

// A value outside the list, negative or too large, takes the last part: with four parts, 3, 9 and
// -1 all give the fourth.
const std::string& ByValue(std::int32_t value, std::initializer_list<const std::string*> parts) {
  const auto index = static_cast<std::size_t>(value);
  return value >= 0 && index < parts.size() ? **(parts.begin() + index) : **(parts.end() - 1);
}

}  // namespace

std::string BlorinUtilities::GetBlorinName(const SaveData::V0::BlorinDNA& dna) {
  const BlorinsEvolver* evolver = MainSystemBlorins::blorinsEvolver();
  const BlorinsNameConfig* names = evolver ? evolver->_blorinsNameConfig.get() : nullptr;
  if (!names) {
    HDebug::LogErrorWithClassFuncionHeader("No name parts: the creature has no name");
    return {};
  }
  return GetBlorinName(dna, *names, evolver->GetMutationLimits(dna._shape, dna._family));
}

std::string BlorinUtilities::GetBlorinName(const SaveData::V0::BlorinDNA& dna, const BlorinsNameConfig& names,
                                           const MutationLimits& limits) {
  const BlorinAge age = dna.GetAge();
  // A seed's name is this one part, with no family or time of day.
  if (age == BlorinAge::Seed) return names.SeedName;
  std::string name = FamilyPart(dna, names, limits);
  name += ByValue(dna._pupValue, {&names.Pup1Name, &names.Pup2Name, &names.Pup3Name, &names.Pup4Name});
  if (age == BlorinAge::Adult) {
    name += ByValue(dna._adultValue1, {&names.Adult11Name, &names.Adult12Name, &names.Adult13Name});
    name += ByValue(dna._adultValue2, {&names.Adult21Name, &names.Adult22Name, &names.Adult23Name});
  }
  // Any tranche other than Morning counts as night here.
  name += dna._dayTranche != BlorinDayTranche::Morning ? names.NightName : names.MorningName;
  return name;
}

}  // namespace Tolvan::Blorins
