#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/level/DemoLevel.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "traps/controls/LevelControls.h"
#include "traps/gyro/TrapBodyRotator.h"
#include "traps/gyro/TrapPiston.h"

namespace leveltest {
namespace {

// Move_11: a chasm that the piston row spans once a turn of the dial has laid it down flat; it
// starts standing on its far-side edge beside the path. A creature that steps onto the row hops
// back onto the row's axis line.
class PistonLevel : public DemoLevelTest {
 protected:
  void Load() {
    LoadLevel("Move_11");
    piston = FindInActiveScene<TrapPiston>();
    ASSERT_TRUE(piston);
  }
  // One turn of the rotary dial, as its control passes it on.
  static void Turn(int32_t direction) {
    MsgEvtAccelGyroTurned record;
    record.controlIndex = 0;
    record.direction = direction;
    FindInActiveScene<LevelControls>()->OnAccelerometerTurned(record);
  }
  // How far the row stands up from lying flat across the chasm, in degrees.
  float Raised() const { return engine::EulerAngles(piston->body->rotation()).x; }
  // Turns the row down one step and waits until it has settled.
  void StepDown() {
    Turn(-1);
    ASSERT_TRUE(RunSecondsUntil([&] { return !piston->trapBodyRotator->rotating; }, 3.0f));
  }

  TrapPiston* piston = nullptr;
};

TEST_F(PistonLevel, OneTurnOfTheDialLaysTheRowFlatWhereItStops) {
  Load();
  EXPECT_NEAR(Raised(), 90.0f, 0.5f);
  StepDown();
  EXPECT_NEAR(Raised(), 0.0f, 0.5f);
  // The row lies on its limit: a second turn down is refused, a turn up stands it again.
  Turn(-1);
  EXPECT_FALSE(piston->trapBodyRotator->rotating);
  EXPECT_EQ(piston->trapBodyRotator->currentStep, -1);
  Turn(1);
  ASSERT_TRUE(RunSecondsUntil([&] { return !piston->trapBodyRotator->rotating; }, 3.0f));
  EXPECT_NEAR(Raised(), 90.0f, 0.5f);
}

TEST_F(PistonLevel, NobodyAtTheDialLetsEveryCreatureWalkIntoTheChasm) {
  Load();
  EXPECT_TRUE(RunSecondsUntil([&] { return Counts()[int(BlorinInGameState::Dead)] == 3; }, 25.0f));
  EXPECT_EQ(Counts()[int(BlorinInGameState::Rescued)], 0);
}

TEST_F(PistonLevel, TheCreaturesCrossTheFlatRowHoppingOntoItsLine) {
  Load();
  StepDown();
  ASSERT_TRUE(RunSecondsUntil([&] { return !spawned.empty(); }, 5.0f));
  BlorinInGame* first = spawned.front();
  // Stepping into the row's volume it hops, straight up over the line it walks on.
  float top = 0.0f;
  ASSERT_TRUE(RunSecondsUntil(
      [&] {
        top = std::max(top, At(first).y);
        return At(first).x > 8.0f;
      },
      15.0f));
  EXPECT_GT(top, 0.3f);
  EXPECT_NEAR(At(first).z, 0.0f, 0.05f);
  EXPECT_TRUE(RunSecondsUntil([&] { return Counts()[int(BlorinInGameState::Rescued)] == 4; }, 25.0f));
}

}  // namespace
}  // namespace leveltest
