/*
 * Tests the genome BlorinDNA: how its age and subtype follow from three stored values, how random
 * genomes are drawn, and how genomes compare, hash, print and pass through JSON. The random source
 * and the mutation limits are handed in as functions, so ScriptedRandom and Limits make the draws
 * predictable and the requested ranges checkable. Genome builds the fixed inputs. Case tables
 * drive the parameterized suites, with a PrintTo per case type so that a failure shows its inputs.
 */
#include "genome/BlorinDNA.h"

#include <gtest/gtest.h>

#include <ostream>

#include <deque>
#include <set>
#include <utility>

namespace Tolvan::Blorins::SaveData::V0 {
namespace {

// A scripted generator: answers min + the next offset (clamped into [min, max)), and records the
// ranges it was asked for.
class ScriptedRandom {
 public:
  // Offsets are used up front to back; once they run out, or when none are given, the offset is 0
  // and the answer is the range's minimum.
  explicit ScriptedRandom(std::deque<std::int32_t> offsets = {}) : offsets_(std::move(offsets)) {}
  // The returned function holds a pointer to this object, so the object must outlive it. Functions
  // from several calls share one queue and one record.
  RandomRange Range() {
    return [this](std::int32_t min, std::int32_t max) {
      asked.emplace_back(min, max);
      std::int32_t offset = 0;
      if (!offsets_.empty()) {
        offset = offsets_.front();
        offsets_.pop_front();
      }
      // An empty range answers min, but by now it has been recorded and has used up an offset.
      if (max <= min) return min;
      // An oversized offset picks the top of the range: 1000 in [2, 4) gives min(1002, 3) = 3.
      return std::min(min + offset, max - 1);
    };
  }
  // The (min, max) pairs in call order, with max exclusive.
  std::vector<std::pair<std::int32_t, std::int32_t>> asked;

 private:
  std::deque<std::int32_t> offsets_;
};

// Answers the same limits whatever the shape and family, for tests where the lookup's arguments do
// not matter.
MutationLimitsLookup Limits(MutationLimits limits) {
  return [limits](BlorinShape, BlorinFamily) { return limits; };
}

// Shape, day tranche and global zone keep the defaults of a new genome; an adult value that is
// left out stays at -1, which means not grown.
BlorinDNA Genome(BlorinFamily family, std::int32_t pup, std::int32_t adult1 = -1, std::int32_t adult2 = -1) {
  BlorinDNA dna;
  dna._family = family;
  dna._pupValue = pup;
  dna._adultValue1 = adult1;
  dna._adultValue2 = adult2;
  return dna;
}

TEST(BlorinDNA, ANewGenomeIsASeedWithUngrownValues) {
  const BlorinDNA dna;
  EXPECT_EQ(dna.GetAge(), BlorinAge::Seed);
  EXPECT_EQ(dna._shape, BlorinShape::Square);
  EXPECT_EQ(dna._family, BlorinFamily::Light);
  EXPECT_EQ(dna._dayTranche, BlorinDayTranche::Morning);
  EXPECT_EQ(dna._globalZone, BlorinGlobalZone::EU);
  EXPECT_EQ(dna._pupValue, -1);
  EXPECT_EQ(dna._adultValue1, -1);
  EXPECT_EQ(dna._adultValue2, -1);
  EXPECT_TRUE(dna.IsValid());
}

struct AgeCase {
  std::int32_t pup, adult1, adult2;
  BlorinAge age;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of its
// type.
void PrintTo(const AgeCase& c, std::ostream* os) { *os << c.pup << "/" << c.adult1 << "/" << c.adult2; }

class BlorinDNAAge : public testing::TestWithParam<AgeCase> {};

TEST_P(BlorinDNAAge, FollowsWhichValuesAreSet) {
  EXPECT_EQ(Genome(BlorinFamily::Light, GetParam().pup, GetParam().adult1, GetParam().adult2).GetAge(), GetParam().age);
}

// A negative pup value means Seed whatever the adult values are. After that the first adult value
// alone decides: 3/-5/9 is still a Pup, while 3/0/-1 is an Adult. Zero counts as grown.
INSTANTIATE_TEST_SUITE_P(Cases, BlorinDNAAge,
                         testing::Values(AgeCase{-1, -1, -1, BlorinAge::Seed}, AgeCase{-1, 4, 4, BlorinAge::Seed},
                                         AgeCase{-7, 0, 0, BlorinAge::Seed}, AgeCase{0, -1, -1, BlorinAge::Pup},
                                         AgeCase{3, -5, 9, BlorinAge::Pup}, AgeCase{3, 0, -1, BlorinAge::Adult},
                                         AgeCase{0, 2, 1, BlorinAge::Adult}));

// The subtype that the pup value selects, and the other one of the same family.
struct SubFamilyCase {
  BlorinFamily family;
  std::int32_t pup;
  BlorinFamilySubType sub;
  BlorinFamilySubType inverse;
};

void PrintTo(const SubFamilyCase& c, std::ostream* os) { *os << static_cast<int>(c.family) << " pup " << c.pup; }

class BlorinDNASubFamily : public testing::TestWithParam<SubFamilyCase> {};

TEST_P(BlorinDNASubFamily, SplitsThePupValuesAtHalfTheMaximum) {
  // The other two maxima have the halves 2 and 5, so splitting by the wrong one would misplace pup
  // value 2 or 3.
  const MutationLimits limits{6, 4, 10};  // half of the pup maximum: 3
  const BlorinDNA dna = Genome(GetParam().family, GetParam().pup);
  EXPECT_EQ(dna.GetSubFamily(limits), GetParam().sub);
  EXPECT_EQ(dna.GetInverseSubFamily(limits), GetParam().inverse);
}

// Values 2 and 3 sit on either side of the split, and the half itself belongs to the upper part.
// For the Light family the lower part is Dark. The unknown family 9 answers Light for both subtype
// and inverse, whatever the value.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlorinDNASubFamily,
    testing::Values(
        SubFamilyCase{BlorinFamily::Light, 2, BlorinFamilySubType::Dark, BlorinFamilySubType::Light},
        SubFamilyCase{BlorinFamily::Light, 3, BlorinFamilySubType::Light, BlorinFamilySubType::Dark},
        SubFamilyCase{BlorinFamily::Temperature, 0, BlorinFamilySubType::Cold, BlorinFamilySubType::Heat},
        SubFamilyCase{BlorinFamily::Temperature, 3, BlorinFamilySubType::Heat, BlorinFamilySubType::Cold},
        SubFamilyCase{BlorinFamily::Movement, 1, BlorinFamilySubType::Still, BlorinFamilySubType::Move},
        SubFamilyCase{BlorinFamily::Movement, 5, BlorinFamilySubType::Move, BlorinFamilySubType::Still},
        SubFamilyCase{static_cast<BlorinFamily>(9), 0, BlorinFamilySubType::Light, BlorinFamilySubType::Light},
        SubFamilyCase{static_cast<BlorinFamily>(9), 5, BlorinFamilySubType::Light, BlorinFamilySubType::Light}));

TEST(BlorinDNA, SecondSubFamilyReadsTheThirdValueForTheGivenFamily) {
  const MutationLimits limits{100, 100, 8};  // half of the secondary adult maximum: 4
  // The pup value 90 lies in the upper half of its range and the first adult value 0 in the lower,
  // so reading either instead of the third value would fail one of the checks. The genome's own
  // family, Light, is not used.
  BlorinDNA dna = Genome(BlorinFamily::Light, 90, 0, 3);
  EXPECT_EQ(dna.GetSubFamily2(BlorinFamily::Temperature, limits), BlorinFamilySubType::Cold);
  dna._adultValue2 = 4;
  EXPECT_EQ(dna.GetSubFamily2(BlorinFamily::Temperature, limits), BlorinFamilySubType::Heat);
  EXPECT_EQ(dna.GetSubFamily2(BlorinFamily::Movement, limits), BlorinFamilySubType::Move);
}

// 2/8, 4/5 and 1/4; an integer division would turn all three into 0.
TEST(BlorinDNA, NormalizedValuesDivideByTheirMaxima) {
  const MutationLimits limits{8, 5, 4};
  const BlorinDNA dna = Genome(BlorinFamily::Light, 2, 4, 1);
  EXPECT_FLOAT_EQ(dna.GetNormalizedPupValue(limits), 0.25f);
  EXPECT_FLOAT_EQ(dna.GetNormalizedAdultValue1(limits), 0.8f);
  EXPECT_FLOAT_EQ(dna.GetNormalizedAdultValue2(limits), 0.25f);
}

TEST(BlorinDNA, NormalizedValuesOfAZeroMaximumAreZero) {
  const MutationLimits limits{0, 0, 0};
  // The third value is 3, so a plain division would give infinity there and not-a-number for the
  // two zeros.
  const BlorinDNA dna = Genome(BlorinFamily::Light, 0, 0, 3);
  EXPECT_EQ(dna.GetNormalizedPupValue(limits), 0.0f);
  EXPECT_EQ(dna.GetNormalizedAdultValue1(limits), 0.0f);
  EXPECT_EQ(dna.GetNormalizedAdultValue2(limits), 0.0f);
}

TEST(BlorinDNA, MakeFakeOlderGrowsOneStageOfValues) {
  const MutationLimits limits{6, 9, 4};
  BlorinDNA seed;
  seed.MakeFakeOlder(limits);
  // A grown value becomes its maximum less one, here 6 - 1.
  EXPECT_EQ(seed._pupValue, 5);
  EXPECT_EQ(seed.GetAge(), BlorinAge::Pup);

  // GetAge already calls a pup value of 0 a Pup, but MakeFakeOlder treats it as still to be grown:
  // it raises the pup value and leaves the adult values alone.
  BlorinDNA pupAtZero = Genome(BlorinFamily::Light, 0);
  pupAtZero.MakeFakeOlder(limits);
  EXPECT_EQ(pupAtZero._pupValue, 5);
  EXPECT_EQ(pupAtZero.GetAge(), BlorinAge::Pup);

  BlorinDNA pup = Genome(BlorinFamily::Light, 2);
  pup.MakeFakeOlder(limits);
  // The first adult value goes to 9 - 1 = 8 and the second starts at 0, not at its maximum.
  EXPECT_EQ(pup._adultValue1, 8);
  EXPECT_EQ(pup._adultValue2, 0);
  EXPECT_EQ(pup.GetAge(), BlorinAge::Adult);

  // The same rule for adults: a first adult value of 0 is grown again, and the second one is reset
  // from 3 to 0.
  BlorinDNA adultAtZero = Genome(BlorinFamily::Light, 2, 0, 3);
  adultAtZero.MakeFakeOlder(limits);
  EXPECT_EQ(adultAtZero._adultValue1, 8);
  EXPECT_EQ(adultAtZero._adultValue2, 0);

  // With both the pup value and the first adult value above 0 there is nothing left to grow, so
  // the genome stays as it was.
  BlorinDNA adult = Genome(BlorinFamily::Light, 2, 1, 3);
  adult.MakeFakeOlder(limits);
  EXPECT_EQ(adult, Genome(BlorinFamily::Light, 2, 1, 3));
}

TEST(BlorinDNA, EqualityAndHashCoverAllSevenFields) {
  BlorinDNA a = Genome(BlorinFamily::Movement, 3, 1, 0);
  BlorinDNA b = a.Clone();
  EXPECT_TRUE(a.Equals(b));
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  b._globalZone = BlorinGlobalZone::OC;
  EXPECT_FALSE(a.Equals(b));
  EXPECT_TRUE(a != b);
  EXPECT_NE(a.GetHashCode(), b.GetHashCode());
  // Starts again from an equal genome, so that the day tranche is the one difference.
  b = a;
  b._dayTranche = BlorinDayTranche::Night;
  EXPECT_FALSE(a == b);
}

TEST(BlorinDNA, HashIsTheExclusiveOrOfTheFields) {
  BlorinDNA dna = Genome(BlorinFamily::Movement, 3, 1, 0);
  dna._shape = BlorinShape::Sphere;
  dna._globalZone = BlorinGlobalZone::RU;
  // In field order: shape, family, day tranche, global zone, pup value, two adult values. Equal
  // numbers cancel out, which leaves 1 here, so different genomes can share a hash and equality
  // must still be checked.
  EXPECT_EQ(dna.GetHashCode(), 2 ^ 2 ^ 0 ^ 3 ^ 3 ^ 1 ^ 0);
}

TEST(BlorinDNA, DumpNamesShapeAndFamilyAndPrintsTheValues) {
  BlorinDNA dna = Genome(BlorinFamily::Temperature, 3, -1, -1);
  dna._shape = BlorinShape::Triangle;
  // The day tranche is set to show that it does not appear in the text.
  dna._dayTranche = BlorinDayTranche::Night;
  EXPECT_EQ(dna.GetDumpStr(), "Shape: Triangle Family: Temperature PupValue: 3 AdultValue1: -1 AdultValue2: -1");
  dna._shape = static_cast<BlorinShape>(12);
  // rfind with position 0 can match only at the start, so this is a prefix check; a shape without
  // a name is printed as its number.
  EXPECT_EQ(dna.GetDumpStr().rfind("Shape: 12 Family", 0), 0u);
}

TEST(BlorinDNA, FamilyOfEachSubtype) {
  EXPECT_EQ(BlorinDNA::GetFamilyOfFamilySubtype(BlorinFamilySubType::Light), BlorinFamily::Light);
  EXPECT_EQ(BlorinDNA::GetFamilyOfFamilySubtype(BlorinFamilySubType::Dark), BlorinFamily::Light);
  EXPECT_EQ(BlorinDNA::GetFamilyOfFamilySubtype(BlorinFamilySubType::Cold), BlorinFamily::Temperature);
  EXPECT_EQ(BlorinDNA::GetFamilyOfFamilySubtype(BlorinFamilySubType::Heat), BlorinFamily::Temperature);
  EXPECT_EQ(BlorinDNA::GetFamilyOfFamilySubtype(BlorinFamilySubType::Still), BlorinFamily::Movement);
  EXPECT_EQ(BlorinDNA::GetFamilyOfFamilySubtype(BlorinFamilySubType::Move), BlorinFamily::Movement);
  // A number outside the enumeration falls back to Light.
  EXPECT_EQ(BlorinDNA::GetFamilyOfFamilySubtype(static_cast<BlorinFamilySubType>(7)), BlorinFamily::Light);
}

TEST(BlorinDNA, FirstRangeIsTheLowerHalves) {
  std::set<BlorinFamilySubType> lower;
  // Runs one below and two above the six subtypes, so numbers outside the enumeration must answer
  // false as well.
  for (int i = -1; i < 8; ++i) {
    const auto sub = static_cast<BlorinFamilySubType>(i);
    if (BlorinDNA::IsFamilySubtypeOnFirstFamilyRange(sub)) lower.insert(sub);
  }
  EXPECT_EQ(lower, (std::set<BlorinFamilySubType>{BlorinFamilySubType::Dark, BlorinFamilySubType::Cold,
                                                  BlorinFamilySubType::Still}));
}

TEST(BlorinDNA, RandomSubtypeIsOneOfTheFamilysTwo) {
  // One offset for each call below: 0 picks the first subtype of a family and 1 the second. For
  // the Light family the first is Light, although its values form the upper half.
  ScriptedRandom first({0, 0, 0, 0});
  ScriptedRandom second({1, 1, 1, 1});
  EXPECT_EQ(BlorinDNA::GetRandomFamilySubtype(BlorinFamily::Light, first.Range()), BlorinFamilySubType::Light);
  EXPECT_EQ(BlorinDNA::GetRandomFamilySubtype(BlorinFamily::Light, second.Range()), BlorinFamilySubType::Dark);
  EXPECT_EQ(BlorinDNA::GetRandomFamilySubtype(BlorinFamily::Temperature, first.Range()), BlorinFamilySubType::Cold);
  EXPECT_EQ(BlorinDNA::GetRandomFamilySubtype(BlorinFamily::Temperature, second.Range()), BlorinFamilySubType::Heat);
  EXPECT_EQ(BlorinDNA::GetRandomFamilySubtype(BlorinFamily::Movement, first.Range()), BlorinFamilySubType::Still);
  EXPECT_EQ(BlorinDNA::GetRandomFamilySubtype(BlorinFamily::Movement, second.Range()), BlorinFamilySubType::Move);
  // An unknown family answers Light even when the generator would pick the second subtype.
  EXPECT_EQ(BlorinDNA::GetRandomFamilySubtype(static_cast<BlorinFamily>(3), second.Range()), BlorinFamilySubType::Light);
  EXPECT_EQ(first.asked.front(), std::make_pair(0, 2));
}

// Both bounds are inclusive, the smallest and the largest value that can be drawn.
struct DrawCase {
  std::int32_t max;
  BlorinFamilySubType sub;
  std::int32_t lowest, highest;
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << "max " << c.max << " subtype " << static_cast<int>(c.sub); }

class BlorinDNADraw : public testing::TestWithParam<DrawCase> {};

TEST_P(BlorinDNADraw, StaysInTheSubtypesHalf) {
  ScriptedRandom low({0});
  // Far beyond the ranges in the table, so ScriptedRandom clamps it to the largest value of the
  // half.
  ScriptedRandom high({1000});
  EXPECT_EQ(BlorinDNA::GetDNAValueFromNumMaxMutations(GetParam().max, GetParam().sub, low.Range()), GetParam().lowest);
  EXPECT_EQ(BlorinDNA::GetDNAValueFromNumMaxMutations(GetParam().max, GetParam().sub, high.Range()), GetParam().highest);
}

// The half is rounded down, and the upper part runs from the half to twice the half. A maximum of
// 5 has the half 2, which gives [0, 2) and [2, 4), so 4 is not drawn; a maximum of 6 gives [3, 6)
// for Heat. Maxima of 1 and 0 have the half 0 and answer 0.
INSTANTIATE_TEST_SUITE_P(Cases, BlorinDNADraw,
                         testing::Values(DrawCase{5, BlorinFamilySubType::Dark, 0, 1},
                                         DrawCase{5, BlorinFamilySubType::Cold, 0, 1},
                                         DrawCase{5, BlorinFamilySubType::Still, 0, 1},
                                         DrawCase{5, BlorinFamilySubType::Light, 2, 3},
                                         DrawCase{5, BlorinFamilySubType::Heat, 2, 3},
                                         DrawCase{5, BlorinFamilySubType::Move, 2, 3},
                                         DrawCase{6, BlorinFamilySubType::Heat, 3, 5},
                                         DrawCase{1, BlorinFamilySubType::Dark, 0, 0},
                                         DrawCase{1, BlorinFamilySubType::Move, 0, 0},
                                         DrawCase{0, BlorinFamilySubType::Heat, 0, 0}));

// A skipped call matters to scripted draws: it uses up no offset, so the draws that follow keep
// theirs.
TEST(BlorinDNA, AZeroHalfAsksTheGeneratorNothing) {
  ScriptedRandom random;
  EXPECT_EQ(BlorinDNA::GetDNAValueFromNumMaxMutations(1, BlorinFamilySubType::Light, random.Range()), 0);
  EXPECT_TRUE(random.asked.empty());
}

TEST(BlorinDNA, DrawnValuesAreSixteenBit) {
  // Half of 200000 is 100000, so 40000 is not clamped; as a 16-bit value it becomes 40000 - 65536
  // = -25536.
  ScriptedRandom random({40000});
  EXPECT_EQ(BlorinDNA::GetDNAValueFromNumMaxMutations(200000, BlorinFamilySubType::Dark, random.Range()),
            static_cast<std::int16_t>(40000));
}

TEST(BlorinDNA, GenerateRandomBySubtype) {
  // The lookup itself checks that it is asked for the given shape and for the family derived from
  // the subtype Heat.
  const MutationLimitsLookup limits = [](BlorinShape shape, BlorinFamily family) {
    EXPECT_EQ(shape, BlorinShape::Sphere);
    EXPECT_EQ(family, BlorinFamily::Temperature);
    return MutationLimits{10, 7, 3};
  };
  // Pup value: upper half [5, 10) plus 1 is 6. The adult values are drawn from their whole ranges:
  // [0, 7) plus 6 is 6, and [0, 3) plus 2 is 2.
  ScriptedRandom random({1, 6, 2});
  const BlorinDNA adult =
      BlorinDNA::GenerateRandom(BlorinAge::Adult, BlorinShape::Sphere, BlorinFamilySubType::Heat, limits, random.Range());
  EXPECT_EQ(adult._shape, BlorinShape::Sphere);
  EXPECT_EQ(adult._family, BlorinFamily::Temperature);
  EXPECT_EQ(adult._pupValue, 6);
  EXPECT_EQ(adult._adultValue1, 6);
  EXPECT_EQ(adult._adultValue2, 2);
  // Day tranche and global zone are not drawn; they keep their defaults.
  EXPECT_EQ(adult._dayTranche, BlorinDayTranche::Morning);
  EXPECT_EQ(adult._globalZone, BlorinGlobalZone::EU);
  // The order of the draws is fixed too: pup value, first adult value, second adult value.
  EXPECT_EQ(random.asked,
            (std::vector<std::pair<std::int32_t, std::int32_t>>{{5, 10}, {0, 7}, {0, 3}}));
  EXPECT_EQ(adult.GetSubFamily(limits(BlorinShape::Sphere, BlorinFamily::Temperature)), BlorinFamilySubType::Heat);
}

// The age is a plain number so that the table can hold values outside BlorinAge.
struct StageCase {
  std::int32_t age;
  BlorinAge expected;
  std::size_t draws;
};

void PrintTo(const StageCase& c, std::ostream* os) { *os << "age " << c.age; }

class BlorinDNAStage : public testing::TestWithParam<StageCase> {};

TEST_P(BlorinDNAStage, GeneratesTheValuesOfItsStage) {
  ScriptedRandom random;
  const BlorinDNA dna = BlorinDNA::GenerateRandom(static_cast<BlorinAge>(GetParam().age), BlorinShape::Square,
                                                  BlorinFamilySubType::Dark, Limits({4, 4, 4}), random.Range());
  EXPECT_EQ(dna.GetAge(), GetParam().expected);
  EXPECT_EQ(random.asked.size(), GetParam().draws);
}

// Ages are compared as thresholds: below Pup nothing is drawn, Pup draws one value, and Adult or
// above draws two more. So -3 acts as Seed and 5 as Adult.
INSTANTIATE_TEST_SUITE_P(Cases, BlorinDNAStage,
                         testing::Values(StageCase{-3, BlorinAge::Seed, 0}, StageCase{0, BlorinAge::Seed, 0},
                                         StageCase{1, BlorinAge::Pup, 1}, StageCase{2, BlorinAge::Adult, 3},
                                         StageCase{5, BlorinAge::Adult, 3}));

TEST(BlorinDNA, GenerateRandomByFamilyDrawsTheSubtypeFirst) {
  // The first offset chooses between Still and Move, the next one places the pup value.
  ScriptedRandom random({1, 0, 0, 0});
  const BlorinDNA pup = BlorinDNA::GenerateRandom(BlorinAge::Pup, BlorinShape::Triangle, BlorinFamily::Movement,
                                                  Limits({8, 4, 4}), random.Range());
  EXPECT_EQ(pup._family, BlorinFamily::Movement);
  EXPECT_EQ(pup._pupValue, 4);  // Move: upper half [4, 8)
  EXPECT_EQ(random.asked.front(), std::make_pair(0, 2));
}

TEST(BlorinDNA, GeneratedGenomesKeepTheirSubtypeWhenThePupMaximumIsTwoOrMore) {
  // Starts at 2 because a maximum of 1 makes both halves answer 0, and the value could no longer
  // tell the two subtypes apart.
  for (std::int32_t max = 2; max < 12; ++max) {
    for (int s = 0; s < 6; ++s) {
      const auto sub = static_cast<BlorinFamilySubType>(s);
      // The lowest and the highest value of the half; for a maximum of 5 and an upper subtype
      // these are 2 and 3.
      for (std::int32_t offset : {0, 1000}) {
        ScriptedRandom random({offset});
        const BlorinDNA dna = BlorinDNA::GenerateRandom(BlorinAge::Pup, BlorinShape::Square, sub,
                                                        Limits({max, 1, 1}), random.Range());
        EXPECT_EQ(dna.GetSubFamily({max, 1, 1}), sub) << "max " << max << " subtype " << s;
      }
    }
  }
}

TEST(BlorinDNA, JsonKeepsTheFieldOrder) {
  BlorinDNA dna = Genome(BlorinFamily::Movement, 3, 1, 0);
  dna._shape = BlorinShape::Triangle;
  // Comparing the whole text fixes the key names, their order and the enumerations as numbers.
  EXPECT_EQ(engine::OrderedJson(dna).dump(),
            R"({"_shape":1,"_family":2,"_dayTranche":0,"_globalZone":0,"_pupValue":3,"_adultValue1":1,"_adultValue2":0})");
}

TEST(BlorinDNA, JsonRoundTripsAndKeepsMissingFields) {
  BlorinDNA dna = Genome(BlorinFamily::Temperature, 12, 7, -1);
  dna._globalZone = BlorinGlobalZone::AF;
  EXPECT_EQ(engine::OrderedJson(dna).get<BlorinDNA>(), dna);

  // Fields missing from the JSON keep the values of a new genome, so both adult values stay at -1
  // and the result is a Pup.
  const BlorinDNA partial = engine::OrderedJson::parse(R"({"_family":1,"_pupValue":2})").get<BlorinDNA>();
  EXPECT_EQ(partial, Genome(BlorinFamily::Temperature, 2));
}

// A name in place of an enumeration's number, and an array in place of the object, both throw
// instead of leaving defaults behind.
TEST(BlorinDNA, JsonOfTheWrongKindIsRefused) {
  EXPECT_THROW(engine::OrderedJson::parse(R"({"_shape":"Square"})").get<BlorinDNA>(), engine::JsonFormatError);
  EXPECT_THROW(engine::OrderedJson::parse("[1,2]").get<BlorinDNA>(), engine::JsonFormatError);
}

}  // namespace
}  // namespace Tolvan::Blorins::SaveData::V0
