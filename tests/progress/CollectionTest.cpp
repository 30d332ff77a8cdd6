#include <gtest/gtest.h>

#include <vector>

#include "tests/progress/ProgressionTestSupport.h"

namespace progression_test {
namespace {

using ::Tolvan::Blorins::SaveData::V0::BlorinDNA;
using ::Tolvan::Blorins::SaveData::V0::SaveDataBlorins;

BlorinDNA Numbered(int n) {
  BlorinDNA dna;
  dna._pupValue = n;
  return dna;
}

std::vector<int> StoredNumbers() {
  std::vector<int> numbers;
  for (const auto& blorin : SaveHandler::GetSaveData<Record>()->blorins) numbers.push_back(blorin._blorinDNA._pupValue);
  return numbers;
}

class Collection : public ProgressionTest {};

TEST_F(Collection, NewBlorinStoresTheGenomeWithoutPropsAndSaves) {
  Progression* progression = Boot();
  std::filesystem::remove(SaveFile());
  progression->NewBlorin(Numbered(7));
  ASSERT_EQ(CurrentRecord()->blorins.size(), 1u);
  EXPECT_EQ(CurrentRecord()->blorins[0]._blorinDNA, Numbered(7));
  EXPECT_EQ(CurrentRecord()->blorins[0]._propsAssetIds, (std::array<std::int32_t, 3>{0, 0, 0}));
  EXPECT_TRUE(FileHoldsCurrentRecord());
}

TEST_F(Collection, AFullCollectionPushesOutTheMiddleCreature) {
  Progression* progression = Boot();
  for (int i = 0; i < 100; ++i) progression->AddNewBlorinDNA(Numbered(i));
  progression->NewBlorin(Numbered(1000));
  const std::vector<int> numbers = StoredNumbers();
  ASSERT_EQ(numbers.size(), SaveDataBlorins::k_MaxBlorins);
  EXPECT_EQ(numbers.front(), 0);
  EXPECT_EQ(numbers[49], 49);
  EXPECT_EQ(numbers[50], 51);
  EXPECT_EQ(numbers.back(), 1000);
}

TEST_F(Collection, AddingAloneHasNoCapAndDoesNotSave) {
  Progression* progression = Boot();
  std::filesystem::remove(SaveFile());
  for (int i = 0; i < 101; ++i) progression->AddNewBlorinDNA(Numbered(i));
  EXPECT_EQ(CurrentRecord()->blorins.size(), 101u);
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
  // Past the cap, storing one more removes one first, so the list stays as long.
  progression->NewBlorin(Numbered(500));
  EXPECT_EQ(CurrentRecord()->blorins.size(), 101u);
  EXPECT_EQ(StoredNumbers()[50], 51);
}

TEST_F(Collection, RemoveBlorinTakesOutThatIndex) {
  Progression* progression = Boot();
  for (int i = 0; i < 3; ++i) progression->AddNewBlorinDNA(Numbered(i));
  progression->RemoveBlorin(1);
  EXPECT_EQ(StoredNumbers(), (std::vector<int>{0, 2}));
  EXPECT_TRUE(FileHoldsCurrentRecord());
}

TEST_F(Collection, RemovingAnIndexOutsideTheListChangesNothing) {
  Progression* progression = Boot();
  progression->AddNewBlorinDNA(Numbered(4));
  std::filesystem::remove(SaveFile());
  for (int index : {-1, 1, 50}) {
    progression->RemoveBlorin(index);
    EXPECT_EQ(log_.Count("[GameProgressionBlorins::RemoveBlorin] No stored blorin at index " + std::to_string(index) +
                         " of 1"),
              1)
        << log_.Text();
  }
  EXPECT_EQ(StoredNumbers(), std::vector<int>{4});
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(Collection, UnlockingAPropSavesItsIdAndRemembersIt) {
  Progression* progression = Boot(Traced());
  EXPECT_FALSE(progression->IsPropUnlockedOnSaveGame(scarf_));
  std::filesystem::remove(SaveFile());
  log_.Clear();
  progression->UnlockProp(scarf_);
  EXPECT_EQ(CurrentRecord()->unlockedProps, (std::vector<std::int32_t>{HatId(), ScarfId()}));
  ASSERT_EQ(progression->unlockedProps.size(), 2u);
  EXPECT_EQ(progression->unlockedProps[1].get(), scarf_);
  EXPECT_TRUE(progression->IsPropUnlockedOnSaveGame(scarf_));
  EXPECT_TRUE(FileHoldsCurrentRecord());
  EXPECT_EQ(log_.Count("[GameProgression] prop unlocked: scarf total props: 2"), 1) << log_.Text();
  EXPECT_EQ(log_.Count("------- PROP UNLOCKED : scarf -------"), 1);
}

TEST_F(Collection, UnlockingASavedPropNeitherSavesNorLogs) {
  Progression* progression = Boot(Traced());
  std::filesystem::remove(SaveFile());
  log_.Clear();
  progression->UnlockProp(hat_);
  progression->UnlockProp(nullptr);
  EXPECT_EQ(CurrentRecord()->unlockedProps, std::vector<std::int32_t>{HatId()});
  EXPECT_EQ(progression->unlockedProps.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
  EXPECT_TRUE(log_.lines().empty()) << log_.Text();
}

TEST_F(Collection, AnUnlistedPropIsSavedAsIdZeroWithTheProvidersErrorLine) {
  Progression* progression = Boot();
  auto* stranger =
      static_cast<TestProp*>(engine::AssetDatabase::Get().Add("props/odd.json", std::make_unique<TestProp>()));
  progression->UnlockProp(stranger);
  EXPECT_EQ(CurrentRecord()->unlockedProps, (std::vector<std::int32_t>{HatId(), 0}));
  EXPECT_TRUE(log_.Contains("Missing SaveGameAsset ID named odd")) << log_.Text();
}

}  // namespace
}  // namespace progression_test
