#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/level/DemoLevel.h"
#include "creatures/CharacterStates.h"
#include "creatures/FlyingNoGravity.h"
#include "creatures/RescueJump.h"
#include "engine/physics/Rigidbody.h"
#include "traps/controls/LevelControls.h"
#include "traps/jump/LandingBlock.h"
#include "traps/jump/LandingBlockHorizontal.h"
#include "traps/spring/TrapBumper.h"
#include "traps/spring/SpringWayPoint.h"
#include "traps/spring/TrapLauncherSpring.h"

namespace leveltest {
namespace {

// Move_09: a spring launcher on the near floor before a pit, a high ledge beyond the pit, and a
// last gap from the ledge down to the exit's floor. Over the pit a rescue jump throws back a
// creature that bounces off the ledge's wall; at the ledge's far edge a landing block carries a
// creature that walks off it over the gap.
class SpringLauncherLevel : public DemoLevelTest {
 protected:
  void Load(const std::string& level = "Move_09") { LoadLevel(level); }

  // A whole pull of the launcher's slide to the bottom and the release, as its control passes
  // them on.
  static void PullAndRelease() {
    MsgEvtSpringManipulated record;
    record.controlIndex = 0;
    record.pressing = true;
    record.justReleased = false;
    LevelControls* controls = FindInActiveScene<LevelControls>();
    controls->OnSpringManipulated(record);
    record.compression = 1.0f;
    controls->OnSpringManipulated(record);
    MsgEvtSpringManipulated letGo;
    letGo.controlIndex = 0;
    controls->OnSpringManipulated(letGo);
  }

  // Standing on the launcher's plate, past its near edge.
  static bool OnPlate(BlorinInGame* b) {
    const engine::Vector3 p = At(b);
    return b->IsTouchingGround() && p.x > 5.4f && p.x < 6.4f && std::abs(p.y) < 0.15f;
  }
  // Runs until the creature has been in the air and stands again, at rest up and down; the highest point it reached.
  float RunUntilLanded(BlorinInGame* b, float seconds) {
    float top = At(b).y;
    EXPECT_TRUE(RunSecondsUntil([&] { return !b->IsTouchingGround(); }, seconds)) << "never left the ground";
    EXPECT_TRUE(RunSecondsUntil(
        [&] {
          top = std::max(top, At(b).y);
          return b->IsTouchingGround() && std::abs(b->rigidBody()->velocity().y) < 0.1f;
        },
        seconds))
        << "never came down";
    return top;
  }
  BlorinInGame* FirstOnPlate() {
    EXPECT_TRUE(RunSecondsUntil([&] { return !spawned.empty() && OnPlate(spawned.front()); }, 20.0f));
    return spawned.empty() ? nullptr : spawned.front();
  }

  // Pulls and lets go once for each creature as it first comes where the spring throws it, until
  // all four are home; how many pulls that took.
  size_t PullOnceForEachUntilAllRescued(bool (*ready)(BlorinInGame*), float seconds) {
    std::vector<BlorinInGame*> thrown;
    EXPECT_TRUE(RunSecondsUntil(
        [&] {
          for (BlorinInGame* b : spawned)
            if (ready(b) && std::find(thrown.begin(), thrown.end(), b) == thrown.end()) {
              thrown.push_back(b);
              PullAndRelease();
            }
          return Counts()[int(BlorinInGameState::Rescued)] == 4;
        },
        seconds));
    return thrown.size();
  }
};

TEST_F(SpringLauncherLevel, TheSpringThrowsTheCreatureOnItsPlateOntoTheLedgeAndItHandsTheSpringOn) {
  Load();
  BlorinInGame* first = FirstOnPlate();
  ASSERT_TRUE(first);
  auto* spring = FindInActiveScene<SpringWayPoint>();
  ASSERT_TRUE(spring);
  PullAndRelease();
  RunUntilLanded(first, 4.0f);
  EXPECT_NEAR(At(first).x, 10.5f, 0.6f);
  EXPECT_NEAR(At(first).y, 1.5f, 0.2f) << "on the ledge";
  // Thrown before it reached the spring's way point, it took the way point with it until it
  // walked on along the ledge.
  ASSERT_TRUE(RunSecondsUntil([&] { return spring->character.get() != first; }, 3.0f)) << "the spring is still held";
  ASSERT_GE(spawned.size(), 2u);
  BlorinInGame* second = spawned[1];
  EXPECT_TRUE(RunSecondsUntil([&] { return OnPlate(second); }, 8.0f)) << "the next creature never came to the spring";
}

TEST_F(SpringLauncherLevel, ACreatureThatWalksOverTheLauncherBouncesOffTheLedgeAndIsThrownBack) {
  Load();
  BlorinInGame* first = FirstOnPlate();
  ASSERT_TRUE(first);
  auto* rescue = FindInActiveScene<RescueJump>();
  ASSERT_TRUE(rescue);
  ASSERT_TRUE(RunSecondsUntil([&] { return !first->IsTouchingGround(); }, 3.0f));
  ASSERT_TRUE(RunSecondsUntil([&] { return At(first).y > 2.0f; }, 1.0f)) << "it fell into the pit";
  EXPECT_LT(first->rigidBody()->velocity().x, 0.0f) << "thrown back toward the launcher";
  RunUntilLanded(first, 4.0f);
  EXPECT_NEAR(At(first).x, 4.0f, 0.4f);
  EXPECT_NEAR(At(first).y, 0.0f, 0.1f);
  EXPECT_EQ(Counts()[int(BlorinInGameState::Dead)], 0);
}

class LandingBlockOnLevel : public SpringLauncherLevel, public ::testing::WithParamInterface<bool> {};

TEST_P(LandingBlockOnLevel, ACreatureWalkingOffTheLedgeIsCarriedOverTheGapOnlyByTheLandingBlock) {
  const bool withBlock = GetParam();
  Load();
  auto* block = FindInActiveScene<LandingBlock>();
  ASSERT_TRUE(block);
  block->sceneObject()->SetActive(withBlock);
  BlorinInGame* first = FirstOnPlate();
  ASSERT_TRUE(first);
  PullAndRelease();
  RunUntilLanded(first, 4.0f);
  ASSERT_TRUE(RunSecondsUntil([&] { return At(first).x > 13.0f; }, 6.0f)) << "it never reached the ledge's edge";
  if (withBlock) {
    RunUntilLanded(first, 3.0f);
    EXPECT_NEAR(At(first).x, 16.0f, 0.4f);
    EXPECT_NEAR(At(first).y, 0.0f, 0.1f);
    EXPECT_TRUE(RunSecondsUntil([&] { return Counts()[int(BlorinInGameState::Rescued)] == 1; }, 6.0f));
  } else {
    EXPECT_TRUE(RunSecondsUntil([&] { return Counts()[int(BlorinInGameState::Dead)] == 1; }, 4.0f))
        << "it crossed the gap by itself";
  }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithout, LandingBlockOnLevel, ::testing::Bool());

TEST_F(SpringLauncherLevel, APullForEachCreatureOnThePlateWinsTheLevel) {
  Load();
  EXPECT_EQ(PullOnceForEachUntilAllRescued(OnPlate, 45.0f), 4u);
  EXPECT_TRUE(RunSecondsUntil([] { return CurrentSubstate() == "WinGameSubstate"; }, 3.0f)) << CurrentSubstate();
}

// Move_10: the path ends at a gap before a high floor with the exit; a bumper stands at the gap's
// edge, aimed up over it. Over the far edge a landing block lines the flight up with the high
// floor, and a kerb behind the exit, too low for the obstacle sensor, ends the flight.
class BumperLevel : public SpringLauncherLevel {
 protected:
  void Load() { SpringLauncherLevel::Load("Move_10"); }
  // In the bumper's mouth, a step before the gap.
  static bool InMouth(BlorinInGame* b) {
    const engine::Vector3 p = At(b);
    return b->IsTouchingGround() && p.x > 5.0f && p.x < 5.6f;
  }
  BlorinInGame* FirstInMouth() {
    EXPECT_TRUE(RunSecondsUntil([&] { return !spawned.empty() && InMouth(spawned.front()); }, 20.0f));
    return spawned.empty() ? nullptr : spawned.front();
  }
  static bool Flying(BlorinInGame* b) { return b->states()->IsInState<FlyingNoGravity>(); }
};

TEST_F(BumperLevel, TheBumperThrowsTheCreatureInItsMouthOverTheGapAlongTheHighFloorToTheExit) {
  Load();
  BlorinInGame* first = FirstInMouth();
  ASSERT_TRUE(first);
  PullAndRelease();
  ASSERT_TRUE(Flying(first));
  // Up over the gap at the full pull's speed, along the bumper's aim.
  const engine::Vector3 launch = first->rigidBody()->velocity();
  EXPECT_NEAR(engine::Magnitude(launch), 8.0f, 0.01f);
  EXPECT_GT(launch.y, 3.5f);
  // Over the high floor (its top at 0.8) the flight runs level, low enough for the kerb.
  ASSERT_TRUE(RunSecondsUntil([&] { return At(first).x > 9.0f; }, 2.0f));
  EXPECT_TRUE(Flying(first));
  EXPECT_GT(At(first).y, 0.85f);
  EXPECT_LT(At(first).y, 1.1f);
  EXPECT_LT(std::abs(first->rigidBody()->velocity().y), 0.2f);
  // The kerb ends it beside the exit, and the creature goes home.
  EXPECT_TRUE(RunSecondsUntil([&] { return !Flying(first); }, 2.0f));
  EXPECT_LT(At(first).x, 12.6f);
  EXPECT_TRUE(RunSecondsUntil([&] { return Counts()[int(BlorinInGameState::Rescued)] == 1; }, 4.0f));
}

TEST_F(BumperLevel, WithoutTheLandingBlockTheFlightClimbsOnOutOfTheLevel) {
  Load();
  auto* line = FindInActiveScene<LandingBlockHorizontal>();
  ASSERT_TRUE(line);
  line->sceneObject()->SetActive(false);
  BlorinInGame* first = FirstInMouth();
  ASSERT_TRUE(first);
  PullAndRelease();
  ASSERT_TRUE(RunSecondsUntil([&] { return At(first).x > 12.0f; }, 2.0f));
  EXPECT_GT(At(first).y, 3.0f) << "levelled off without the block";
  EXPECT_TRUE(RunSecondsUntil([&] { return Counts()[int(BlorinInGameState::Dead)] == 1; }, 12.0f));
}

TEST_F(BumperLevel, NobodyAtTheSpringLetsEveryCreatureWalkIntoTheGap) {
  Load();
  EXPECT_TRUE(RunSecondsUntil([&] { return Counts()[int(BlorinInGameState::Dead)] == 3; }, 25.0f));
  EXPECT_EQ(Counts()[int(BlorinInGameState::Rescued)], 0);
}

TEST_F(BumperLevel, APullForEachCreatureInTheMouthWinsTheLevel) {
  Load();
  EXPECT_EQ(PullOnceForEachUntilAllRescued(InMouth, 30.0f), 4u);
}

}  // namespace
}  // namespace leveltest
