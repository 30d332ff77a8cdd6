/*
 * Tests how assets are loaded, kept under their path, refused and unloaded. Most cases read files
 * from the fixture folder, while the unload tests write their own into a temporary one.
 * AssetDatabase::Get() gives the database of the engine now in force, and pointers from it last
 * until that database clears or unloads the asset. A Ref shows when that has happened.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/TempFolder.h"
#include "tests/engine/data/DataFixture.h"
#include "engine/data/Instantiate.h"

using namespace engine;
using testing::HasSubstr;

namespace {
// The smallest possible asset: tests can make one in code without a file.
class Table : public Asset {
 public:
  ENGINE_TYPE(Table, Asset)
  int value = 0;
};
}  // namespace

TEST_F(DataTest, AssetsLoadOnceAndAreKeptByPath) {
  Template* a = LoadTemplate("templates/Crate.json");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(LoadTemplate("templates/Crate.json"), a);
  // The "asset:" prefix used in scene data leads to the same entry as the bare path.
  EXPECT_EQ(AssetDatabase::Get().Load("asset:templates/Crate.json"), a);
  EXPECT_EQ(AssetDatabase::Get().Find("templates/Crate.json"), a);
  EXPECT_EQ(a->path(), "templates/Crate.json");
  EXPECT_EQ(a->name(), "Crate");
  // The template's objects live in a scene of the template's own, which is not loaded and lists no
  // roots.
  EXPECT_EQ(a->root()->scene(), &a->store());
  EXPECT_TRUE(a->store().isTemplateStore());
  EXPECT_FALSE(a->store().isLoaded());
  EXPECT_TRUE(a->store().GetRootGameObjects().empty());
  EXPECT_EQ(a->FindById("lid"), a->root()->transform()->Find("Lid")->sceneObject());
}

struct BadAsset {
  const char* path;
  const char* reason;
  // Lets a failing test print the path instead of the raw bytes of the struct.
  friend void PrintTo(const BadAsset& a, std::ostream* out) { *out << a.path; }
};

class BadAssetTest : public DataTest, public testing::WithParamInterface<BadAsset> {};

TEST_P(BadAssetTest, LogsOneErrorNamingTheFileAndGivesNull) {
  LogCapture logs;
  EXPECT_EQ(AssetDatabase::Get().Load(GetParam().path), nullptr);
  ASSERT_EQ(ErrorCount(logs), 1) << logs.Text();
  EXPECT_THAT(logs.lines()[0].text, HasSubstr(GetParam().path));
  EXPECT_THAT(logs.lines()[0].text, HasSubstr(GetParam().reason));
  // A failed load leaves no entry behind under the path.
  EXPECT_EQ(AssetDatabase::Get().Find(GetParam().path), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadAssetTest,
                         testing::Values(BadAsset{"templates/Missing.json", "file not found"},
                                         BadAsset{"templates/Truncated.json", "bad JSON"},
                                         BadAsset{"templates/Unknown.json", "'Mystery'"},
                                         BadAsset{"templates/Broken.json", "field 'speed'"},
                                         BadAsset{"templates/Loop.json", "includes itself"}),
                         [](const testing::TestParamInfo<BadAsset>& info) {
                           std::string name = info.param.path;
                           // Test names may not contain a slash or a dot. In
                           // "templates/Missing.json" these are at 9 and 17, so 7 characters from
                           // 10 give "Missing".
                           return name.substr(name.find('/') + 1, name.find('.') - name.find('/') - 1);
                         });

TEST_F(DataTest, RegisteredLoaderBuildsItsKindAndClearEmptiesRefs) {
  AssetDatabase::RegisterLoader("Mystery", [](const std::string&, const nlohmann::json& data, std::string& error) {
    auto t = std::make_unique<Table>();
    if (!data.contains("value")) {
      error = "no value";
      // Both returns spell out the same type, since a lambda's deduced return type must agree.
      // Null together with a filled error means failure.
      return std::unique_ptr<Asset>();
    }
    t->value = data["value"].get<int>();
    return std::unique_ptr<Asset>(std::move(t));
  });
  auto* table = AssetDatabase::Get().Load<Table>("templates/Unknown.json");
  // Taken back before the first ASSERT, which may leave the test early: the Unknown.json case
  // above expects this kind to have no loader.
  AssetDatabase::RegisterLoader("Mystery", nullptr);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->value, 1);
  EXPECT_EQ(table->name(), "Unknown");
  Ref<Table> ref(table);
  AssetDatabase::Get().Clear();
  EXPECT_FALSE(ref);
  EXPECT_EQ(AssetDatabase::Get().Find("templates/Unknown.json"), nullptr);
}

TEST_F(DataTest, AssetsAddedInCodeKeepTheFirstUnderAPath) {
  auto* first = AssetDatabase::Get().Add("tables/made.json", std::make_unique<Table>());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->path(), "tables/made.json");
  LogCapture logs;
  // The path is taken, so the newcomer is refused with null and later loads still give the first.
  EXPECT_EQ(AssetDatabase::Get().Add("tables/made.json", std::make_unique<Table>()), nullptr);
  EXPECT_EQ(AssetDatabase::Get().Load("tables/made.json"), first);
}

TEST_F(DataTest, EachEngineHasItsOwnDatabase) {
  Template* outer = LoadTemplate("templates/Crate.json");
  {
    // The inner engine takes over Get() for this block; at its end the outer database answers
    // again with its asset intact.
    Engine inner;
    EXPECT_EQ(AssetDatabase::Get().Find("templates/Crate.json"), nullptr);
    EXPECT_NE(LoadTemplate("templates/Crate.json"), outer);
  }
  EXPECT_EQ(AssetDatabase::Get().Find("templates/Crate.json"), outer);
}

// Two templates in files of their own: "Outer" holds "Inner" as its mover's prefab, and Inner's
// objects refer to each other.
class UnloadTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    folder_ = testsupport::NewTempFolder("blorins-unload");
    Write("Inner.json", R"({"kind": "Template", "version": 1, "root": {"name": "Inner",
        "components": [{"type": "Mover", "fields": {"target": "@kid"}}],
        "children": [{"id": "kid", "name": "Kid", "components": [{"type": "Mover", "fields": {"target": "@kid"}}]}]}})");
    // The raw string is interrupted to insert the path of Inner.json, because the folder is known
    // only at run time.
    Write("Outer.json", R"({"kind": "Template", "version": 1, "root": {"name": "Outer",
        "components": [{"type": "Mover", "fields": {"prefab": "asset:)" +
                            Path("Inner.json") + R"("}}]}})");
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    DataTest::TearDown();
  }
  std::string Path(const std::string& file) const { return (folder_ / file).string(); }
  // The temporary stream closes at the end of the statement, so the file is complete before a test
  // loads it.
  void Write(const std::string& file, const std::string& text) const { std::ofstream(folder_ / file) << text; }

  std::filesystem::path folder_;
};

TEST_F(UnloadTest, AssetsNothingRefersToGoAndComeBackFromTheirFiles) {
  auto& db = AssetDatabase::Get();
  Ref<Table> made(static_cast<Table*>(db.Add("tables/made.json", std::make_unique<Table>())));
  Template* outer = LoadTemplate(Path("Outer.json"));
  ASSERT_NE(outer, nullptr);
  // Loading Outer has brought in Inner through the prefab field.
  ASSERT_NE(db.Find(Path("Inner.json")), nullptr);
  // From here on nothing refers to the table, yet it must survive the unloads below: it has no
  // file to come back from.
  made.reset();

  // A Ref to an object inside a template keeps the template; the template keeps what it refers to.
  Ref<SceneObject> outerRoot(outer->root());
  EXPECT_EQ(db.UnloadUnusedAssets(), 0);
  // A live copy refers to Inner as the template does, but not to Outer.
  Ref<SceneObject> copy(Instantiate(outer->root()));
  ASSERT_TRUE(copy);
  outerRoot.reset();
  // The result is the number of assets unloaded: Outer goes, and Inner stays because the copy's
  // prefab points into it.
  EXPECT_EQ(db.UnloadUnusedAssets(), 1);
  EXPECT_EQ(db.Find(Path("Outer.json")), nullptr);
  auto* inner = static_cast<Template*>(db.Find(Path("Inner.json")));
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(copy->GetComponent<datatest::Mover>()->prefab.get(), inner->root());

  // Inner's references among its own objects do not hold it; an asset added in code always stays.
  Object::DestroyImmediate(copy.get());
  EXPECT_EQ(db.UnloadUnusedAssets(), 1);
  EXPECT_EQ(db.Find(Path("Inner.json")), nullptr);
  EXPECT_NE(db.Find("tables/made.json"), nullptr);
  // Counts the calls, including the first, which unloaded nothing.
  EXPECT_EQ(db.unloadRequests(), 3);

  Template* again = LoadTemplate(Path("Outer.json"));
  ASSERT_NE(again, nullptr);
  auto* reloadedInner = static_cast<Template*>(db.Find(Path("Inner.json")));
  ASSERT_NE(reloadedInner, nullptr);
  // The fresh Outer must point into the Inner loaded with it, not at the one unloaded before.
  EXPECT_EQ(again->root()->GetComponent<datatest::Mover>()->prefab.get(), reloadedInner->root());
}
