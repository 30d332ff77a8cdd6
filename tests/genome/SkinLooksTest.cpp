/*
 * Checks how a genome becomes a skin and a name. The skin tests ask one evolver, filled from JSON
 * look tables, for skins and compare asset paths, so a failure prints a readable file name. Others
 * take a skin further: dumped to the log, compared and hashed, or fetched again for a genome that
 * went through JSON. The name tests use hand-made parts first and then the inherited evolver. The
 * genome's numbers steer both results: an adult has all three at zero or more, a pup only the
 * first, and a first value of -1 is a seed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/genome/FactoryWorld.h"
#include "genome/BlorinUtilities.h"
#include "progress/BlorinSaveData.h"

namespace factorytest {
namespace {

// A null pointer and an object that is no asset both fail the cast and give "none", so a missing
// part shows up as a text mismatch and not as a crash.
std::string PathOf(const engine::Object* asset) {
  const auto* a = dynamic_cast<const engine::Asset*>(asset);
  return a ? a->path() : "none";
}

// An evolver over the demo's look tables (maxima: 4 pup values, 3 and 2 adult values).
class SkinLooksTest : public FactoryTest {
 protected:
  void SetUp() override {
    FactoryTest::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so it has to be asked for
    // here before anything is built on the base's world.
    if (HasFatalFailure()) return;
    // Made inactive and filled in before it wakes, as a scene file would.
    auto* object = engine::SceneObject::Create("DemoEvolver");
    object->SetActive(false);
    demo = object->AddComponent<BlorinsEvolver>();
    demo->_blorinsProceduralConfigs =
        engine::AssetDatabase::Get().Load<BlorinsProceduralConfigs>("looks/ProceduralConfigs.json");
    ASSERT_TRUE(demo->_blorinsProceduralConfigs) << log.Text();
    object->SetActive(true);
  }

  BlorinsEvolver* demo = nullptr;
};

// Asset parts are held as paths, so the table needs no loaded assets; PathOf turns the skin's
// parts into the same form.
struct LookCase {
  const char* name;
  BlorinDNA dna;
  BlorinFamilySubType subType;
  const char* bodyMaterial;
  const char* faceTexture;
  const char* faceMesh;
  const char* arms;
  const char* sfxPack;
};

// The subtype follows the half in which the first value lies: of the 4 pup values, 1 gives Cold
// and 2 gives Move. Material names show which values were used: a pup with 3 gets body_light_3,
// while an adult with 2, 2, 1 gets body_movement_2_2, without the third value.
TEST_F(SkinLooksTest, TheDemoTablesGiveEachGenomeItsLooks) {
  const std::vector<LookCase> cases = {
      {"pup, first values", Genome(BlorinShape::Square, BlorinFamily::Movement, 0), BlorinFamilySubType::Still,
       "looks/materials/body_movement_0.json", "looks/textures/face_round.json", "looks/meshes/face_flat.json",
       "looks/meshes/arm_stub.json", "looks/sfx/chirp.json"},
      {"pup, last value", Genome(BlorinShape::Triangle, BlorinFamily::Light, 3), BlorinFamilySubType::Light,
       "looks/materials/body_light_3.json", "looks/textures/face_sleepy.json", "looks/meshes/face_round.json",
       "looks/meshes/arm_long.json", "looks/sfx/hum.json"},
      {"adult, first variants", Genome(BlorinShape::Sphere, BlorinFamily::Temperature, 1, 0, 0),
       BlorinFamilySubType::Cold, "looks/materials/body_temperature_1_0.json", "looks/textures/face_round.json",
       "looks/meshes/face_round.json", "looks/meshes/arm_stub.json", "looks/sfx/chirp.json"},
      {"adult, last variants", Genome(BlorinShape::Square, BlorinFamily::Movement, 2, 2, 1),
       BlorinFamilySubType::Move, "looks/materials/body_movement_2_2.json", "looks/textures/face_wide.json",
       "looks/meshes/face_round.json", "looks/meshes/arm_long.json", "looks/sfx/hum.json"},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so the error check at the end of the loop sees only this lookup's
    // lines.
    log.Clear();
    const auto skin = demo->GetBlorinSkin(c.dna);
    ASSERT_TRUE(skin.has_value());
    EXPECT_EQ(skin->subType, c.subType);
    EXPECT_EQ(PathOf(skin->bodyMaterial.get()), c.bodyMaterial);
    EXPECT_EQ(PathOf(skin->faceTexture.get()), c.faceTexture);
    EXPECT_EQ(PathOf(skin->faceMesh.get()), c.faceMesh);
    EXPECT_EQ(PathOf(skin->arms.get()), c.arms);
    EXPECT_EQ(PathOf(skin->sfxPack.get()), c.sfxPack);
    EXPECT_TRUE(skin->facePalette);
    // Leaving out the first letter matches both "Error" and "error".
    EXPECT_FALSE(log.Contains("rror")) << log.Text();
  }
}

TEST_F(SkinLooksTest, TheGenomesMaximaComeFromTheTables) {
  const MutationLimits limits = demo->GetMutationLimits(BlorinShape::Triangle, BlorinFamily::Movement);
  EXPECT_EQ(limits.maxPupPrimary, 4);
  EXPECT_EQ(limits.maxAdultPrimary, 3);
  EXPECT_EQ(limits.maxAdultSecondary, 2);
  const auto ordered = demo->GetAgeConfigsOrdered(BlorinAge::Pup);
  // Rows go by shape and columns by family: Triangle is row 1 and Movement is column 2.
  EXPECT_EQ(PathOf(ordered[1][2]), "looks/configs/triangle_movement.json");
  // The row was read for Pup but is compared with Adult: both ages share the same configs for a
  // shape.
  EXPECT_EQ(demo->GetAgeShapeConfigsOrdered(BlorinAge::Adult, BlorinShape::Triangle), ordered[1]);
}

// A seed still yields a skin, so callers can't take an empty result as the sign of one; only its
// voice is set, while the body material and face mesh stay null.
TEST_F(SkinLooksTest, ASeedGetsTheSeedVoiceAndNoLooks) {
  auto* voice = static_cast<BlorinSfxPack*>(engine::AssetDatabase::Get().Load<BlorinSfxPack>("looks/sfx/seed.json"));
  demo->_seedSfxPack = voice;
  const auto seed = demo->GetBlorinSkin(Genome(BlorinShape::Square, BlorinFamily::Movement, -1));
  ASSERT_TRUE(seed.has_value());
  EXPECT_EQ(seed->sfxPack.get(), voice);
  EXPECT_FALSE(seed->bodyMaterial);
  EXPECT_FALSE(seed->faceMesh);
}

TEST_F(SkinLooksTest, DumpLogsEveryPart) {
  const auto skin = demo->GetBlorinSkin(Genome(BlorinShape::Square, BlorinFamily::Movement, 0, 0, 0), {{0, 0, 0}});
  ASSERT_TRUE(skin.has_value());
  BlorinSkin worn = *skin;
  worn.propDefs[1] = hat;
  log.Clear();
  worn.Dump();
  const std::vector<std::string> expected = {"Shape Square",
                                             "Body material: body_movement_0_0",
                                             "Arms: arm_stub",
                                             "Face Mesh: face_flat",
                                             "Face Texture: face_round",
                                             "Face Palette: warm",
                                             "Ears: none",
                                             "Head Prop: none",
                                             "Face Prop: none",
                                             "Body Prop: none"};
  // The sizes must match before the loop, which indexes both lists by position and so also fixes
  // the order of the lines.
  ASSERT_EQ(log.lines().size(), expected.size()) << log.Text();
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(log.lines()[i].text, expected[i]);
}

TEST_F(SkinLooksTest, SkinsAreEqualByTheirLooksNotTheirPropsOrOverrides) {
  const BlorinDNA dna = Genome(BlorinShape::Square, BlorinFamily::Movement, 1, 1, 1);
  const BlorinSkin a = *demo->GetBlorinSkin(dna);
  BlorinSkin b = a;
  b.propDefs[0] = hat;
  b.animationOverrides = nullptr;
  EXPECT_TRUE(a.Equals(b));
  // Skins that compare equal must hash alike, so whatever Equals ignores has to stay out of the
  // hash too.
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  const BlorinSkin other = *demo->GetBlorinSkin(Genome(BlorinShape::Square, BlorinFamily::Movement, 2, 1, 1));
  EXPECT_FALSE(a == other);
  EXPECT_NE(a.GetHashCode(), other.GetHashCode());
  BlorinSkin older = a;
  // Age alone makes two skins differ, even when each asset in them is the same.
  older.age = BlorinAge::Pup;
  EXPECT_FALSE(a == older);
}

TEST_F(SkinLooksTest, AStoredCreatureHasTheSameSkinAfterASaveAndALoad) {
  Tolvan::Blorins::SaveData::V0::BlorinSaveData stored;
  stored._blorinDNA = Genome(BlorinShape::Triangle, BlorinFamily::Temperature, 3, 2, 1);
  engine::OrderedJson json;
  // Goes through dumped text and a fresh parse, so the written form is tested and not just the
  // JSON object in memory.
  to_json(json, stored);
  Tolvan::Blorins::SaveData::V0::BlorinSaveData loaded;
  from_json(engine::OrderedJson::parse(json.dump()), loaded);
  const auto before = demo->GetBlorinSkin(stored._blorinDNA);
  const auto after = demo->GetBlorinSkin(loaded._blorinDNA);
  ASSERT_TRUE(before && after);
  EXPECT_TRUE(before->Equals(*after));
  // Compares pointers, which is stricter than equal looks: both lookups must return the very same
  // material.
  EXPECT_EQ(before->bodyMaterial.get(), after->bodyMaterial.get());
}

struct NameCase {
  const char* name;
  BlorinDNA dna;
  // Splits the first value into halves: with 12, value 5 is in the lower half (St) and 9 in the
  // upper (Mo).
  std::int32_t maxPup;
  const char* expected;
};

// Each part is a distinct short text, so a wrong letter in a result points to the part that was
// picked. Values past the last part take the last one: 9, 7, 3 gives 4, c and z. An unknown family
// just leaves its part out, giving "1M".
TEST(BlorinNames, AreMadeOfTheGenomesParts) {
  BlorinsNameConfig names;
  names.SeedName = "Seed";
  names.DarkName = "Da", names.LightName = "Li", names.ColdName = "Co", names.WarmName = "Wa";
  names.StillName = "St", names.MoveName = "Mo";
  names.Pup1Name = "1", names.Pup2Name = "2", names.Pup3Name = "3", names.Pup4Name = "4";
  names.Adult11Name = "a", names.Adult12Name = "b", names.Adult13Name = "c";
  names.Adult21Name = "x", names.Adult22Name = "y", names.Adult23Name = "z";
  names.MorningName = "M", names.NightName = "N";
  const auto night = BlorinDayTranche::Night;
  const std::vector<NameCase> cases = {
      {"seed", Genome(BlorinShape::Square, BlorinFamily::Light, -1), 4, "Seed"},
      {"pup, lower half", Genome(BlorinShape::Square, BlorinFamily::Light, 1), 4, "Da2M"},
      {"pup, upper half at night", Genome(BlorinShape::Square, BlorinFamily::Temperature, 2, -1, -1, night), 4, "Wa3N"},
      {"adult, still", Genome(BlorinShape::Sphere, BlorinFamily::Movement, 5, 1, 0, night), 12, "St4bxN"},
      {"adult, second value 1", Genome(BlorinShape::Sphere, BlorinFamily::Movement, 5, 1, 1, night), 12, "St4byN"},
      {"adult, values past the parts", Genome(BlorinShape::Triangle, BlorinFamily::Movement, 9, 7, 3), 12, "Mo4czM"},
      {"family outside the enumeration", Genome(BlorinShape::Square, static_cast<BlorinFamily>(7), 0), 4, "1M"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the pup maximum is set; the other limits keep their defaults.
    MutationLimits limits;
    limits.maxPupPrimary = c.maxPup;
    EXPECT_EQ(BlorinUtilities::GetBlorinName(c.dna, names, limits), c.expected);
  }
}

// The short overload takes its parts from the inherited `evolver`, not from `demo`. The order
// matters: the first call must run before the config is assigned, to show that missing parts give
// an empty name and one log line.
TEST_F(SkinLooksTest, TheRootsEvolverNamesCreaturesWithTheDemoParts) {
  log.Clear();
  EXPECT_EQ(BlorinUtilities::GetBlorinName(Genome(BlorinShape::Square, BlorinFamily::Movement, 1)), "");
  EXPECT_EQ(log.Count("[BlorinUtilities::GetBlorinName] No name parts"), 1) << log.Text();
  evolver->_blorinsNameConfig = engine::AssetDatabase::Get().Load<BlorinsNameConfig>("looks/Names.json");
  ASSERT_TRUE(evolver->_blorinsNameConfig);
  EXPECT_EQ(BlorinUtilities::GetBlorinName(Genome(BlorinShape::Square, BlorinFamily::Movement, 1, 2, 0)),
            "Pebbimokty of Dawn");
}

}  // namespace
}  // namespace factorytest
