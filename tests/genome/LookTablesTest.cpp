/*
 * Checks how a genome is turned into table entries: which pup entry and adult variant it selects,
 * what is returned and logged when it falls outside the tables, and how palette presets override
 * colours. Group builds the JSON of one mutation group, and Tables wraps such groups in a config,
 * registers it and returns tables that refer to it. Tests then make a genome and ask the tables
 * for indexes or entries. The log belongs to the fixture, so it is cleared between steps wherever
 * a later count must not include earlier lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/genome/FactoryWorld.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "genome/BlorinPalette.h"
#include "genome/BlorinsProceduralConfigs.h"
#include "genome/ProceduralConfig.h"

namespace factorytest {
namespace {

// A group of `count` entries, each with `variants` adult variants, none of them with assets.
nlohmann::json Group(int pupSensor, int adultSensor, int count, int variants, int grouppedIn = 1) {
  // Starting from an explicit array keeps a count of 0 as an empty list; a default JSON value
  // would be written as null.
  nlohmann::json list = nlohmann::json::array();
  // The round brackets give the vector a length, not an element: 3 variants become a list of three
  // nulls, which have a count but no asset.
  for (int i = 0; i < count; ++i) list.push_back({{"_pup", nullptr}, {"_adults", std::vector<std::nullptr_t>(variants)}});
  return {{"_pupMutationSensor", pupSensor},
          {"_adultMutationSensor", adultSensor},
          {"_grouppedIn", grouppedIn},
          {"_mutations", list}};
}

// Tables whose Square Light cell is the given config; every other cell is empty.
class LookTablesTest : public FactoryTest {
 protected:
  BlorinsProceduralConfigs& Tables(const nlohmann::json& groups) {
    // The config is registered before the tables because they name it by its asset path. Both
    // paths share one number, and next goes up only at its second use, so another call gets a
    // fresh pair.
    nlohmann::json config = groups;
    config["kind"] = "ProceduralConfig";
    const std::string path = "looks/Case" + std::to_string(next) + ".json";
    const std::string tables = "looks/CaseTables" + std::to_string(next++) + ".json";
    Add<ProceduralConfig>(path, config);
    return *Add<BlorinsProceduralConfigs>(
        tables, {{"kind", "BlorinsProceduralConfigs"}, {"_proceduralConfigs", {{"_square", {{"_light", "asset:" + path}}}}}});
  }

  template <class T>
  T* Add(const std::string& path, const nlohmann::json& data) {
    std::string error;
    // The loader reports failure through a null result and the error text. EXPECT is used because
    // ASSERT can only return from a void function.
    auto made = Tolvan::DataAssetReader::Load<T>(path, data, error);
    EXPECT_NE(made, nullptr) << error;
    // The database takes over ownership of the asset; tests keep a plain pointer to it.
    return static_cast<T*>(engine::AssetDatabase::Get().Add(path, std::move(made)));
  }

  int next = 0;
};

// One genome and the entry index expected from each of three groups: pup and tranche go in, face,
// ears and palette come out.
struct PickCase {
  const char* name;
  std::int32_t pup;
  BlorinDayTranche tranche;
  std::int32_t face;
  std::int32_t ears;
  std::int32_t palette;
};

TEST_F(LookTablesTest, AGenomePicksEachGroupsEntryByItsSensor) {
  // Faces: 4 primary entries. Ears: 2 primary entries, spread over the 4 values. Palettes: day
  // tranche, two entries per pup value.
  BlorinsProceduralConfigs& tables = Tables({{"_faceMeshMutations", Group(0, 0, 4, 1)},
                                             {"_earsMutations", Group(0, 0, 2, 1)},
                                             {"_facePaletteMutations", Group(2, 1, 8, 1, 2)}});
  const ProceduralConfig& config = *tables.GetProceduralConfig(BlorinShape::Square, BlorinFamily::Light);
  // The maximum for a sensor is the largest group that uses it: 4 faces against 2 ears gives 4. No
  // pup group uses the secondary sensor, hence 0. The palette count stays 8 although its entries
  // are grouped in twos.
  EXPECT_EQ(config.GetNumMaxPupMutations(MutationSensor::PrimarySensor), 4);
  EXPECT_EQ(config.GetNumMaxPupMutations(MutationSensor::SecondarySensor), 0);
  EXPECT_EQ(config.GetNumMaxPupMutations(MutationSensor::DayTranche), 8);
  // The palette index is the pup value times 2, plus 1 at night: pup 3 gives 6 in the morning and
  // 7 at night. The ears are not split evenly: pup values 0 to 2 stay on entry 0 and only the top
  // value, 3, reaches entry 1.
  const std::vector<PickCase> cases = {
      {"pup 0", 0, BlorinDayTranche::Morning, 0, 0, 0}, {"pup 1", 1, BlorinDayTranche::Morning, 1, 0, 2},
      {"pup 2", 2, BlorinDayTranche::Morning, 2, 0, 4}, {"pup 3 morning", 3, BlorinDayTranche::Morning, 3, 1, 6},
      {"pup 3 night", 3, BlorinDayTranche::Night, 3, 1, 7},
  };
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    // The fourth and fifth arguments are the adult primary and secondary values; a pup leaves both
    // at -1.
    const BlorinDNA dna = Genome(BlorinShape::Square, BlorinFamily::Light, c.pup, -1, -1, c.tranche);
    EXPECT_EQ(tables.GetMutationIndex(config._faceMeshMutations, dna), c.face);
    EXPECT_EQ(tables.GetMutationIndex(config._earsMutations, dna), c.ears);
    EXPECT_EQ(tables.GetMutationIndex(config._facePaletteMutations, dna), c.palette);
    // Compares addresses, so the lookup has to return the entry held by the config and not a copy.
    EXPECT_EQ(tables.GetMutation(config._faceMeshMutations, dna), &*config._faceMeshMutations._mutations[c.face]);
    // Leaving out the first letter matches both "Error" and "error".
    EXPECT_FALSE(log.Contains("rror")) << log.Text();
  }
}

TEST_F(LookTablesTest, AdultVariantsAreScaledToTheEntrysOwnCount) {
  // The face entries have 3 variants, the arms' 6: the secondary maximum is 6.
  BlorinsProceduralConfigs& tables =
      Tables({{"_faceMeshMutations", Group(0, 1, 2, 3)}, {"_armsMutations", Group(0, 1, 2, 6)}});
  const ProceduralConfig& config = *tables.GetProceduralConfig(BlorinShape::Square, BlorinFamily::Light);
  EXPECT_EQ(config.GetNumMaxAdultMutations(MutationSensor::SecondarySensor), 6);
  EXPECT_EQ(config.GetNumMaxAdultMutations(MutationSensor::PrimarySensor), 0);
  // Six values over three variants go two to a variant: 0 and 1 give 0, 2 and 3 give 1, 4 and 5
  // give 2. The arms have as many variants as the maximum, so their index equals the value.
  const std::vector<std::int32_t> faces = {0, 0, 1, 1, 2, 2};
  for (std::int32_t value = 0; value < 6; ++value) {
    SCOPED_TRACE(value);
    const BlorinDNA dna = Genome(BlorinShape::Square, BlorinFamily::Light, 0, 0, value);
    const auto& face = *config._faceMeshMutations._mutations[0];
    EXPECT_EQ(tables.GetAdultVariantIndex(face, dna, MutationSensor::SecondarySensor), faces[value]);
    EXPECT_EQ(tables.GetAdultVariantIndex(*config._armsMutations._mutations[0], dna, MutationSensor::SecondarySensor),
              value);
  }
}

// A genome that misses the table, the index it must fall back to and the log line that has to
// appear exactly once.
struct FaultCase {
  const char* name;
  BlorinDNA dna;
  std::int32_t index;
  const char* line;
};

TEST_F(LookTablesTest, AGenomeOutsideTheTablesGetsTheFirstEntryOrNoneWithALine) {
  // Each group covers a different failure: faces have valid entries to overrun, ears ask for a
  // sensor that pups cannot use, and arms have no entries at all.
  BlorinsProceduralConfigs& tables = Tables({{"_faceMeshMutations", Group(0, 0, 4, 2)},
                                             {"_earsMutations", Group(1, 2, 2, 2)},
                                             {"_armsMutations", Group(0, 0, 0, 0)}});
  const ProceduralConfig& config = *tables.GetProceduralConfig(BlorinShape::Square, BlorinFamily::Light);
  const std::vector<FaultCase> faces = {
      {"pup value past the end", Genome(BlorinShape::Square, BlorinFamily::Light, 9), 0,
       "Entry 9 is outside the 4 entries"},
      {"negative pup value", Genome(BlorinShape::Square, BlorinFamily::Light, -1), 0, "Entry -1 is outside the 4 entries"},
  };
  for (const FaultCase& c : faces) {
    SCOPED_TRACE(c.name);
    log.Clear();
    EXPECT_EQ(tables.GetMutationIndex(config._faceMeshMutations, c.dna), c.index);
    EXPECT_EQ(log.Count(c.line), 1) << log.Text();
  }
  const BlorinDNA adult = Genome(BlorinShape::Square, BlorinFamily::Light, 1, 1, 1);

  log.Clear();
  // The line comes from GetMutationIndex although GetMutation was called, because the genome
  // overload looks up the index first. An empty group has no first entry to fall back on, so the
  // result is null.
  EXPECT_EQ(tables.GetMutation(config._armsMutations, adult), nullptr);
  EXPECT_EQ(log.Count("[BlorinsProceduralConfigs::GetMutationIndex] Empty mutation group"), 1) << log.Text();

  log.Clear();
  EXPECT_EQ(tables.GetMutationIndex(config._earsMutations, adult), 0);
  EXPECT_EQ(log.Count("Cannot evaluate pup mutation based on secondary sensor"), 1) << log.Text();

  log.Clear();
  // The sensor is passed in by the caller here, so a day tranche can arrive whatever the group
  // itself says; it falls back to variant 0.
  EXPECT_EQ(tables.GetAdultVariantIndex(*config._earsMutations._mutations[0], adult, MutationSensor::DayTranche), 0);
  EXPECT_EQ(log.Count("Cannot evaluate adult mutation based on day tranche"), 1) << log.Text();

  log.Clear();
  // None of the three groups uses the secondary sensor for adults, so there is no maximum to scale
  // the value against.
  EXPECT_EQ(tables.GetAdultVariantIndex(*config._faceMeshMutations._mutations[0], adult, MutationSensor::SecondarySensor),
            0);
  EXPECT_EQ(log.Count("No adult maximum"), 1) << log.Text();

  log.Clear();
  const BlorinDNA past = Genome(BlorinShape::Square, BlorinFamily::Light, 1, 7, 0);
  EXPECT_EQ(tables.GetAdultVariantIndex(*config._faceMeshMutations._mutations[0], past, MutationSensor::PrimarySensor), 0);
  EXPECT_EQ(log.Count("Variant 7 is outside the 2 variants"), 1) << log.Text();

  log.Clear();
  // This overload takes an index directly. Valid ones are 0 to 3, and 4 gives null, unlike an
  // out-of-range genome, which falls back to entry 0.
  EXPECT_EQ(tables.GetMutation(config._faceMeshMutations, 4), nullptr);
  EXPECT_EQ(log.Count("[Tolvan.Blorins.BlorinsProceduralConfigs::GetMutation] Asset array element 4 is null"), 1)
      << log.Text();
}

TEST_F(LookTablesTest, AHoleInAGroupIsNamedAndGivesNoAsset) {
  nlohmann::json faces = Group(0, 0, 3, 1);
  // The hole is in the middle, so closing it up would move entry 2 into its place and hide the
  // fault.
  faces["_mutations"][1] = nullptr;
  BlorinsProceduralConfigs& tables = Tables({{"_faceMeshMutations", faces}});
  const ProceduralConfig& config = *tables.GetProceduralConfig(BlorinShape::Square, BlorinFamily::Light);
  const BlorinDNA pup = Genome(BlorinShape::Square, BlorinFamily::Light, 1);
  EXPECT_EQ(tables.GetMutationPupAsset(config._faceMeshMutations, pup), nullptr);
  EXPECT_EQ(tables.GetMutatedAsset(config._faceMeshMutations, pup), nullptr);
  // Two lines because the two lookups above each report the hole.
  EXPECT_EQ(log.Count("[Tolvan.Blorins.BlorinsProceduralConfigs::GetMutation] Asset array element 1 is null"), 2)
      << log.Text();
  // The hole still counts, so the entries after it keep their indexes and the scaling does not
  // change.
  EXPECT_EQ(config.GetNumMaxPupMutations(MutationSensor::PrimarySensor), 3);
}

TEST_F(LookTablesTest, ABadShapeIsLoggedAndAnEmptyCellIsSilent) {
  BlorinsProceduralConfigs& tables = Tables({{"_faceMeshMutations", Group(0, 0, 1, 1)}});
  EXPECT_EQ(tables.GetProceduralConfig(BlorinShape::Triangle, BlorinFamily::Light), nullptr);
  // A family outside the table is treated like an empty cell: null and no line. Only the shape
  // below is reported.
  EXPECT_EQ(tables.GetProceduralConfig(BlorinShape::Square, static_cast<BlorinFamily>(5)), nullptr);
  EXPECT_FALSE(log.Contains("rror")) << log.Text();
  EXPECT_EQ(tables.GetProceduralConfig(static_cast<BlorinShape>(4), BlorinFamily::Movement), nullptr);
  EXPECT_EQ(log.Count("[BlorinsProceduralConfigs::GetProceduralConfigs] Error getting procedural config-> shape: 4 "
                      "family: Movement"),
            1)
      << log.Text();
  // An empty cell has limits of 0, so callers can ask without checking for a config first.
  EXPECT_EQ(tables.GetMutationLimits(BlorinShape::Triangle, BlorinFamily::Light).maxPupPrimary, 0);
}

TEST_F(LookTablesTest, APresetWinsOverThePalettesOwnColour) {
  auto* palette = Add<BlorinPalette>(
      "looks/CasePalette.json",
      {{"kind", "BlorinPalette"}, {"_mouthColor", {0, 1, 0, 1}}, {"_mouthColorPreset", "asset:looks/palettes/red_mouth.json"}});
  const auto* preset = engine::AssetDatabase::Get().Load<ColorPreset>("looks/palettes/red_mouth.json");
  ASSERT_NE(preset, nullptr);
  // Compared with the loaded preset and not with a literal, so the colour in the data file can
  // change without breaking the test.
  EXPECT_EQ(palette->GetMouthColor(), preset->_color);
  // The preset is applied when the colour is read; the palette's own field keeps its value.
  EXPECT_EQ(palette->_mouthColor, glm::vec4(0, 1, 0, 1));
  // With no presets assigned, the getters return the built-in colours of the palette itself.
  const BlorinPalette fresh;
  EXPECT_EQ(fresh.GetSkinColor(), glm::vec4(1, 1, 1, 1));
  EXPECT_EQ(fresh.GetInnerMouthColor(), glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(fresh.GetHornsColor(), glm::vec4(0, 1, 0, 1));
}

}  // namespace
}  // namespace factorytest
