/*
 * Checks how the generator turns proportions into ages, shapes and families, and how it turns the
 * resulting genomes into creatures through the factory. The first test calls the static array
 * function directly with a bare engine; the others use the boot scene and set the proportions on
 * its generator. Since values are handed out in blocks, the expected counts are exact except where
 * a single value is drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tests/genome/FactoryWorld.h"

namespace factorytest {
namespace {

// The element type is deduced from both arguments, so the value must be of the vector's own enum.
// The int result compares directly with plain literals.
template <class T>
int CountOf(const std::vector<T>& values, T value) {
  return static_cast<int>(std::count(values.begin(), values.end(), value));
}

TEST(BlorinsGenerator, ValuesComeInBlocksSizedByTheProportions) {
  engine::Engine engine;
  const std::array<float, 3> even = {0.33f, 0.33f, 0.33f};
  // Running sums 0.33, 0.66, 0.99: the first member takes k/n = 0 and 0.25, and 0.99 of a hundred.
  const auto four = BlorinsGenerator::CreateRandomPropertyArray<BlorinAge>(4, even);
  ASSERT_EQ(four.size(), 4u);
  EXPECT_EQ(CountOf(four, BlorinAge::Seed), 2);
  // k/n = 0.5 is below the running sum 0.66 and goes to Pup; 0.75 is below 0.99 and goes to Adult.
  EXPECT_EQ(CountOf(four, BlorinAge::Pup), 1);
  EXPECT_EQ(CountOf(four, BlorinAge::Adult), 1);
  const auto hundred = BlorinsGenerator::CreateRandomPropertyArray<BlorinShape>(100, even);
  // k = 0 to 32 fall below 0.33, 33 to 65 below 0.66 and 66 to 98 below 0.99. k = 99 is below none
  // of them and goes to the first member, which makes 34.
  EXPECT_EQ(CountOf(hundred, BlorinShape::Square), 34);
  EXPECT_EQ(CountOf(hundred, BlorinShape::Triangle), 33);
  EXPECT_EQ(CountOf(hundred, BlorinShape::Sphere), 33);

  EXPECT_TRUE(BlorinsGenerator::CreateRandomPropertyArray<BlorinAge>(0, even).empty());
  EXPECT_TRUE(BlorinsGenerator::CreateRandomPropertyArray<BlorinAge>(-2, even).empty());
  // The running sums are 0, 1 and 1, so no k/n is below the first and all nine are below the
  // second.
  const auto pups = BlorinsGenerator::CreateRandomPropertyArray<BlorinAge>(9, {0.0f, 1.0f, 0.0f});
  EXPECT_EQ(CountOf(pups, BlorinAge::Pup), 9);

  // Fewer values than members in play: each is drawn among those members.
  std::array<int, 3> drawn{};
  // The enum value serves as the index. An even draw gives about 100 each with a deviation near 7,
  // so a bound of 60 practically never fails by chance, while a member with proportion 0 must
  // never come up.
  for (int i = 0; i < 200; ++i)
    ++drawn[static_cast<std::size_t>(
        BlorinsGenerator::CreateRandomPropertyArray<BlorinFamily>(1, {0.5f, 0.5f, 0.0f})[0])];
  EXPECT_GT(drawn[0], 60);
  EXPECT_GT(drawn[1], 60);
  EXPECT_EQ(drawn[2], 0);
}

// One age and one shape have the whole proportion, so the result is certain. The family is left
// open, which is why the log text is matched only up to its label.
TEST_F(FactoryTest, TheGeneratorsGenomesFollowItsProportions) {
  generator->seedPercentage = 0.0f;
  generator->pupPercentage = 1.0f;
  generator->adultPercentage = 0.0f;
  generator->squarePercentage = 0.0f;
  generator->trianglePercentage = 0.0f;
  generator->spherePercentage = 1.0f;
  generator->trace = true;
  const auto dnas = generator->GenerateDNAs(6);
  ASSERT_EQ(dnas.size(), 6u);
  for (const BlorinDNA& dna : dnas) {
    EXPECT_EQ(dna.GetAge(), BlorinAge::Pup);
    EXPECT_EQ(dna._shape, BlorinShape::Sphere);
  }
  EXPECT_EQ(log.Count("Generated blorin-> age: Pup shape: Sphere family: "), 6);
  EXPECT_TRUE(generator->GenerateDNAs(0).empty());
  EXPECT_TRUE(generator->Generate(0, BlorinsWorldAIType::InGame).empty());
}

TEST_F(FactoryTest, GeneratedCreaturesStandAtTheOriginSwitchedOn) {
  // No seeds: the factory has no seed templates. Proportions adding up to less than 1 would give
  // the rest to the first member, the seed.
  generator->seedPercentage = 0.0f;
  // Five values split by 0.5 and 0.5 give three pups (0, 0.2, 0.4) and two adults (0.6, 0.8), and
  // both ages have templates.
  generator->pupPercentage = 0.5f;
  generator->adultPercentage = 0.5f;
  const auto blorins = generator->Generate(5, BlorinsWorldAIType::InGame);
  ASSERT_EQ(blorins.size(), 5u);
  for (engine::SceneObject* blorin : blorins) {
    ASSERT_NE(blorin, nullptr) << log.Text();
    EXPECT_TRUE(blorin->activeSelf());
    EXPECT_EQ(blorin->transform()->localPosition(), engine::Vector3(0.0f));
    EXPECT_EQ(blorin->name().rfind("Blorin", 0), 0u);
    EXPECT_NE(blorin->GetComponent<ProceduralBase>(), nullptr);
  }
  // A single value is drawn between pup and adult, so either outcome can be built.
  EXPECT_NE(generator->GenerateSingle(BlorinsWorldAIType::Hub), nullptr);

  // The rest of proportions adding up to less than 1 goes to the first member.
  generator->pupPercentage = 0.33f;
  generator->adultPercentage = 0.33f;
  int seeds = 0;
  // Only genomes are made here, because a seed could not be built. The running sums are 0, 0.33
  // and 0.66: k/3 = 0 gives a pup, 0.333 an adult, and 0.667 is below none and becomes the seed.
  for (const BlorinDNA& dna : generator->GenerateDNAs(3)) seeds += dna.GetAge() == BlorinAge::Seed ? 1 : 0;
  EXPECT_EQ(seeds, 1);
}

TEST_F(FactoryTest, ACreatureTheFactoryCannotBuildLeavesItsSlotEmpty) {
  // Only seeds, and the factory has no seed templates.
  generator->seedPercentage = 1.0f;
  generator->pupPercentage = 0.0f;
  generator->adultPercentage = 0.0f;
  // Taken before the failed builds, to show that they leave no half-made object in the scenes.
  const int before = ObjectCount();
  const auto blorins = generator->Generate(3, BlorinsWorldAIType::InGame);
  // The result keeps one slot per requested creature, so callers must expect null entries.
  ASSERT_EQ(blorins.size(), 3u);
  for (engine::SceneObject* blorin : blorins) EXPECT_EQ(blorin, nullptr);
  // One message per creature, counted before GenerateSingle below tries another seed.
  EXPECT_EQ(log.Count("No blorin template for age Seed"), 3);
  EXPECT_EQ(ObjectCount(), before);
  EXPECT_EQ(generator->GenerateSingle(BlorinsWorldAIType::InGame), nullptr);
}

}  // namespace
}  // namespace factorytest
