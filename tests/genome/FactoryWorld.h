/*
 * Builds in memory the world that the creature factory tests run in. Assets are put into the asset
 * database first, then a boot scene whose components refer to them by path is parsed and loaded,
 * and the service pointers are fetched from MainSystemBlorins last. Each test thus begins with its
 * own engine and log, and can rely on the service pointers being set, since a failed assertion
 * during set-up keeps the test body from running.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/data/Data.h"
#include "engine/data/JsonFile.h"
#include "framework/core/DataAssetReader.h"
#include "genome/BlorinsProceduralConfigs.h"
#include "genome/MainSystemBlorins.h"
#include "genome/ProceduralBase.h"
#include "genome/PropDef.h"

namespace factorytest {

using namespace Tolvan::Blorins;
using Tolvan::Blorins::BlorinsWorld::BlorinsWorldAIType;
using BlorinDNA = Tolvan::Blorins::SaveData::V0::BlorinDNA;

// A genome of the given values; the zone is EU.
inline BlorinDNA Genome(BlorinShape shape, BlorinFamily family, std::int32_t pup, std::int32_t adult1 = -1,
                        std::int32_t adult2 = -1, BlorinDayTranche tranche = BlorinDayTranche::Morning) {
  // Omitted adult values stay at -1: Genome(shape, family, 3) gives a pup value of 3 and -1 for
  // both adult values.
  BlorinDNA dna;
  dna._shape = shape;
  dna._family = family;
  dna._dayTranche = tranche;
  dna._pupValue = pup;
  dna._adultValue1 = adult1;
  dna._adultValue2 = adult2;
  return dna;
}

// The creature template with a ProceduralBase on its root, whose body animator is the model's.
inline constexpr const char* kProceduralCreature = "templates/procedural_creature.json";

// The root service object with the creature modules, as the boot scene carries it: the factory's
// table names the procedural creature template for pups and adults of every shape and the three
// behaviour types, and none for seeds; the look tables' maxima are 6 pup and 4 and 2 adult values
// everywhere, and every look has the same body material, palette and face texture; the asset ids
// know one prop, "Props_Hat".
class FactoryTest : public ::testing::Test {
 protected:
  // The order matters: the scene text names the creature template, the prop pack and the look
  // tables by path, so all of them are added before the scene is loaded.
  void SetUp() override {
    AddProceduralCreatureTemplate();
    // An ASSERT inside a helper returns from that helper only, so SetUp has to ask whether one
    // failed. AddProps holds no assertion and needs no such check.
    if (HasFatalFailure()) return;
    AddProps();
    // One entry for each behaviour type. The row and the table are JSON text spliced into the
    // scene string, so quotes and brackets must balance across the pieces.
    const std::string row = std::string("[\"asset:") + kProceduralCreature + "\", \"asset:" + kProceduralCreature +
                            "\", \"asset:" + kProceduralCreature + "\"]";
    const std::string templates = "{\"_square\": " + row + ", \"_triangle\": " + row + ", \"_sphere\": " + row + "}";
    AddLookTables();
    if (HasFatalFailure()) return;
    const std::string scene = R"({"version": 1, "objects": [
      {"id": "root", "name": "MainSystem", "components": [{"type": "MainSystemBlorinsWorld", "fields": {
          "_saveGameAssetProvider": "@assetIds#SaveGameAssetProvider",
          "_blorinsFactory": "@factory#BlorinsFactory", "_blorinsEvolver": "@evolver#BlorinsEvolver",
          "_blorinsGenerator": "@generator#BlorinsGenerator"}}],
       "children": [
          {"id": "assetIds", "name": "SaveGameAssetProvider", "active": false, "components": [
             {"type": "SaveGameAssetProvider", "fields": {"saveGameAssetPacks": ["asset:props/Props.json"]}}]},
          {"id": "factory", "name": "BlorinsFactory", "active": false, "components": [
             {"type": "BlorinsFactory", "fields": {"_faceMaterial": "asset:looks/materials/face.json",
                 "_hornsMaterial": "asset:looks/materials/horns.json", "_armsMaterial": "asset:looks/materials/arms.json",
                 "_pupProceduralTemplates": )" +
                              templates + R"(, "_adultProceduralTemplates": )" + templates + R"(}}]},
          {"id": "evolver", "name": "BlorinsEvolver", "active": false, "components": [
             {"type": "BlorinsEvolver", "fields": {"_blorinsProceduralConfigs": "asset:looks/Tables.json"}}]},
          {"id": "generator", "name": "BlorinsGenerator", "active": false, "components": [
             {"type": "BlorinsGenerator"}]}]}]})";
    const nlohmann::json data = nlohmann::json::parse(scene);
    // The builder holds the parsed scene by reference, so it may run only while SetUp is still on
    // the stack; the load follows at once for that reason.
    engine::SceneManager::RegisterScene("FactoryBoot", [&data](engine::Scene& built, std::string& error) {
      return engine::ReadScene(data, built, error, "factory boot");
    });
    ASSERT_TRUE(engine::SceneManager::LoadScene("FactoryBoot")) << log.Text();
    factory = MainSystemBlorins::blorinsFactory();
    evolver = MainSystemBlorins::blorinsEvolver();
    generator = MainSystemBlorins::blorinsGenerator();
    ASSERT_NE(factory, nullptr);
    ASSERT_NE(evolver, nullptr);
    ASSERT_NE(generator, nullptr);
  }

  // The objects of the active scene, the root service object and its children included.
  int ObjectCount() const {
    // Both scenes are walked, so an object left behind in either one shows when a test compares
    // the count before and after a call.
    int count = 0;
    for (auto* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) count += Count(root);
    for (auto* root : engine::SceneManager::dontDestroyOnLoadScene()->GetRootGameObjects()) count += Count(root);
    return count;
  }

  // Gives the root that belongs to the loaded template, not a creature made from it, or null when
  // the template cannot be loaded.
  engine::SceneObject* PlainCreatureTemplate() {
    auto* t = engine::AssetDatabase::Get().Load<engine::Template>("templates/creature.json");
    return t ? t->root() : nullptr;
  }

  // Declared first, so it is constructed before the log and destroyed after it.
  engine::Engine engine;
  engine::LogCapture log;
  // These three are not owned here. SetUp fills them from the loaded scene, and they stay null if
  // it stops early.
  BlorinsFactory* factory = nullptr;
  BlorinsEvolver* evolver = nullptr;
  BlorinsGenerator* generator = nullptr;
  // Points at the prop kept by the asset database; AddProps sets it.
  PropDef* hat = nullptr;

 private:
  // Counts the object itself and everything below it. The active flag is not looked at, so the
  // boot root with its three switched off children counts as 4.
  static int Count(engine::SceneObject* o) {
    int count = 1;
    for (auto& child : o->children()) count += Count(child.get());
    return count;
  }

  // Reads the plain creature file, adds one component to its root and stores the result under a
  // path of its own, so the plain template stays as it is on disk. "@model#Animator" names an
  // object id and then a component type, so the file must keep an object with the id "model".
  void AddProceduralCreatureTemplate() {
    nlohmann::json data;
    std::string error;
    ASSERT_TRUE(engine::ReadJsonFile(engine::AssetDatabase::FilePath("templates/creature.json"), data, error)) << error;
    data["root"]["components"].push_back(
        {{"type", "Tolvan.Blorins.ProceduralBase"}, {"fields", {{"_bodyAnimator", "@model#Animator"}}}});
    auto made = engine::Template::Load(kProceduralCreature, data, error);
    ASSERT_NE(made, nullptr) << error;
    engine::AssetDatabase::Get().Add(kProceduralCreature, std::move(made));
  }

  // One config in every cell: 6 face meshes with 4 variants each on the primary sensor, 2 ears
  // with 2 variants each on the secondary sensor.
  void AddLookTables() {
    // Makes `count` entries, each with one pup asset and `variants` copies of it for adults.
    // Without an asset the cells are JSON null: entries(2, 2) gives two entries, each with a null
    // pup and two null adults.
    auto entries = [](int count, int variants, const nlohmann::json& asset = nullptr) {
      nlohmann::json list = nlohmann::json::array();
      for (int i = 0; i < count; ++i)
        list.push_back({{"_pup", asset}, {"_adults", std::vector<nlohmann::json>(std::size_t(variants), asset)}});
      return list;
    };
    // A full 6 by 4 table with the same asset in every cell, so whichever values a genome has, the
    // look is the same.
    auto group = [&entries](const char* asset) {
      return nlohmann::json{{"_pupMutationSensor", 0}, {"_adultMutationSensor", 0}, {"_mutations", entries(6, 4, asset)}};
    };
    // The ears alone use adult sensor 1, so their two variants give the second adult maximum of 2,
    // while the other tables give 4 on sensor 0. Changing these sizes changes the maxima that
    // tests count on.
    const nlohmann::json config = {
        {"kind", "ProceduralConfig"},
        {"_faceMeshMutations", {{"_pupMutationSensor", 0}, {"_adultMutationSensor", 0}, {"_mutations", entries(6, 4)}}},
        {"_earsMutations", {{"_pupMutationSensor", 0}, {"_adultMutationSensor", 1}, {"_mutations", entries(2, 2)}}},
        {"_bodyMaterialMutations", group("asset:looks/materials/body_light_0.json")},
        {"_facePaletteMutations", group("asset:looks/palettes/warm.json")},
        {"_faceTextureMutations", group("asset:looks/textures/face_round.json")}};
    // Added before the tables, which name this config by path in all nine cells.
    AddDataAsset<ProceduralConfig>("looks/Config.json", config);
    const nlohmann::json row = {{"_light", "asset:looks/Config.json"},
                                {"_temperature", "asset:looks/Config.json"},
                                {"_movement", "asset:looks/Config.json"}};
    AddDataAsset<BlorinsProceduralConfigs>(
        "looks/Tables.json",
        {{"kind", "BlorinsProceduralConfigs"}, {"_proceduralConfigs", {{"_square", row}, {"_triangle", row}, {"_sphere", row}}}});
  }

  // A failed load returns from here only. AddLookTables then carries on with its next asset, and
  // the check in SetUp is what stops the set-up.
  template <class T>
  void AddDataAsset(const std::string& path, const nlohmann::json& data) {
    std::string error;
    auto made = Tolvan::DataAssetReader::Load<T>(path, data, error);
    ASSERT_NE(made, nullptr) << error;
    engine::AssetDatabase::Get().Add(path, std::move(made));
  }

  void AddProps() {
    auto& assets = engine::AssetDatabase::Get();
    // Add takes ownership and hands back the stored asset, which is cast back to the type just
    // made. The pack below keeps a plain pointer to it.
    hat = static_cast<PropDef*>(assets.Add("props/Hat.json", std::make_unique<PropDef>()));
    auto pack = std::make_unique<Tolvan::SaveGameAssetPack>();
    pack->saveGameAssets.push_back({"Hat", hat});
    assets.Add("props/Props.json", std::move(pack));
  }
};

}  // namespace factorytest
