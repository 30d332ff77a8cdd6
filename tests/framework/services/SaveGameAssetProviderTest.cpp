/*
 * Checks that a provider gives pack entries ids made from the pack and entry names, and that
 * lookups work from asset to id and back. A test first points the asset database at the fixture
 * folder, then starts the engine and a log capture, and only then builds the provider. Failed
 * lookups are judged twice, by the empty result and by the line in the log.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/data/AssetDatabase.h"
#include "engine/math/Hash.h"
#include "framework/services/SaveGameAssetProvider.h"

using namespace engine;
using Tolvan::SaveGameAssetPack;
using Tolvan::SaveGameAssetProvider;

namespace {
// Declared ahead of the engine in the tests, so the old content root comes back only after the
// engine is gone.
struct ContentRoot {
  std::string saved = AssetDatabase::contentRoot();
  ContentRoot() { AssetDatabase::SetContentRoot(std::string(BLORINS_FIXTURES) + "/assetids"); }
  ~ContentRoot() { AssetDatabase::SetContentRoot(saved); }
};

SaveGameAssetProvider* MakeProvider(std::initializer_list<const char*> packs) {
  auto* o = SceneObject::Create("ids");
  // Kept inactive until the pack list is full, so that activation finds all the packs.
  o->SetActive(false);
  auto* p = o->AddComponent<SaveGameAssetProvider>();
  for (auto* path : packs) p->saveGameAssetPacks.emplace_back(AssetDatabase::Get().Load<SaveGameAssetPack>(path));
  o->SetActive(true);
  return p;
}
}  // namespace

TEST(SaveGameAssetProvider, IdsAreTheHashOfPackAndEntryNamesBothWays) {
  ContentRoot root;
  Engine engine;
  LogCapture logs;
  auto* p = MakeProvider({"props.json"});
  auto* hat = AssetDatabase::Get().Load("props/hat.json");
  auto* scarf = AssetDatabase::Get().Load("props/scarf.json");
  EXPECT_EQ(p->GetAssetID(hat), StringToHash("Props_Hat"));
  EXPECT_EQ(p->GetAssetID(scarf), StringToHash("Props_Scarf"));
  EXPECT_EQ(p->GetAsset<SaveGameAssetPack>(StringToHash("Props_Scarf")), scarf);
  // The missing entry is warned about and dropped from its pack.
  EXPECT_EQ(logs.Count("Null SaveGameAsset Lost"), 1);
  EXPECT_EQ(p->saveGameAssetPacks[0]->saveGameAssets.size(), 2u);
}

TEST(SaveGameAssetProvider, UnknownLookupsAnswerEmptyWithAnErrorLine) {
  ContentRoot root;
  Engine engine;
  LogCapture logs;
  auto* p = MakeProvider({"props.json"});
  EXPECT_EQ(p->GetAssetID(nullptr), 0);
  EXPECT_TRUE(logs.Contains("GetAssetID: null asset."));
  auto* stranger = AssetDatabase::Get().Load("clash.json");
  // The error names Props_Hat, a key that has an id here, yet the answer is 0: an equal name does
  // not stand in for the listed asset.
  EXPECT_EQ(p->GetAssetID(stranger), 0);
  EXPECT_TRUE(logs.Contains("Missing SaveGameAsset ID named Props_Hat of type"));
  EXPECT_EQ(p->GetAsset<SaveGameAssetPack>(12345), nullptr);
  EXPECT_TRUE(logs.Contains("Missing SaveGameAsset with id 12345 of type"));
}

TEST(SaveGameAssetProvider, ACollidingEntryIsLoggedAndSkipped) {
  ContentRoot root;
  Engine engine;
  LogCapture logs;
  // The second pack names "Props_Hat" again, for another asset.
  auto* p = MakeProvider({"props.json", "same.json"});
  EXPECT_EQ(logs.Count("Error loading savegame asset 'Hat '"), 1);
  EXPECT_EQ(p->GetAsset<SaveGameAssetPack>(StringToHash("Props_Hat")), AssetDatabase::Get().Load("props/hat.json"));
}
