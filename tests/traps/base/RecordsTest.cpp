/*
 * Pins the numeric and default values of the control records and their enums, so that a change to
 * them shows up at once. The integer widths are checked while compiling, and a wrong one stops the
 * build. A parameterised test then compares the id and the shared head of eight record kinds.
 * Plain tests cover the starting values of the reading fields and the numbers behind the platform
 * and widget names.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "traps/base/MsgEvt.h"
#include "traps/base/MsgTypes.h"
#include "traps/base/Platform.h"
#include "traps/base/WidgetType.h"

namespace {

using Tolvan::Blorins::BlorinsWorld::PlatformType;

// These widths hold for the enums' underlying types and the two head fields; a wider or narrower
// type fails here before a test can run.
static_assert(std::is_same_v<std::underlying_type_t<MsgTypes>, int16_t>);
static_assert(std::is_same_v<std::underlying_type_t<WidgetType>, int16_t>);
static_assert(std::is_same_v<std::underlying_type_t<PlatformType>, int32_t>);
static_assert(std::is_same_v<decltype(MsgEvt::controlIndex), int16_t>);
static_assert(std::is_same_v<decltype(MsgEvt::seqNumber), int16_t>);

// One row of the parameterised test. The head is a plain MsgEvt held by value, so a derived record
// given for it is cut down to its base part, which keeps controlIndex and seqNumber.
struct KindCase {
  const char* name;
  MsgTypes id;
  int value;
  MsgEvt head;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class RecordKinds : public ::testing::TestWithParam<KindCase> {};

// A new record belongs to no control yet, hence index -1, while its sequence number starts at 0.
TEST_P(RecordKinds, IdAndHead) {
  const KindCase& c = GetParam();
  EXPECT_EQ(static_cast<int>(c.id), c.value);
  EXPECT_EQ(c.head.controlIndex, -1);
  EXPECT_EQ(c.head.seqNumber, 0);
}

// The last argument turns the row's name into the test's name, as in
// Cases/RecordKinds.IdAndHead/WheelSpun. Names must therefore be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordKinds,
    ::testing::Values(KindCase{"WheelSpun", MsgEvtWheelSpun::id, 7, MsgEvtWheelSpun{}},
                      KindCase{"SpringManipulated", MsgEvtSpringManipulated::id, 8, MsgEvtSpringManipulated{}},
                      KindCase{"AccelGyroChanged", MsgEvtAccelGyroChanged::id, 9, MsgEvtAccelGyroChanged{}},
                      KindCase{"TapChanged", MsgEvtTapChanged::id, 10, MsgEvtTapChanged{}},
                      KindCase{"AccelGyroTurned", MsgEvtAccelGyroTurned::id, 52, MsgEvtAccelGyroTurned{}},
                      KindCase{"AccelGyroAngularVelocityChanged", MsgEvtAccelGyroAngularVelocityChanged::id, 53,
                               MsgEvtAccelGyroAngularVelocityChanged{}},
                      KindCase{"SwipeMoved", MsgEvtSwipeMoved::id, 56, MsgEvtSwipeMoved{}},
                      KindCase{"GyroToggleChanged", MsgEvtGyroToggleChanged::id, 57, MsgEvtGyroToggleChanged{}}),
    [](const auto& info) { return std::string(info.param.name); });

// Compares ids with enumerators where the rows above compare them with numbers; together they tie
// name and value.
TEST(Records, KindIdsAreNamedMembers) {
  EXPECT_EQ(MsgEvtWheelSpun::id, MsgTypes::WheelSpun);
  EXPECT_EQ(MsgEvtSpringManipulated::id, MsgTypes::SpringManipulated);
  EXPECT_EQ(MsgEvtAccelGyroChanged::id, MsgTypes::AccelGyroChanged);
  EXPECT_EQ(MsgEvtTapChanged::id, MsgTypes::TapChanged);
  EXPECT_EQ(MsgEvtAccelGyroTurned::id, MsgTypes::AccelGyroTurned);
  EXPECT_EQ(MsgEvtAccelGyroAngularVelocityChanged::id, MsgTypes::AccelGyroAngularVelocityChanged);
  // The names differ here: the record is called SwipeMoved, its enumerator SwipeChanged.
  EXPECT_EQ(MsgEvtSwipeMoved::id, MsgTypes::SwipeChanged);
  EXPECT_EQ(MsgEvtGyroToggleChanged::id, MsgTypes::GyroToggleChanged);
  // These four have no row above. Fixing values spread over the enum catches an enumerator
  // inserted or removed between them that shifts the later numbers.
  EXPECT_EQ(static_cast<int>(MsgTypes::ClientConnected), 0);
  EXPECT_EQ(static_cast<int>(MsgTypes::AllAtOnce), 21);
  EXPECT_EQ(static_cast<int>(MsgTypes::FirstBlorinsIntroState), 51);
  EXPECT_EQ(static_cast<int>(MsgTypes::WelcomeMessage), 32000);
}

TEST(Records, ReadingFieldsStartAtTheirDefaults) {
  MsgEvtWheelSpun wheel;
  EXPECT_EQ(wheel.timestamp, 0.0f);
  EXPECT_FALSE(wheel.pressed);
  EXPECT_EQ(wheel.delta, 0.0f);

  MsgEvtSpringManipulated spring;
  EXPECT_FALSE(spring.pressing);
  EXPECT_FALSE(spring.justPressed);
  // The exception among the flags: a fresh spring record already counts as just released.
  EXPECT_TRUE(spring.justReleased);
  EXPECT_EQ(spring.compression, 0.0f);

  MsgEvtAccelGyroChanged tilt;
  EXPECT_EQ(tilt.timestamp, 0.0f);
  EXPECT_EQ(tilt.attitude.x, 0.0f);
  EXPECT_EQ(tilt.attitude.y, 0.0f);
  EXPECT_EQ(tilt.attitude.z, 0.0f);
  // All four components are zero, so the default attitude is not the identity rotation, which
  // would have w = 1.
  EXPECT_EQ(tilt.attitude.w, 0.0f);
  EXPECT_EQ(tilt.acceleration, engine::Vector3(0, 0, 0));
  EXPECT_EQ(tilt.magneticHeading, 0.0f);
  EXPECT_FALSE(tilt.supportsGyro);
  EXPECT_FALSE(tilt.portrait);

  MsgEvtTapChanged tap;
  EXPECT_FALSE(tap.status);
  EXPECT_FALSE(tap.justPressed);

  EXPECT_EQ(MsgEvtAccelGyroTurned{}.direction, 0);
  EXPECT_EQ(MsgEvtAccelGyroAngularVelocityChanged{}.angularVelocityAverage, 0.0f);
  EXPECT_EQ(MsgEvtSwipeMoved{}.direction, 0);
  EXPECT_EQ(MsgEvtGyroToggleChanged{}.direction, 0);
  // The turn direction is 32 bits wide, while the swipe and toggle directions are 16.
  static_assert(std::is_same_v<decltype(MsgEvtAccelGyroTurned::direction), int32_t>);
  static_assert(std::is_same_v<decltype(MsgEvtSwipeMoved::direction), int16_t>);
  static_assert(std::is_same_v<decltype(MsgEvtGyroToggleChanged::direction), int16_t>);
}

// Each listed name must keep its number, from 0 to 14. A new enumerator is not noticed until it
// gets a pair here.
TEST(Enums, PlatformTypeValues) {
  const std::vector<std::pair<PlatformType, int>> expected{
      {PlatformType::None, 0},         {PlatformType::Path, 1},     {PlatformType::Piston, 2},
      {PlatformType::Spring, 3},       {PlatformType::Elevator, 4}, {PlatformType::Bridge, 5},
      {PlatformType::GyroPlatform, 6}, {PlatformType::Block, 7},    {PlatformType::Door, 8},
      {PlatformType::TrapDoor, 9},     {PlatformType::Arrow, 10},   {PlatformType::Teleport, 11},
      {PlatformType::DanceablePlatform, 12}, {PlatformType::ElasticBed, 13}, {PlatformType::Void, 14}};
  for (const auto& [type, value] : expected) EXPECT_EQ(static_cast<int>(type), value);
}

// The same check for the widgets, 0 to 8. The scene data in the trap tests stores such a number: a
// _controlType of 3 is read as Spin.
TEST(Enums, WidgetTypeValues) {
  const std::vector<std::pair<WidgetType, int>> expected{
      {WidgetType::Unassigned, 0}, {WidgetType::Slide, 1},          {WidgetType::Tap, 2},
      {WidgetType::Spin, 3},       {WidgetType::Gyroscope, 4},      {WidgetType::AccelBall, 5},
      {WidgetType::AccelHorizon, 6}, {WidgetType::SwipeDirection, 7}, {WidgetType::GyroToggle, 8}};
  for (const auto& [type, value] : expected) EXPECT_EQ(static_cast<int>(type), value);
}

}  // namespace
