/*
 * Checks the arrangers, structs with one field per enumeration member that are read with
 * operator[] and written with Set, and then the numbers and names of the enumerations that select
 * the fields. Values cast from plain integers stand in for members that do not exist.
 */
#include "genome/Arrangers.h"

#include <gtest/gtest.h>

#include "genome/BlorinEnums.h"

namespace Tolvan::Blorins {
namespace {

// The fields are read directly as well, so a Set and an operator[] that agreed on the wrong field
// would still fail.
TEST(Arrangers, AgeArrangerGetsAndSetsByAge) {
  BlorinAgeIntArranger arranger;
  arranger.Set(BlorinAge::Seed, 1);
  arranger.Set(BlorinAge::Pup, 2);
  arranger.Set(BlorinAge::Adult, 3);
  EXPECT_EQ(arranger._seed, 1);
  EXPECT_EQ(arranger._pup, 2);
  EXPECT_EQ(arranger._adult, 3);
  EXPECT_EQ(arranger[BlorinAge::Pup], 2);
}

TEST(Arrangers, OutsideTheEnumerationReadsTheDefaultAndWritesNothing) {
  BlorinAgeFloatArranger ages{1.5f, 2.5f, 3.5f};
  // The members are 0 to 2, so 3 and -1 lie just past either end.
  ages.Set(static_cast<BlorinAge>(3), 9.0f);
  EXPECT_EQ(ages[static_cast<BlorinAge>(3)], 0.0f);
  EXPECT_EQ(ages[static_cast<BlorinAge>(-1)], 0.0f);
  EXPECT_EQ(ages._adult, 3.5f);

  // With each field true, a false answer can come only from the default and not from a
  // neighbouring field.
  const BlorinShapeBooleanArranger shapes{true, true, true};
  EXPECT_FALSE(shapes[static_cast<BlorinShape>(3)]);
  const BlorinFamilyBooleanArranger families{true, true, true};
  EXPECT_FALSE(families[static_cast<BlorinFamily>(-2)]);
  const BlorinSubFamilyFoodTypeArranger foods{};
  EXPECT_TRUE(foods[static_cast<BlorinFamilySubType>(6)].empty());
}

TEST(Arrangers, EachMemberHasItsField) {
  const BlorinShapeArranger<int> shapes{10, 11, 12};
  EXPECT_EQ(shapes[BlorinShape::Square], 10);
  EXPECT_EQ(shapes[BlorinShape::Triangle], 11);
  EXPECT_EQ(shapes[BlorinShape::Sphere], 12);

  const BlorinFamilyArranger<int> families{20, 21, 22};
  EXPECT_EQ(families[BlorinFamily::Light], 20);
  EXPECT_EQ(families[BlorinFamily::Temperature], 21);
  EXPECT_EQ(families[BlorinFamily::Movement], 22);

  const BlorinSubFamilyFloatArranger subs{0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f};
  // The initializer gives each field its own position, so this ties the declaration order of the
  // fields to the enumeration's numbers.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(subs[static_cast<BlorinFamilySubType>(i)], static_cast<float>(i));
}

TEST(Arrangers, FoodArrangerHoldsSevenFoods) {
  EXPECT_EQ(FoodTypeBoolArranger::GetLength(), 7);
  FoodTypeBoolArranger likes;
  likes.Set(FoodType::Sushi, true);
  likes.Set(FoodType::Watermelon, true);
  // One past Watermelon, which is 6; the loop below shows that this write reached none of the
  // seven fields.
  likes.Set(static_cast<FoodType>(7), true);
  for (int i = 0; i < 7; ++i) {
    const auto food = static_cast<FoodType>(i);
    EXPECT_EQ(likes[food], food == FoodType::Sushi || food == FoodType::Watermelon) << ToString(food);
  }
  BlorinSubFamilyFoodTypeBoolArrangerArranger bySub;
  bySub._cold = likes;
  EXPECT_TRUE(bySub[BlorinFamilySubType::Cold][FoodType::Sushi]);
  // Only _cold was assigned, so the nested arranger for Heat still holds its default.
  EXPECT_FALSE(bySub[BlorinFamilySubType::Heat][FoodType::Sushi]);
}

TEST(BlorinEnums, MembersHaveTheirNumbers) {
  EXPECT_EQ(static_cast<int>(BlorinSfxType::SuperJump), 8);
  EXPECT_EQ(static_cast<int>(BlorinGlobalZone::OC), 6);
  EXPECT_EQ(static_cast<int>(FoodType::Watermelon), 6);
  EXPECT_EQ(static_cast<int>(MutationSensor::DayTranche), 2);
  EXPECT_EQ(static_cast<int>(BlorinsWorld::BlorinsWorldAIType::AR), 2);
}

TEST(BlorinEnums, NamesAndNumbersOutsideTheEnumeration) {
  EXPECT_EQ(ToString(BlorinAge::Adult), "Adult");
  EXPECT_EQ(ToString(BlorinShape::Sphere), "Sphere");
  EXPECT_EQ(ToString(BlorinFamily::Movement), "Movement");
  EXPECT_EQ(ToString(BlorinFamilySubType::Still), "Still");
  EXPECT_EQ(ToString(BlorinSfxType::DeadFall), "DeadFall");
  EXPECT_EQ(ToString(BlorinGlobalZone::LA), "LA");
  // A value without a name is printed as its decimal number.
  EXPECT_EQ(ToString(static_cast<BlorinFamily>(-4)), "-4");
}

}  // namespace
}  // namespace Tolvan::Blorins
