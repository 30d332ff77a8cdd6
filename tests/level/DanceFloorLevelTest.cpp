#include <gtest/gtest.h>

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/Dancing.h"
#include "creatures/Falling.h"
#include "creatures/Walking.h"
#include "engine/physics/Rigidbody.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"
#include "tests/support/ContentLevel.h"
#include "traps/base/TrapPlatform.h"
#include "traps/behaviours/DanceableTrapBehaviour.h"
#include "traps/controls/LevelControls.h"
#include "traps/conveyor/TrapConveyorBelt.h"

namespace {

using namespace Tolvan::Blorins::BlorinsWorld;
using Tolvan::Blorins::HashBlorins;

// Light_04 as the game loads it: the creatures drop off a high ledge onto a dance floor laid
// over a belt, dance there carried by the belt, and drop off its far end to the exit floor once
// a tap has turned the belt toward it.
class DanceFloorLevelTest : public leveltest::ContentLevelTest {
 protected:
  void SetUp() override {
    Boot();
    testsupport::SeeTrapTutorials();
    ASSERT_TRUE(engine::SceneManager::LoadScene("Light_04"));
    ASSERT_TRUE(RunSecondsUntil([] { return CurrentSubstate() == "PlayingSubstate"; }, 15.0f));
    floor_ = FindInActiveScene<TrapPlatform>();
    belt_ = FindInActiveScene<TrapConveyorBelt>();
    ASSERT_NE(floor_, nullptr);
    ASSERT_NE(belt_, nullptr);
  }
  static void Tap() {
    MsgEvtTapChanged tap;
    tap.controlIndex = 0;
    tap.status = true;
    tap.justPressed = true;
    FindInActiveScene<LevelControls>()->OnTapChanged(tap);
  }
  // The first creature out of the tube, once it is out.
  Character* FirstCreature() {
    Character* first = nullptr;
    RunSecondsUntil(
        [&first] {
          engine::SceneObject* spawned = Roster()->GetBlorinInState(BlorinInGameState::Spawned);
          first = spawned ? spawned->GetComponent<Character>() : nullptr;
          return first != nullptr;
        },
        5.0f);
    return first;
  }
  static DanceableTrapBehaviour* Dance(Character* c) { return c->sceneObject()->GetComponent<DanceableTrapBehaviour>(); }
  bool RunUntilOnTheFloor(Character* c) {
    return RunSecondsUntil([c] { return c->_currentPlatformType == PlatformType::DanceablePlatform; }, 10.0f);
  }

  TrapPlatform* floor_ = nullptr;
  TrapConveyorBelt* belt_ = nullptr;
};

TEST_F(DanceFloorLevelTest, TheDanceFloorIsASurfaceOfTheBeltsControlThatCarriesLikeTheBelt) {
  EXPECT_EQ(floor_->_type, PlatformType::DanceablePlatform);
  EXPECT_EQ(floor_->_controlId, belt_->_controlId);
  EXPECT_EQ(floor_->_controlType, belt_->_controlType);
  ASSERT_EQ(floor_->_combinedTraps.size(), 1u);
  EXPECT_EQ(floor_->_combinedTraps.front().get(), belt_);
  EXPECT_EQ(floor_->velocity(nullptr), belt_->velocity(nullptr));
  // Untouched, the belt runs back toward the start.
  EXPECT_LT(belt_->velocity(nullptr).x, 0.0f);
}

TEST_F(DanceFloorLevelTest, UntouchedTheBeltCarriesTheDancersBackOffItsStartEndIntoThePit) {
  engine::Ref<Character> first = FirstCreature();
  ASSERT_TRUE(first);
  ASSERT_TRUE(RunUntilOnTheFloor(first.get()));
  // Coming down on the floor attaches the behaviour, which makes the creature dance.
  DanceableTrapBehaviour* dance = Dance(first.get());
  ASSERT_NE(dance, nullptr);
  EXPECT_EQ(dance->trapController(), floor_);
  EXPECT_EQ(first->_currPlatform.get(), floor_);
  EXPECT_TRUE(first->states()->IsInState<Dancing>());
  EXPECT_TRUE(first->animatorWrapper()->GetBool(HashBlorins::_hashDance));
  // It dances where it is, and the belt carries it back toward the start.
  const float x = first->transform()->position().x;
  engine_.RunFrames(3);
  ASSERT_EQ(first->_currentPlatformType, PlatformType::DanceablePlatform);
  EXPECT_TRUE(first->states()->IsInState<Dancing>());
  EXPECT_EQ(Dance(first.get()), dance);
  EXPECT_NEAR(first->rigidBody()->velocity().x, belt_->velocity(first.get()).x, 1e-3f);
  EXPECT_LT(first->transform()->position().x, x);
  // Off the floor's start end the behaviour goes, the creature falls and the pit kills it.
  ASSERT_TRUE(RunSecondsUntil([&first] { return first->_currentPlatformType != PlatformType::DanceablePlatform; },
                              5.0f));
  engine_.Step();
  EXPECT_EQ(Dance(first.get()), nullptr);
  ASSERT_TRUE(RunSecondsUntil([&first] { return first->states()->IsInState<Falling>(); }, 1.0f));
  ASSERT_TRUE(RunSecondsUntil([] { return Counts()[int(BlorinInGameState::Dead)] > 0; }, 5.0f));
  EXPECT_EQ(Counts()[int(BlorinInGameState::Rescued)], 0);
}

TEST_F(DanceFloorLevelTest, TurnedByATapTheBeltCarriesTheDancersOffItsFarEndAndTheyWalkHome) {
  Tap();
  engine::Ref<Character> first = FirstCreature();
  ASSERT_TRUE(first);
  ASSERT_TRUE(RunUntilOnTheFloor(first.get()));
  ASSERT_NE(Dance(first.get()), nullptr);
  EXPECT_TRUE(first->states()->IsInState<Dancing>());
  ASSERT_TRUE(RunSecondsUntil([this] { return belt_->velocity(nullptr).x > 0.0f; }, 5.0f));
  // The dancer goes with the belt, toward the exit.
  const float x = first->transform()->position().x;
  engine_.RunFrames(3);
  ASSERT_EQ(first->_currentPlatformType, PlatformType::DanceablePlatform);
  EXPECT_TRUE(first->states()->IsInState<Dancing>());
  EXPECT_NEAR(first->rigidBody()->velocity().x, belt_->velocity(first.get()).x, 1e-3f);
  EXPECT_GT(first->transform()->position().x, x);
  EXPECT_TRUE(first->animatorWrapper()->GetBool(HashBlorins::_hashDance));
  // Carried off the far end it falls, and the behaviour is gone with the floor under it.
  ASSERT_TRUE(RunSecondsUntil([&first] { return first->_currentPlatformType != PlatformType::DanceablePlatform; },
                              10.0f));
  engine_.Step();
  EXPECT_EQ(Dance(first.get()), nullptr);
  EXPECT_FALSE(first->states()->IsInState<Dancing>());
  // It lands on the exit floor and walks on to the exit.
  ASSERT_TRUE(RunSecondsUntil([&first] { return first->states()->IsInState<Walking>(); }, 5.0f));
  EXPECT_EQ(first->_currentPlatformType, PlatformType::Path);
  EXPECT_FALSE(first->animatorWrapper()->GetBool(HashBlorins::_hashDance));
  ASSERT_TRUE(RunSecondsUntil([] { return Counts()[int(BlorinInGameState::Rescued)] > 0; }, 10.0f));
  EXPECT_EQ(Counts()[int(BlorinInGameState::Dead)], 0);
}

// A jump (a sphere-shaped creature's tap) lifts a dancer off the floor, which takes the behaviour
// with it; coming down on the floor again it gets a new one and dances on.
TEST_F(DanceFloorLevelTest, ADancerThatJumpsDancesAgainWhenItComesDownOnTheFloor) {
  Tap();
  engine::Ref<Character> first = FirstCreature();
  ASSERT_TRUE(first);
  ASSERT_TRUE(RunUntilOnTheFloor(first.get()));
  ASSERT_TRUE(RunSecondsUntil([this] { return belt_->velocity(nullptr).x > 0.0f; }, 5.0f));
  ASSERT_TRUE(first->states()->IsInState<Dancing>());
  engine::Ref<DanceableTrapBehaviour> before = Dance(first.get());
  ASSERT_TRUE(before);
  first->currentState()->jump({0.0f, 4.0f, 0.0f}, false);
  ASSERT_TRUE(RunSecondsUntil([&first] { return first->_currentPlatformType == PlatformType::None; }, 1.0f));
  engine_.Step();
  EXPECT_EQ(Dance(first.get()), nullptr);
  EXPECT_FALSE(before);
  EXPECT_FALSE(first->states()->IsInState<Dancing>());
  ASSERT_TRUE(RunUntilOnTheFloor(first.get()));
  engine_.Step();
  DanceableTrapBehaviour* after = Dance(first.get());
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->trapController(), floor_);
  EXPECT_TRUE(first->states()->IsInState<Dancing>());
}

}  // namespace
