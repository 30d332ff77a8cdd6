/*
 * Pins down the two-way table between 32-bit ids and assets, with plain strings as assets and no
 * engine. Add answers nothing on success and an error text on a clash, while both find calls
 * answer an empty optional for something unknown. The two clash tests differ in what survives: a
 * taken id rejects the newcomer, a repeated asset still gains the second id.
 */
#include "framework/services/SaveGameAssetTable.h"

#include <gtest/gtest.h>

namespace Tolvan {
namespace {

// Any fixed 32-bit string hash will do here; FNV-1a stands in for the engine's.
std::int32_t IdOf(const std::string& key) {
  // Unsigned, because the multiplication is meant to wrap; signed overflow would be undefined.
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : key) hash = (hash ^ c) * 16777619u;
  return static_cast<std::int32_t>(hash);
}

TEST(SaveGameAssetTable, KeyIsPackNameUnderscoreEntryName) {
  EXPECT_EQ(SaveGameAssetKey("PropsPack", "Hat01"), "PropsPack_Hat01");
  EXPECT_EQ(SaveGameAssetKey("", ""), "_");
}

TEST(SaveGameAssetTable, MapsBothWays) {
  SaveGameAssetTable<std::string> table;
  const std::int32_t hat = IdOf(SaveGameAssetKey("Props", "Hat"));
  const std::int32_t scarf = IdOf(SaveGameAssetKey("Props", "Scarf"));
  EXPECT_EQ(table.Add(hat, "hat.asset"), std::nullopt);
  EXPECT_EQ(table.Add(scarf, "scarf.asset"), std::nullopt);
  EXPECT_EQ(table.FindId("scarf.asset"), scarf);
  EXPECT_EQ(table.FindAsset(hat), "hat.asset");
  EXPECT_EQ(table.FindId("unknown.asset"), std::nullopt);
  EXPECT_EQ(table.FindAsset(0), std::nullopt);
}

TEST(SaveGameAssetTable, PacksWhoseNamesJoinToTheSameTextCollide) {
  SaveGameAssetTable<std::string> table;
  EXPECT_EQ(table.Add(IdOf(SaveGameAssetKey("a_b", "c")), "first"), std::nullopt);
  // Both pairs join to "a_b_c", so the ids are equal whatever the hash.
  const auto error = table.Add(IdOf(SaveGameAssetKey("a", "b_c")), "second");
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("already taken"), std::string::npos) << *error;
  EXPECT_EQ(table.FindAsset(IdOf("a_b_c")), "first");
  EXPECT_EQ(table.FindId("second"), std::nullopt);
}

TEST(SaveGameAssetTable, AnAssetListedTwiceKeepsItsFirstIdButTheSecondIdStays) {
  SaveGameAssetTable<std::string> table;
  EXPECT_EQ(table.Add(1, "hat"), std::nullopt);
  const auto error = table.Add(2, "hat");
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("already has id 1"), std::string::npos) << *error;
  EXPECT_EQ(table.FindId("hat"), 1);
  EXPECT_EQ(table.FindAsset(2), "hat");
  // Ids 1 and 2 both lead to "hat", which leads back to 1 alone.
  EXPECT_EQ(table.NumIds(), 2u);
  EXPECT_EQ(table.NumAssets(), 1u);
}

}  // namespace
}  // namespace Tolvan
