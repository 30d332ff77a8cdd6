#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/level/RosterLevel.h"

namespace rostertest {
namespace {

std::vector<SubType> Sorted(std::vector<SubType> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// A creature-created report and what the roster held for that creature when it came.
struct Created {
  BlorinInGame* blorin;
  bool underUnspawned;
  bool inactive;
  bool initialised;
};

class RosterGeneration : public RosterTest {
 protected:
  RosterGeneration() {
    BlorinsInGameManager::onBlorinCreatedEvent.Add(this, [this](BlorinInGame* blorin) {
      BlorinsInGameManager* roster = Roster();
      engine::Transform* parent = roster ? roster->blorinsParents[0].get() : nullptr;
      created.push_back({blorin, blorin && blorin->transform()->parent() == parent,
                         blorin && !blorin->sceneObject()->activeSelf(), blorin && blorin->gameState});
    });
  }
  ~RosterGeneration() override { BlorinsInGameManager::onBlorinCreatedEvent.RemoveKey(this); }

  std::vector<Created> created;
};

struct CountCase {
  int numSpawned;
  std::vector<SubType> expected;
};

class RosterCount : public RosterGeneration, public ::testing::WithParamInterface<CountCase> {};

// Whatever the level asks for below four, the world's three and the player's own; above, the rest
// are random adults of the world's sub-family.
TEST_P(RosterCount, WorldCreaturesThePlayersOwnAndRandomOnesUpToTheCount) {
  Boot();
  UseWorldOfThree();
  UseOwnBlorin();
  SetNumSpawned(GetParam().numSpawned);
  LoadLevel();

  EXPECT_EQ(Sorted(SubTypes(BlorinInGameState::Unspawned)), Sorted(GetParam().expected));
  for (const BlorinSkin& skin : Skins(BlorinInGameState::Unspawned)) EXPECT_EQ(skin.age, BlorinAge::Adult);
  EXPECT_EQ(Counts(), (std::vector<int>{int(GetParam().expected.size()), 0, 0, 0}));
  EXPECT_FALSE(log_.Contains("Generating random")) << log_.Text();
}

const std::vector<SubType> kFour = {SubType::Light, SubType::Dark, SubType::Cold, SubType::Still};

INSTANTIATE_TEST_SUITE_P(
    NumSpawned, RosterCount,
    ::testing::Values(CountCase{0, kFour}, CountCase{1, kFour}, CountCase{2, kFour}, CountCase{3, kFour},
                      CountCase{4, kFour},
                      CountCase{5, {SubType::Light, SubType::Dark, SubType::Cold, SubType::Still, SubType::Heat}},
                      CountCase{6, {SubType::Light, SubType::Dark, SubType::Cold, SubType::Still, SubType::Heat,
                                    SubType::Heat}}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return "numSpawned" + std::to_string(info.param.numSpawned); });

// Without shuffling the release order is the generation order.
struct OrderCase {
  std::string name;
  // Which of the world's three are set, and whether the factory can build the middle one.
  bool first, second, third;
  bool secondBuildable;
  bool world;
  int numSpawned;
  std::vector<SubType> expected;
  std::string warning;
};

class RosterOrder : public RosterGeneration, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(RosterOrder, UnshuffledCreaturesLeaveInGenerationOrder) {
  const OrderCase& c = GetParam();
  Boot();
  UseOwnBlorin();
  if (c.world) {
    // A shape outside the enumeration has no template.
    CustomBlorin* second = Custom("b", SubType::Dark, c.secondBuildable ? BlorinShape::Triangle : BlorinShape(9));
    UseWorld({c.first ? Custom("a", SubType::Light) : nullptr, c.second ? second : nullptr,
              c.third ? Custom("c", SubType::Cold) : nullptr});
  } else {
    GameSession::Get()->world = nullptr;
  }
  SetShuffle(false);
  SetNumSpawned(c.numSpawned);
  LoadLevel();

  EXPECT_EQ(SubTypes(BlorinInGameState::Unspawned), c.expected);
  for (const BlorinSkin& skin : Skins(BlorinInGameState::Unspawned)) EXPECT_EQ(skin.age, BlorinAge::Adult);
  if (c.warning.empty()) {
    EXPECT_FALSE(log_.Contains("Generating random")) << log_.Text();
  } else {
    EXPECT_EQ(log_.Count(c.warning), 1) << log_.Text();
    bool asWarning = false;
    for (const auto& line : log_.lines())
      if (line.text == c.warning) asWarning = line.level == engine::LogLevel::Warning;
    EXPECT_TRUE(asWarning) << "not a warning line of its own: " << c.warning;
  }
  // The oldest Unspawned creature is the next to come out.
  EXPECT_EQ(Roster()->GetBlorinInState(BlorinInGameState::Unspawned),
            Roster()->GetAllBlorinsInState(BlorinInGameState::Unspawned).front());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RosterOrder,
    ::testing::Values(
        OrderCase{"WorldThenOwnThenRandom", true, true, true, true, true, 6,
                  {SubType::Light, SubType::Dark, SubType::Cold, SubType::Still, SubType::Heat, SubType::Heat}, ""},
        OrderCase{"EmptyEntrySkippedAndFilled", true, false, true, true, true, 4,
                  {SubType::Light, SubType::Cold, SubType::Still, SubType::Heat}, ""},
        OrderCase{"AllEntriesEmpty", false, false, false, true, true, 4,
                  {SubType::Still, SubType::Heat, SubType::Heat, SubType::Heat}, ""},
        OrderCase{"UnbuildableEntryReplacedInPlace", true, true, true, false, true, 4,
                  {SubType::Light, SubType::Heat, SubType::Cold, SubType::Still},
                  "[BlorinsInGameManager::GenerateBlorins] Blorin is not configured properly. Generating random."},
        OrderCase{"NoWorldThreeRandomMoveAdults", false, false, false, true, false, 5,
                  {SubType::Move, SubType::Move, SubType::Move, SubType::Still, SubType::Move},
                  "[BlorinsInGameManager::GenerateBlorinsFromGameSession] No world on GameSession. Generating random."}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

TEST_F(RosterGeneration, ParentsPerStateUnderTheContentRoot) {
  Boot();
  LoadLevel();
  BlorinsInGameManager* roster = Roster();
  ASSERT_NE(roster, nullptr);
  const char* names[] = {"BlorinsUnspawned", "BlorinsSpawned", "BlorinsRescued", "BlorinsDead"};
  engine::Transform* content = BlorinsLevel::Get()->levelSpace()->transform();
  for (int s = 0; s < kNumBlorinInGameStates; ++s) {
    engine::Transform* parent = roster->blorinsParents[s].get();
    ASSERT_NE(parent, nullptr) << s;
    EXPECT_EQ(parent->sceneObject()->name(), names[s]);
    ASSERT_NE(parent->parent(), nullptr);
    EXPECT_EQ(parent->parent()->sceneObject()->name(), "Blorins");
    EXPECT_EQ(parent->parent()->parent(), content);
    EXPECT_EQ(parent->parent(), roster->blorinsParents[0]->parent());
  }
  // Empty parents answer none and nothing.
  for (BlorinInGameState s : {BlorinInGameState::Spawned, BlorinInGameState::Rescued, BlorinInGameState::Dead}) {
    EXPECT_EQ(roster->GetBlorinInState(s), nullptr);
    EXPECT_TRUE(roster->GetAllBlorinsInState(s).empty());
    EXPECT_FALSE(roster->AnyBlorinInState(s));
    EXPECT_EQ(roster->GetNumBlorinsInState(s), 0);
  }
  EXPECT_TRUE(roster->AnyBlorinInState(BlorinInGameState::Unspawned));
  EXPECT_EQ(roster->GetNumTotalBlorinsIngame(), 4);
}

TEST_F(RosterGeneration, EveryCreatureIsReportedOnceInactiveInitialisedAndUnspawned) {
  Boot();
  SetNumSpawned(6);
  LoadLevel();
  std::vector<BlorinInGame*> unspawned = Blorins(BlorinInGameState::Unspawned);
  ASSERT_EQ(unspawned.size(), 6u);
  std::vector<BlorinInGame*> reported;
  for (const Created& c : created) {
    reported.push_back(c.blorin);
    EXPECT_TRUE(c.underUnspawned);
    EXPECT_TRUE(c.inactive);
    EXPECT_TRUE(c.initialised);
  }
  // Reported in registration order, which is the release order.
  EXPECT_EQ(reported, unspawned);
  for (BlorinInGame* b : unspawned) {
    EXPECT_FALSE(b->sceneObject()->activeSelf());
    EXPECT_EQ(b->gameState.get(), State());
  }
}

TEST_F(RosterGeneration, ShuffledOrNotTheSameCreatures) {
  Boot();
  UseWorldOfThree();
  UseOwnBlorin();
  SetNumSpawned(4);
  LoadLevel();
  EXPECT_EQ(Sorted(SubTypes(BlorinInGameState::Unspawned)), Sorted(kFour));
  EXPECT_EQ(created.size(), 4u);
}

// A non-endless level never trims and never refills: every creature stays under its last parent.
TEST_F(RosterGeneration, WithoutEndlessSupplyMovesKeepEveryCreature) {
  Boot();
  SetNumSpawned(6);
  LoadLevel();
  std::vector<BlorinInGame*> all = Blorins(BlorinInGameState::Unspawned);
  for (int i = 0; i < 6; ++i) Release();
  EXPECT_EQ(Counts(), (std::vector<int>{0, 6, 0, 0}));
  for (BlorinInGame* b : all) Roster()->OnBlorinInGameStateChanged(b->sceneObject(), BlorinInGameState::Dead);
  engine_.Step();
  EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 6}));
  EXPECT_EQ(Blorins(BlorinInGameState::Dead), all);
  EXPECT_EQ(created.size(), 6u);
}

// Endless supply: the stored creatures of the save record.
class EndlessRoster : public RosterGeneration {
 protected:
  void SetUpEndless(int stored, int numSpawned, bool shuffle) {
    Boot();
    UseWorldOfThree();
    UseOwnBlorin();
    SaveRecord* save = Save();
    ASSERT_NE(save, nullptr);
    // The boot scene's save handler carries no keep-alive of its own; the level must still read
    // the record that the boot loaded.
    engine::SceneManager::DontDestroyOnLoad(Tolvan::SaveData::SaveHandler::instance->sceneObject());
    save->blorins.clear();
    // Different genomes: the zone and the day tranche tell them apart.
    for (int i = 0; i < stored; ++i) {
      Tolvan::Blorins::SaveData::V0::BlorinSaveData entry;
      // The level's own creature is the only one of its sub-type, now that genomes carry real sub-types.
      const SubType subType = SubType(i % 6) == kOwn ? SubType::Move : SubType(i % 6);
      entry._blorinDNA = BlorinDNA::GenerateRandom(BlorinAge::Adult, BlorinShape(i % 3), subType);
      entry._blorinDNA._globalZone = Tolvan::Blorins::BlorinGlobalZone(i % 7);
      entry._blorinDNA._dayTranche = Tolvan::Blorins::BlorinDayTranche(i / 7);
      save->blorins.push_back(entry);
    }
    SetEndless(true);
    SetShuffle(shuffle);
    SetNumSpawned(numSpawned);
    LoadLevel();
    ASSERT_EQ(Save(), save);
  }

  // Each Unspawned creature's place in the save record's list; -1 when it is not a stored one.
  std::vector<int> StoredIndices() {
    std::vector<int> out;
    for (const BlorinSkin& skin : Skins(BlorinInGameState::Unspawned)) {
      int index = -1;
      for (size_t i = 0; i < Save()->blorins.size(); ++i)
        if (Save()->blorins[i]._blorinDNA == skin.blorinDNA) index = int(i);
      out.push_back(index);
    }
    return out;
  }
};

TEST_F(EndlessRoster, FirstStoredCreaturesInStoredOrder) {
  SetUpEndless(10, 5, false);
  EXPECT_EQ(StoredIndices(), (std::vector<int>{0, 1, 2, 3, 4}));
  for (SubType t : SubTypes(BlorinInGameState::Unspawned)) EXPECT_NE(t, kOwn);
}

TEST_F(EndlessRoster, ShuffledStoredCreaturesAreStillTheFirstOnes) {
  SetUpEndless(10, 5, true);
  std::vector<int> indices = StoredIndices();
  std::sort(indices.begin(), indices.end());
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(EndlessRoster, FewStoredCreaturesFilledWithRandomAdultsOfTheWorld) {
  SetUpEndless(2, 3, false);
  EXPECT_EQ(StoredIndices(), (std::vector<int>{0, 1, -1, -1}));
  std::vector<SubType> types = SubTypes(BlorinInGameState::Unspawned);
  EXPECT_EQ(types[2], kWorldType);
  EXPECT_EQ(types[3], kWorldType);
}

TEST_F(EndlessRoster, NothingStoredMeansRandomAdultsOfTheWorld) {
  SetUpEndless(0, 6, true);
  EXPECT_EQ(SubTypes(BlorinInGameState::Unspawned), std::vector<SubType>(6, kWorldType));
  for (const BlorinSkin& skin : Skins(BlorinInGameState::Unspawned)) EXPECT_EQ(skin.age, BlorinAge::Adult);
}

// The last Unspawned creature's release brings a new batch before anyone hears of the release.
TEST_F(EndlessRoster, ReleasingTheLastCreatureGeneratesANewBatchAtOnce) {
  SetUpEndless(0, 4, true);
  std::vector<int> unspawnedAtRelease;
  PlayingSubstate::onBlorinSpawnedEvent.Add(this, [&unspawnedAtRelease](BlorinInGame*) {
    unspawnedAtRelease.push_back(Roster()->GetNumBlorinsInState(BlorinInGameState::Unspawned));
  });
  std::vector<BlorinInGame*> firstBatch = Blorins(BlorinInGameState::Unspawned);
  for (int i = 0; i < 4; ++i) Release();
  PlayingSubstate::onBlorinSpawnedEvent.RemoveKey(this);

  EXPECT_EQ(unspawnedAtRelease, (std::vector<int>{3, 2, 1, 4}));
  EXPECT_EQ(Counts(), (std::vector<int>{4, 4, 0, 0}));
  EXPECT_EQ(Blorins(BlorinInGameState::Spawned), firstBatch);
  EXPECT_EQ(created.size(), 8u);
  for (BlorinInGame* b : Blorins(BlorinInGameState::Unspawned)) {
    EXPECT_FALSE(b->sceneObject()->activeSelf());
    EXPECT_EQ(std::count(firstBatch.begin(), firstBatch.end(), b), 0);
  }
}

// Without a save record to read there is nothing stored: random adults, and a warning.
TEST_F(EndlessRoster, NoSaveRecordMeansRandomAdultsWithAWarning) {
  Boot();
  UseWorldOfThree();
  Tolvan::SaveData::SaveHandler::instance = nullptr;
  SetEndless(true);
  SetShuffle(false);
  SetNumSpawned(5);
  LoadLevel();
  EXPECT_EQ(SubTypes(BlorinInGameState::Unspawned), std::vector<SubType>(5, kWorldType));
  EXPECT_EQ(log_.Count("[BlorinsInGameManager::GenerateEndlessBlorins] No save data with stored blorins. Generating random."), 1)
      << log_.Text();
}

class EndlessTrim : public EndlessRoster, public ::testing::WithParamInterface<BlorinInGameState> {};

// Rescued and Dead keep their newest four after every move; the older ones are destroyed.
TEST_P(EndlessTrim, ParentKeepsOnlyItsNewestFour) {
  SetUpEndless(0, 4, false);
  std::vector<BlorinInGame*> out;
  for (int i = 0; i < 7; ++i) out.push_back(Release());
  std::vector<engine::Ref<BlorinInGame>> kept(out.begin(), out.end());
  for (size_t i = 0; i < out.size(); ++i) {
    Roster()->OnBlorinInGameStateChanged(out[i]->sceneObject(), GetParam());
    EXPECT_EQ(Roster()->GetNumBlorinsInState(GetParam()), std::min<int>(int(i) + 1, 4)) << "after move " << i + 1;
  }
  EXPECT_EQ(Blorins(GetParam()), std::vector<BlorinInGame*>(out.end() - 4, out.end()));
  engine_.Step();
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(bool(kept[i]), i >= 3) << "creature " << i;
  // Still a supply to come.
  EXPECT_GT(Roster()->GetNumBlorinsInState(BlorinInGameState::Unspawned), 0);
}

INSTANTIATE_TEST_SUITE_P(States, EndlessTrim, ::testing::Values(BlorinInGameState::Rescued, BlorinInGameState::Dead),
                         [](const ::testing::TestParamInfo<BlorinInGameState>& info) {
                           return info.param == BlorinInGameState::Rescued ? std::string("Rescued") : std::string("Dead");
                         });

}  // namespace
}  // namespace rostertest
