/*
 * Follows a genome on its way to a skin: which of its values are set decides the age, and the age
 * decides how sub-type, animation overrides and props are filled in. Genomes are written by hand
 * where exact limits matter and drawn from the random generator where ranges matter. Hand-made
 * looks and props take another road, from JSON files in a temporary folder through the asset
 * database. A refusal shows as an empty optional or a null asset together with a log line, so the
 * log is cleared between cases that look for their own message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/genome/FactoryWorld.h"
#include "engine/math/Hash.h"
#include "genome/CustomBlorin.h"

namespace factorytest {
namespace {

// One genome and the skin it has to give. With seedOverrides false the skin must carry no
// overrides at all, not merely different ones.
struct AgeCase {
  const char* name;
  BlorinDNA dna;
  BlorinAge age;
  BlorinFamilySubType subType;
  bool seedOverrides;
};

TEST_F(FactoryTest, TheEvolverResolvesAGenomeByItsAge) {
  // The database takes ownership of the overrides, so the evolver and the test can both hold a
  // plain pointer to them.
  auto* seedOverrides = static_cast<Tolvan::AnimationOverrides*>(
      engine::AssetDatabase::Get().Add("overrides/seed.json", std::make_unique<Tolvan::AnimationOverrides>()));
  evolver->_seedAnimationOverrides = seedOverrides;
  // Pup maximum 6: values below 3 are the lower sub-type.
  const std::vector<AgeCase> cases = {
      {"seed", Genome(BlorinShape::Sphere, BlorinFamily::Movement, -1), BlorinAge::Seed, BlorinFamilySubType::Still,
       true},
      {"pup, lower half", Genome(BlorinShape::Triangle, BlorinFamily::Temperature, 2), BlorinAge::Pup,
       BlorinFamilySubType::Cold, false},
      {"pup, upper half", Genome(BlorinShape::Triangle, BlorinFamily::Temperature, 3), BlorinAge::Pup,
       BlorinFamilySubType::Heat, false},
      {"adult", Genome(BlorinShape::Square, BlorinFamily::Light, 5, 1, 0), BlorinAge::Adult,
       BlorinFamilySubType::Light, false},
  };
  // The values that are set give the age: a pup value of -1 is a seed, a pup value alone is a pup,
  // and 5, 1, 0 is an adult. With a maximum of 6, the value 2 falls in the lower half and gives
  // Cold, while 3 starts the upper half and gives Heat.
  for (const AgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto skin = evolver->GetBlorinSkin(c.dna);
    ASSERT_TRUE(skin.has_value());
    EXPECT_EQ(skin->age, c.age);
    EXPECT_EQ(skin->shape, c.dna._shape);
    EXPECT_EQ(skin->family, c.dna._family);
    EXPECT_EQ(skin->subType, c.subType);
    EXPECT_EQ(skin->blorinDNA, c.dna);
    EXPECT_EQ(skin->animationOverrides.get(), c.seedOverrides ? seedOverrides : nullptr);
    // Without saved ids the array still has a slot for each prop type, all empty, so it can be
    // indexed by type.
    ASSERT_EQ(skin->propDefs.size(), kNumPropTypes);
    for (const auto& prop : skin->propDefs) EXPECT_FALSE(prop);
  }
}

TEST_F(FactoryTest, TheEvolverHasNoSkinForAnAgeOutsideTheThree) {
  const BlorinDNA adult = Genome(BlorinShape::Square, BlorinFamily::Light, 1, 1, 1);
  // Ages run from 0 to 2, so -1 and 3 are the nearest values outside. The genome itself is a valid
  // adult, which leaves the age argument as the only reason for the refusal.
  for (int age : {-1, 3, 17}) {
    SCOPED_TRACE(age);
    log.Clear();
    EXPECT_FALSE(evolver->GetBlorinSkin(static_cast<BlorinAge>(age), adult).has_value());
    EXPECT_EQ(log.Count("[BlorinsEvolver::GetBlorinSkin] No skin rule for age " + std::to_string(age)), 1)
        << log.Text();
  }
  // The same genome succeeds with a real age, which shows that the genome did not cause the
  // failures above.
  EXPECT_TRUE(evolver->GetBlorinSkin(BlorinAge::Adult, adult).has_value());
}

TEST_F(FactoryTest, OnlyAnAdultWearsThePropsOfItsSavedIds) {
  const std::int32_t hatId = engine::StringToHash("Props_Hat");
  // An id's position is its slot. The 0 gives an empty slot, the hash finds the hat for slot 1,
  // and 4242 belongs to no asset, so slot 2 stays empty and the id is logged.
  const std::vector<std::int32_t> ids = {0, hatId, 4242};
  const auto adult = evolver->GetBlorinSkin(Genome(BlorinShape::Square, BlorinFamily::Light, 5, 1, 0), ids);
  ASSERT_TRUE(adult.has_value());
  ASSERT_EQ(adult->propDefs.size(), 3u);
  EXPECT_FALSE(adult->propDefs[0]);
  EXPECT_EQ(adult->propDefs[1].get(), hat);
  EXPECT_FALSE(adult->propDefs[2]);
  EXPECT_TRUE(log.Contains("Missing SaveGameAsset with id 4242")) << log.Text();

  // Ids of another length give an array of that length.
  EXPECT_EQ(evolver->GetBlorinSkin(Genome(BlorinShape::Square, BlorinFamily::Light, 5, 1, 0),
                                   std::vector<std::int32_t>{hatId})
                ->propDefs.size(),
            1u);

  // Without adult values this genome is a pup. The three ids still set the length of the array but
  // fill none of its slots.
  const auto pup = evolver->GetBlorinSkin(Genome(BlorinShape::Square, BlorinFamily::Light, 5), ids);
  ASSERT_TRUE(pup.has_value());
  ASSERT_EQ(pup->propDefs.size(), 3u);
  for (const auto& prop : pup->propDefs) EXPECT_FALSE(prop);
}

TEST_F(FactoryTest, RandomGenomesUseTheEvolversMaximaAndKeepTheirSubType) {
  // A fixed seed makes the 120 draws, 30 rounds of four sub-types, the same on every run.
  engine::Random::InitState(7);
  for (int i = 0; i < 30; ++i) {
    for (BlorinFamilySubType subType : {BlorinFamilySubType::Dark, BlorinFamilySubType::Heat,
                                        BlorinFamilySubType::Still, BlorinFamilySubType::Move}) {
      const BlorinDNA dna = BlorinDNA::GenerateRandom(BlorinAge::Adult, BlorinShape::Triangle, subType);
      ASSERT_EQ(dna._shape, BlorinShape::Triangle);
      ASSERT_GE(dna._pupValue, 0);
      // The maxima are exclusive: 6 allows pup values 0 to 5, and the adult maxima 4 and 2 allow 0
      // to 3 and 0 to 1.
      ASSERT_LT(dna._pupValue, 6);
      ASSERT_GE(dna._adultValue1, 0);
      ASSERT_LT(dna._adultValue1, 4);
      ASSERT_GE(dna._adultValue2, 0);
      ASSERT_LT(dna._adultValue2, 2);
      // The sub-type is worked out again from the pup value, so the draw must come from the
      // matching half. For Heat that is 3 to 5; a 2 would turn the creature into Cold.
      ASSERT_EQ(evolver->GetBlorinSkin(dna)->subType, subType);
    }
  }
  // This overload is given only a family, so either of its sub-types may come out and just the
  // family is checked.
  const BlorinDNA pup = BlorinDNA::GenerateRandom(BlorinAge::Pup, BlorinShape::Sphere, BlorinFamily::Movement);
  EXPECT_EQ(pup.GetAge(), BlorinAge::Pup);
  EXPECT_EQ(pup._family, BlorinFamily::Movement);
  EXPECT_FALSE(log.Contains("No BlorinsEvolver"));
}

// Stands outside the fixture because the fixture would bring an evolver with it. The values become
// 0 and not -1, so they still count as set, and the missing evolver is reported once although
// three maxima are read.
TEST(RandomGenome, WithoutAnEvolverTheMaximaReadAsZero) {
  engine::Engine engine;
  engine::LogCapture log;
  const BlorinDNA dna = BlorinDNA::GenerateRandom(BlorinAge::Adult, BlorinShape::Square, BlorinFamilySubType::Dark);
  EXPECT_EQ(dna._pupValue, 0);
  EXPECT_EQ(dna._adultValue1, 0);
  EXPECT_EQ(dna._adultValue2, 0);
  EXPECT_EQ(dna._family, BlorinFamily::Light);
  EXPECT_EQ(log.Count("[BlorinDNA::GenerateRandom] No BlorinsEvolver: the mutation maxima read as 0"), 1);
}

// Hand-made looks and props are data assets read from files.
class GenomeAssets : public FactoryTest {
 protected:
  // The stream is a temporary that closes at the end of its statement, so the file is complete
  // before its path is returned for loading.
  std::string Write(const std::string& name, const std::string& text) {
    const auto path = folder_ / name;
    std::ofstream(path) << text;
    return path.string();
  }
  const testsupport::TempFolder folder_{"blorins-factory-assets"};
};

TEST_F(GenomeAssets, AHandMadeLookIsBuiltLikeAnyOther) {
  // The hat is written first because the look below names its file path. Its first two templates
  // are null, so only the sphere has a model.
  const std::string hatFile = Write("hat.json", R"({"kind": "PropDef", "templates": [null, null, "asset:)" +
                                                    std::string(kProceduralCreature) +
                                                    R"("], "type": 0, "bipParentType": 0, "hideEars": true,
      "compatibleWithType": [false, true, true], "world": 5, "tier": 1})");
  const std::string file = Write("custom.json", R"({"kind": "CustomBlorin", "_skin": {"age": 2, "shape": 2,
      "family": 2, "subType": 5, "facePalette": "asset:looks/palettes/warm.json",
      "propDefs": ["asset:)" + hatFile + R"(", null, null]}})");
  auto* custom = engine::AssetDatabase::Get().Load<CustomBlorin>(file);
  ASSERT_NE(custom, nullptr) << log.Text();
  const BlorinSkin& skin = custom->_skin;
  EXPECT_EQ(skin.age, BlorinAge::Adult);
  EXPECT_EQ(skin.shape, BlorinShape::Sphere);
  EXPECT_EQ(skin.family, BlorinFamily::Movement);
  EXPECT_EQ(skin.subType, BlorinFamilySubType::Move);
  ASSERT_EQ(skin.propDefs.size(), 3u);
  const PropDef* prop = skin.propDefs[0].get();
  ASSERT_NE(prop, nullptr);
  EXPECT_TRUE(prop->IsValid());
  // Templates are picked by shape. Square has a null entry, Sphere has the model in entry 2, and
  // shape 3 lies past the array and has to give null instead of reading beyond it.
  EXPECT_EQ(prop->GetTemplate(BlorinShape::Square), nullptr);
  EXPECT_EQ(prop->GetTemplate(BlorinShape::Sphere),
            engine::AssetDatabase::Get().Load<engine::Template>(kProceduralCreature)->root());
  EXPECT_EQ(prop->GetTemplate(static_cast<BlorinShape>(3)), nullptr);
  EXPECT_TRUE(prop->hideEars);
  EXPECT_EQ(prop->compatibleWithType, (std::array<bool, 3>{false, true, true}));
  EXPECT_EQ(prop->tier, PropTier::Rare);
  EXPECT_FALSE(PropDef().IsValid());

  engine::SceneObject* blorin = factory->CreateProceduralBlorin(skin, BlorinsWorldAIType::InGame);
  ASSERT_NE(blorin, nullptr) << log.Text();
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the number at the end open.
  EXPECT_EQ(blorin->name().rfind("BlorinAdultSphereMovement", 0), 0u);
  EXPECT_EQ(blorin->GetComponent<ProceduralBase>()->_skin.propDefs[0].get(), prop);
}

TEST_F(GenomeAssets, ABrokenFileIsRefusedWithItsReason) {
  const struct {
    const char* file;
    const char* text;
    const char* reason;
  } cases[] = {
      {"unknown.json", R"({"kind": "CustomBlorin", "_look": {}})", "unknown field '_look'"},
      {"nested.json", R"({"kind": "CustomBlorin", "_skin": {"colour": 1}})", "unknown field 'colour'"},
      {"local.json", R"({"kind": "CustomBlorin", "_skin": {"animationOverrides": "@other"}})",
       "refers to assets only"},
      {"prop.json", R"({"kind": "PropDef", "type": "Head"})", "type: expected an enumeration value"},
  };
  // Each file has a single mistake, so the reason in the log can be tied to it. The last one shows
  // that enumerations are stored as numbers: a name such as Head is refused.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    log.Clear();
    EXPECT_EQ(engine::AssetDatabase::Get().Load(Write(c.file, c.text)), nullptr);
    EXPECT_TRUE(log.Contains(c.reason)) << log.Text();
  }
}

}  // namespace
}  // namespace factorytest
