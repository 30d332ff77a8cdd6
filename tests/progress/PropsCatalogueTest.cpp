/*
 * Checks how the progression answers questions about props from a dictionary asset and how
 * unlocking changes the answers. The fixture adds four props to both the saved-asset pack and the
 * dictionary, then boots with that dictionary set, so the props have saved ids as well as a world
 * and a tier. The tests ask by explicit world, by the world of the running session and without any
 * dictionary. Others follow unlocks and worn props into the record and the save file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/progress/ProgressionTestSupport.h"
#include "genome/PropDef.h"
#include "genome/PropsDictionary.h"
#include "level/GameSessionSinglePlayer.h"
#include "progress/World.h"
#include "progress/WorldServer.h"

namespace progression_test {
namespace {

using ::Tolvan::Blorins::BlorinFamilySubType;
using ::Tolvan::Blorins::PropDef;
using ::Tolvan::Blorins::PropsDictionary;
using ::Tolvan::Blorins::PropTier;
using ::Tolvan::Blorins::PropType;

// Four props in the saved-asset pack and the dictionary: three of the Move world (two basic, one
// rare) and one of the Light world.
class PropsCatalogue : public ProgressionTest {
 protected:
  // Everything is added before Boot, since the scene it loads hands pack_ to the asset provider
  // and the dictionary to the progression. The pack already exists from the fixture's constructor,
  // with the hat and the scarf in it.
  Progression* BootWithDictionary() {
    auto& assets = engine::AssetDatabase::Get();
    auto dictionary = std::make_unique<PropsDictionary>();
    const struct {
      const char* name;
      PropType type;
      BlorinFamilySubType world;
      PropTier tier;
    } props[] = {{"Cap", PropType::Head, BlorinFamilySubType::Move, PropTier::Basic},
                 {"Glasses", PropType::Face, BlorinFamilySubType::Move, PropTier::Rare},
                 {"Cape", PropType::Body, BlorinFamilySubType::Move, PropTier::Basic},
                 {"Bow", PropType::Head, BlorinFamilySubType::Light, PropTier::Basic}};
    for (const auto& p : props) {
      auto made = std::make_unique<PropDef>();
      made->type = p.type;
      made->world = p.world;
      made->tier = p.tier;
      auto* prop = static_cast<PropDef*>(assets.Add(std::string("props/") + p.name + ".json", std::move(made)));
      // The name given here goes into the saved id: "Cap" becomes the hash of "props_Cap", which a
      // test below computes again to check the record.
      pack_->saveGameAssets.push_back(SaveGameAsset{p.name, engine::Ref<engine::Object>(prop)});
      dictionary->propsDefs.emplace_back(prop);
      defs.push_back(prop);
    }
    auto* added = static_cast<PropsDictionary*>(assets.Add("props/Dictionary.json", std::move(dictionary)));
    BootOptions options;
    // AddProgression runs this while the scene loads, after its own defaults, so the dictionary is
    // in place before the progression is used.
    options.configure = [added](Progression& p) { p.propsDictionary = added; };
    return Boot(options);
  }

  // The props in dictionary order: 0 Cap, 1 Glasses, 2 Cape, 3 Bow. The asset database owns them,
  // and these pointers are only for comparing and unlocking.
  std::vector<PropDef*> defs;
};

TEST_F(PropsCatalogue, PropsAreListedByWorldAndTierUntilUnlocked) {
  Progression* progression = BootWithDictionary();
  EXPECT_EQ(progression->GetPropsOfWorld(BlorinFamilySubType::Move), (std::vector<PropDef*>{defs[0], defs[1], defs[2]}));
  EXPECT_EQ(progression->GetPropsOfWorld(BlorinFamilySubType::Cold), std::vector<PropDef*>{});
  EXPECT_EQ(progression->GetTierWorldProps(PropTier::Basic, BlorinFamilySubType::Move),
            (std::vector<PropDef*>{defs[0], defs[2]}));
  EXPECT_FALSE(progression->AreAllWorldPropsUnlocked(BlorinFamilySubType::Move));
  // No prop belongs to the Cold world, and with nothing left to unlock the answer is true. A
  // caller can't tell an empty world from a finished one by this alone.
  EXPECT_TRUE(progression->AreAllWorldPropsUnlocked(BlorinFamilySubType::Cold));

  progression->UnlockProp(defs[0]);
  progression->UnlockProp(defs[2]);
  // GetTierWorldProps lists only props that are still locked, so the basic list is empty once Cap
  // and Cape are unlocked. The rare Glasses keep the world as a whole unfinished.
  EXPECT_EQ(progression->GetTierWorldProps(PropTier::Basic, BlorinFamilySubType::Move), std::vector<PropDef*>{});
  EXPECT_TRUE(progression->AreAllTierWorldPropsUnlocked(PropTier::Basic, BlorinFamilySubType::Move));
  EXPECT_FALSE(progression->AreAllTierWorldPropsUnlocked(PropTier::Rare, BlorinFamilySubType::Move));
  EXPECT_FALSE(progression->AreAllWorldPropsUnlocked(BlorinFamilySubType::Move));
}

// The forms without a world ask about the play session's chosen one: none before a session has
// chosen, and none once it is gone.
TEST_F(PropsCatalogue, TheSessionsChosenWorldIsTheOneAskedAbout) {
  Progression* progression = BootWithDictionary();
  auto& assets = engine::AssetDatabase::Get();
  auto world = std::make_unique<::World>();
  world->type = BlorinFamilySubType::Move;
  auto* base = static_cast<::World*>(assets.Add("worlds/MoveProps.json", std::move(world)));
  auto server = std::make_unique<::WorldServer>();
  server->worldBase = base;
  auto* chosen = static_cast<::WorldServer*>(
      assets.Add("worlds/MovePropsServer.json", std::move(server)));
  auto* session =
      engine::SceneObject::Create("Session")->AddComponent<::Tolvan::Blorins::BlorinsWorld::GameSessionSinglePlayer>();
  // The session exists but has no world yet, so the list is empty and the "all unlocked" question
  // is true for want of props.
  EXPECT_TRUE(progression->AreAllWorldPropsUnlocked());
  EXPECT_EQ(progression->GetTierWorldProps(PropTier::Basic), std::vector<PropDef*>{});

  session->world = chosen;
  EXPECT_EQ(progression->GetTierWorldProps(PropTier::Basic), (std::vector<PropDef*>{defs[0], defs[2]}));
  EXPECT_FALSE(progression->AreAllWorldPropsUnlocked());
  progression->UnlockProp(defs[0]);
  progression->UnlockProp(defs[2]);
  EXPECT_TRUE(progression->AreAllTierWorldPropsUnlocked(PropTier::Basic));
  EXPECT_FALSE(progression->AreAllTierWorldPropsUnlocked(PropTier::Rare));
  EXPECT_FALSE(progression->AreAllWorldPropsUnlocked());

  // Glasses are still locked, and the answer was false a line earlier. It turns true because the
  // session, and its chosen world with it, is gone.
  engine::Object::DestroyImmediate(session->sceneObject());
  EXPECT_TRUE(progression->AreAllWorldPropsUnlocked());
}

TEST_F(PropsCatalogue, UnlockAllUnlocksTheRestInDictionaryOrder) {
  Progression* progression = BootWithDictionary();
  // Glasses come second in the dictionary but are unlocked first. UnlockAll must skip them and
  // append the others, giving hat, Glasses, Cap, Cape, Bow: five props with Bow at index 4.
  progression->UnlockProp(defs[1]);
  EXPECT_FALSE(progression->AreAllPropsUnlocked());
  progression->UnlockAll();
  EXPECT_TRUE(progression->AreAllPropsUnlocked());
  // The hat is the initial prop of a new game.
  ASSERT_EQ(progression->unlockedProps.size(), 5u);
  EXPECT_EQ(progression->unlockedProps[1].get(), defs[1]);
  EXPECT_EQ(progression->unlockedProps[2].get(), defs[0]);
  EXPECT_EQ(progression->unlockedProps[4].get(), defs[3]);
  EXPECT_TRUE(FileHoldsCurrentRecord());
}

TEST_F(PropsCatalogue, UpdatingPropsChangesOnlyTheSlotsGiven) {
  Progression* progression = BootWithDictionary();
  progression->AddNewBlorinDNA({});
  // A prop's type picks its slot, not its place in the list: Cap is a head prop and goes to slot
  // 0, while Cape, second in the list, is a body prop and goes to slot 2. Slot 1 stays 0.
  progression->UpdateBlorinProps(0, {defs[0], defs[2]});
  const std::int32_t cap = engine::StringToHash("props_Cap");
  const std::int32_t cape = engine::StringToHash("props_Cape");
  EXPECT_EQ(CurrentRecord()->blorins[0]._propsAssetIds, (std::array<std::int32_t, 3>{cap, 0, cape}));
  // The null entry is skipped and does not clear a slot. Glasses are a face prop and fill slot 1,
  // so Cap and Cape remain.
  progression->UpdateBlorinProps(0, {nullptr, defs[1]});
  EXPECT_EQ(CurrentRecord()->blorins[0]._propsAssetIds,
            (std::array<std::int32_t, 3>{cap, engine::StringToHash("props_Glasses"), cape}));
  EXPECT_TRUE(FileHoldsCurrentRecord());

  log_.Clear();
  // Only one blorin is stored, so index 3 is out of range. The call logs the index and the count
  // instead of touching the list.
  progression->UpdateBlorinProps(3, {defs[0]});
  EXPECT_EQ(log_.Count("No stored blorin at index 3 of 1"), 1) << log_.Text();
}

TEST_F(PropsCatalogue, WithoutADictionaryEverythingIsUnlocked) {
  // A plain Boot leaves propsDictionary unset. The questions are then answered as for an empty
  // catalogue, and UnlockAll has to cope with the missing dictionary too.
  Progression* progression = Boot();
  EXPECT_TRUE(progression->AreAllPropsUnlocked());
  progression->UnlockAll();
  EXPECT_EQ(progression->GetPropsOfWorld(BlorinFamilySubType::Move), std::vector<PropDef*>{});
  EXPECT_TRUE(progression->GetBlorinSkins().empty());
}

}  // namespace
}  // namespace progression_test
