#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/level/DemoLevel.h"
#include "creatures/CharacterStates.h"
#include "creatures/Jumping.h"
#include "creatures/WayPoint.h"
#include "engine/math/VectorMath.h"
#include "traps/controls/LevelControls.h"
#include "traps/gyro/JumpBlockGyroPlattform.h"
#include "traps/gyro/TrapBodyRotator.h"
#include "traps/gyro/TrapGyroHorizontal.h"

namespace leveltest {
namespace {

// Move_12: the path runs over a square gyro platform and on across a gap to the exit's floor. The
// platform starts with its front toward the side, over the void; a turn of the dial brings its
// front round to the gap, and the jump zone at its front edge throws each creature that walks off
// it onto the far floor.
class GyroPlatformLevel : public DemoLevelTest {
 protected:
  void Load() {
    LoadLevel("Move_12");
    gyro = FindInActiveScene<TrapGyroHorizontal>();
    ASSERT_TRUE(gyro);
  }
  // One turn of the rotary dial the way the script drags it, and the platform settled.
  void TurnToTheGap() {
    MsgEvtAccelGyroTurned record;
    record.controlIndex = 0;
    record.direction = -1;
    FindInActiveScene<LevelControls>()->OnAccelerometerTurned(record);
    ASSERT_TRUE(RunSecondsUntil([&] { return !gyro->trapBodyRotator->rotating; }, 3.0f));
  }
  engine::Vector3 Front() const { return gyro->body()->rotation() * engine::Vec3::forward; }

  TrapGyroHorizontal* gyro = nullptr;
};

TEST_F(GyroPlatformLevel, ATurnBringsThePlatformsFrontAndItsExitsRoundToTheGap) {
  Load();
  EXPECT_NEAR(Front().z, 1.0f, 1e-3f);
  TurnToTheGap();
  EXPECT_NEAR(Front().x, 1.0f, 1e-3f);
  // The exits swung with it: the front one over the gap side, the back one toward the start.
  EXPECT_NEAR(gyro->_frontWayPoint->transform()->position().x, 7.7f, 0.05f);
  EXPECT_NEAR(gyro->_backWayPoint->transform()->position().x, 5.3f, 0.05f);
}

class GyroJumpZoneOnLevel : public GyroPlatformLevel, public ::testing::WithParamInterface<bool> {};

TEST_P(GyroJumpZoneOnLevel, TheFrontEdgeThrowsTheCreatureOverTheGapOnlyWithItsJumpZone) {
  const bool withZone = GetParam();
  Load();
  auto* zone = FindInActiveScene<JumpBlockGyroPlattform>();
  ASSERT_TRUE(zone);
  zone->sceneObject()->SetActive(withZone);
  TurnToTheGap();
  ASSERT_TRUE(RunSecondsUntil([&] { return !spawned.empty() && At(spawned.front()).x > 7.0f; }, 20.0f));
  BlorinInGame* first = spawned.front();
  if (withZone) {
    ASSERT_TRUE(RunSecondsUntil([&] { return first->states()->IsInState<Jumping>(); }, 2.0f));
    ASSERT_TRUE(RunSecondsUntil([&] { return At(first).x > 10.0f && first->IsTouchingGround(); }, 3.0f));
    EXPECT_NEAR(At(first).x, 10.8f, 0.4f);
    EXPECT_TRUE(RunSecondsUntil([&] { return Counts()[int(BlorinInGameState::Rescued)] == 1; }, 6.0f));
  } else {
    EXPECT_TRUE(RunSecondsUntil([&] { return Counts()[int(BlorinInGameState::Dead)] == 1; }, 6.0f))
        << "it crossed the gap by itself";
  }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithout, GyroJumpZoneOnLevel, ::testing::Bool());

TEST_F(GyroPlatformLevel, UnturnedThePlatformLeadsEveryCreatureOffItsSideIntoTheVoid) {
  Load();
  EXPECT_TRUE(RunSecondsUntil([&] { return Counts()[int(BlorinInGameState::Dead)] == 3; }, 25.0f));
  EXPECT_EQ(Counts()[int(BlorinInGameState::Rescued)], 0);
}

}  // namespace
}  // namespace leveltest
