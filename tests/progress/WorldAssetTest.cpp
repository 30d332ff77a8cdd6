/*
 * Checks world data on its way from asset files to a running progression object: the fields of the
 * content worlds, the defaults for fields left out, the numbers and names of the ids, and the
 * reasons logged for broken files. Small JSON files written to the temporary folder go through the
 * same asset loader as the content. The last test builds a scene from JSON and checks that its
 * values reach the progression component before that component sets up the new game.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/progress/ProgressionTestSupport.h"
#include "engine/data/SceneFiles.h"

namespace progression_test {
namespace {

using ::Tolvan::Blorins::BlorinFamilySubType;

class WorldAssets : public ProgressionTest {
 protected:
  // A file in the temporary folder, loadable by its absolute path.
  std::string WriteFile(const std::string& name, const std::string& text) const {
    const auto file = folder_ / name;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is handed out.
    std::ofstream(file) << text;
    return file.string();
  }
};

TEST_F(WorldAssets, ContentDefinesTheWorldsAndTheirServers) {
  const World* move = engine::AssetDatabase::Get().Load<World>("worlds/Move.json");
  ASSERT_NE(move, nullptr);
  EXPECT_EQ(move->name(), "Move");
  EXPECT_EQ(move->worldID, WorldID::Move);
  EXPECT_EQ(move->type, BlorinFamilySubType::Move);
  EXPECT_EQ(move->seedsToUnlock, 0);
  EXPECT_EQ(move->levels, (std::vector<std::string>{"Move_01", "Move_02", "Move_03", "Move_04", "Move_05", "Move_06",
                                                    "Move_07", "Move_08", "Move_09", "Move_10",
                                                    "Move_11", "Move_12"}));
  ASSERT_EQ(move->colorPalette.size(), 2u);
  EXPECT_FLOAT_EQ(move->colorPalette[1].z, 0.9f);
  // This looks at the content of the slots only and would pass on an empty list; their number is
  // checked on a default world in the next test.
  for (const auto& blorin : move->blorins) EXPECT_FALSE(blorin);
  // Compared by address: the server's reference and the direct load lead to the same World object,
  // not to two equal ones.
  EXPECT_EQ(move_->worldBase.get(), move);
  // The win scene a won level of the world shows.
  ASSERT_TRUE(move_->winSceneTemplate);
  EXPECT_EQ(move_->winSceneTemplate->name(), "WinScene");
  // The level's traps and widgets take their player colours from it.
  EXPECT_TRUE(move_->playerColors);

  EXPECT_EQ(Light().worldID, WorldID::Light);
  EXPECT_EQ(Light().seedsToUnlock, 10);
  EXPECT_EQ(Light().levels.size(), 4u);
}

TEST_F(WorldAssets, ANewWorldHasTheDesignDefaults) {
  const World world;
  EXPECT_EQ(world.type, BlorinFamilySubType::Light);
  EXPECT_EQ(world.worldID, WorldID::Light);
  EXPECT_EQ(world.seedsToUnlock, 10);
  EXPECT_TRUE(world.levels.empty());
  EXPECT_EQ(world.blorins.size(), World::kBlorinsPerWorld);
  // A file with nothing but its kind must end up with the same seed total as a default-constructed
  // world. It gives no name, so the asset is called after its file, without the extension.
  const std::string path = WriteFile("bare.json", R"({"kind": "World"})");
  const World* loaded = engine::AssetDatabase::Get().Load<World>(path);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->seedsToUnlock, 10);
  EXPECT_EQ(loaded->name(), "bare");
}

TEST_F(WorldAssets, WorldIdsHaveTheirNumbersAndNames) {
  struct Case {
    WorldID id;
    int number;
    const char* name;
  };
  // MoveTimeAttack has the same number as Move, 5, and so prints as "Move" too. A value with no
  // enumerator, here 12, prints as its number.
  for (const Case& c :
       {Case{WorldID::Light, 0, "Light"}, Case{WorldID::Dark, 1, "Dark"}, Case{WorldID::Cold, 2, "Cold"},
        Case{WorldID::Heat, 3, "Heat"}, Case{WorldID::Still, 4, "Still"}, Case{WorldID::Move, 5, "Move"},
        Case{WorldID::MoveTimeAttack, 5, "Move"}, Case{WorldID::Move360, 6, "Move360"}, Case{WorldID::Test, 7, "Test"},
        Case{static_cast<WorldID>(12), 12, "12"}}) {
    EXPECT_EQ(static_cast<int>(c.id), c.number) << c.name;
    EXPECT_EQ(ToString(c.id), c.name);
  }
  EXPECT_EQ(World::kStartingWorld, WorldID::Move);
}

TEST_F(WorldAssets, ABrokenWorldFileIsRefusedWithItsReason) {
  struct Case {
    const char* file;
    const char* text;
    const char* reason;
  };
  // Each file breaks one rule: a field the type does not have, a string where an array belongs, a
  // reference to a missing asset, a reference that does not name an asset, and an asset of the
  // wrong type. The loader returns null and logs the reason.
  for (const Case& c :
       {Case{"unknown.json", R"({"kind": "World", "seeds": 3})", "unknown field 'seeds'"},
        Case{"wrong.json", R"({"kind": "World", "levels": "Move_01"})", "levels: expected an array"},
        Case{"server.json", R"({"kind": "WorldServer", "worldBase": "asset:worlds/Missing.json"})",
             "worlds/Missing.json"},
        Case{"local.json", R"({"kind": "WorldServer", "worldBase": "@other"})", "refers to assets only"},
        Case{"kind.json", R"({"kind": "WorldServer", "worldBase": "asset:props/hat.json"})",
             "not the expected type"}}) {
    // Cleared for each case, so a reason logged for an earlier file cannot satisfy the check of
    // this one.
    log_.Clear();
    EXPECT_EQ(engine::AssetDatabase::Get().Load(WriteFile(c.file, c.text)), nullptr) << c.file;
    EXPECT_TRUE(log_.Contains(c.reason)) << c.file << ": " << log_.Text();
  }
}

TEST_F(WorldAssets, SceneDataSetsUpTheProgression) {
  const nlohmann::json scene = nlohmann::json::parse(R"({"version": 1, "objects": [
    {"id": "progression", "name": "GameProgression", "components": [
      {"type": "DontDestroy"},
      {"type": "GameProgressionSinglePlayer", "fields": {
        "_allWorlds": ["asset:worlds/LightServer.json", "asset:worlds/MoveServer.json"],
        "_initialPropsUnlocked": ["asset:props/scarf.json"],
        "trace": true,
        "scoreConfig": {"pointsPerSeed": 25, "maxScore": 5000},
        "stickerProgressionByCount": 4,
        "_myBlorin": "asset:props/hat.json",
        "minLevelToUnlockTimeAttack": 3}}]}]})");
  // The builder holds the JSON by reference, so the scene must be loaded while that local exists.
  // Main system and save chain come before the progression, whose creation already works on the
  // save record.
  engine::SceneManager::RegisterScene("Boot", [this, &scene](engine::Scene& built, std::string& error) {
    AddMainSystem();
    AddSaveChain();
    return engine::ReadScene(scene, built, error, "progression scene");
  });
  ASSERT_TRUE(engine::SceneManager::LoadScene("Boot")) << log_.Text();
  Progression* progression = Progression::Get();
  ASSERT_NE(progression, nullptr);
  ASSERT_EQ(progression->_allWorlds.size(), 2u);
  EXPECT_EQ(progression->_allWorlds[0].get(), light_);
  EXPECT_EQ(progression->_allWorlds[1].get(), move_);
  EXPECT_EQ(progression->scoreConfig.pointsPerSeed, 25);
  EXPECT_EQ(progression->scoreConfig.maxScore, 5000);
  // pointsPerBlorin is not in the scene data above: a nested record given in part keeps its
  // defaults for the rest.
  EXPECT_EQ(progression->scoreConfig.pointsPerBlorin, 50);
  EXPECT_EQ(progression->stickerProgressionByCount, 4);
  EXPECT_EQ(progression->minLevelToUnlockTimeAttack, 3);
  EXPECT_EQ(progression->_myBlorin.get(), hat_);
  EXPECT_TRUE(progression->trace);

  // Its creation ran the new game with those settings.
  EXPECT_EQ(CurrentRecord()->unlockedProps, std::vector<std::int32_t>{ScarfId()});
  EXPECT_TRUE(progression->IsWorldUnlocked(WorldID::Move));
  EXPECT_TRUE(log_.Contains("[GameProgression] World Move unlocked!"));
  // 7000 is above the maxScore of 5000 from the scene data, so 5000 comes back.
  EXPECT_EQ(progression->RecordWonLevel(Move(), 0, 7000, 4, 3, {}), 5000);
}

}  // namespace
}  // namespace progression_test
