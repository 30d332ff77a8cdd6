#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/CharacterCountingCollision.h"
#include "creatures/PathFinder.h"
#include "engine/core/Time.h"
#include "tests/support/ContentLevel.h"
#include "traps/controls/LevelControls.h"
#include "traps/devaids/ToggleSides.h"
#include "traps/jump/JumpBlock.h"
#include "traps/toggle/TrapBridge.h"
#include "traps/toggle/TrapSlidingBlock.h"
#include "traps/blocks/MovableBlockForce.h"
#include "traps/blocks/MovableBlockVelocityVertical.h"
#include "ui/controls/SP_UI_InGame_ControlGyroToggle.h"

namespace {

using namespace Tolvan::Blorins::BlorinsWorld;
using GyroToggleWidget = Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI::SP_UI_InGame_ControlGyroToggle;

// The toggle-trap levels as the game loads them, their traps worked through the level's controls
// as the widgets work them.
class ToggleLevelsTest : public leveltest::ContentLevelTest {
 protected:
  void Load(const std::string& level) {
    Boot();
    testsupport::SeeTrapTutorials();
    ASSERT_TRUE(engine::SceneManager::LoadScene(level));
    ASSERT_TRUE(RunSecondsUntil([] { return CurrentSubstate() == "PlayingSubstate"; }, 15.0f));
  }
  static LevelControls* Controls() { return FindInActiveScene<LevelControls>(); }
  static void Tap() {
    MsgEvtTapChanged tap;
    tap.controlIndex = 0;
    tap.status = true;
    tap.justPressed = true;
    Controls()->OnTapChanged(tap);
  }
  static void Tilt(int16_t side) {
    MsgEvtGyroToggleChanged toggle;
    toggle.controlIndex = 0;
    toggle.direction = side;
    Controls()->OnGyroToggleChanged(toggle);
  }
  bool Settle(MovableBlockBase* block) {
    return RunSecondsUntil([block] { return !block->IsBlockMoving(); }, 3.0f);
  }
  static engine::Vector3 At(engine::Transform* target) { return target->position(); }
};

TEST_F(ToggleLevelsTest, Traps12TheBridgeDeckComesDownOnATapAndSlowsTheCreaturesCrossingIt) {
  Load("Traps_12");
  auto* bridge = FindInActiveScene<TrapBridge>();
  auto* deck = FindInActiveScene<MovableBlockVelocityVertical>();
  ASSERT_NE(bridge, nullptr);
  ASSERT_NE(deck, nullptr);
  ASSERT_EQ(bridge->GetMovableBlocks().size(), 1u);
  EXPECT_EQ(bridge->GetMovableBlocks().front().get(), deck);
  EXPECT_EQ(bridge->_type, PlatformType::Bridge);
  // It hangs open above the chasm, high over the creatures' heads.
  EXPECT_FALSE(bridge->IsClosed());
  EXPECT_FALSE(deck->IsBlockClosed());
  EXPECT_EQ(deck->transform()->position(), At(deck->GetOpenTarget()));
  EXPECT_GT(deck->transform()->position().y, 2.5f);

  Tap();
  EXPECT_TRUE(bridge->IsClosed());
  EXPECT_TRUE(deck->IsBlockMoving());
  const float tapped = engine::Time::time();
  ASSERT_TRUE(Settle(deck));
  EXPECT_TRUE(deck->IsBlockClosed());
  EXPECT_EQ(deck->transform()->position(), At(deck->GetClosedTarget()));
  // The deck is down before the bridge's cool-down is over, and a tap until then is not taken.
  ASSERT_LT(engine::Time::time() - tapped, bridge->sleepTime);
  Tap();
  EXPECT_TRUE(bridge->IsClosed());
  EXPECT_FALSE(deck->IsBlockMoving());

  // The first creature to step on the deck walks it at the lift's pace, and at its own beyond.
  auto* counter = deck->sceneObject()->GetComponent<CharacterCountingCollision>();
  ASSERT_NE(counter, nullptr);
  ASSERT_TRUE(RunSecondsUntil([counter] { return counter->GetCharactersCount() > 0; }, 20.0f));
  engine::Ref<Character> crossing = counter->GetCharactersList().front();
  ASSERT_TRUE(crossing && crossing->pathFinder());
  EXPECT_FLOAT_EQ(crossing->pathFinder()->_speedMultiplier, deck->speedMultiplier);
  EXPECT_LT(deck->speedMultiplier, 1.0f);
  ASSERT_TRUE(RunSecondsUntil([&] { return !crossing || counter->GetCharactersCount() == 0 ||
                                            counter->GetCharactersList().front() != crossing; },
                              10.0f));
  ASSERT_TRUE(crossing && crossing->pathFinder());
  EXPECT_FLOAT_EQ(crossing->pathFinder()->_speedMultiplier, 1.0f);
  EXPECT_EQ(Counts()[int(BlorinInGameState::Dead)], 0);

  // Long after, a tap takes the deck back up.
  Tap();
  EXPECT_FALSE(bridge->IsClosed());
  ASSERT_TRUE(Settle(deck));
  EXPECT_EQ(deck->transform()->position(), At(deck->GetOpenTarget()));
}

TEST_F(ToggleLevelsTest, Traps13TheTiltToggleSlidesTheStepUnderTheLedgeAndItsJumpZoneLiftsTheCreatures) {
  Load("Traps_13");
  auto* step = FindInActiveScene<TrapSlidingBlock>();
  auto* block = FindInActiveScene<MovableBlockForce>();
  auto* zone = FindInActiveScene<JumpBlock>();
  ASSERT_NE(step, nullptr);
  ASSERT_NE(block, nullptr);
  ASSERT_NE(zone, nullptr);
  ASSERT_TRUE(step->platformJumpBlocks);
  EXPECT_EQ(step->GetMovableBlocks().front().get(), block);
  // The marker of the toggle's sides is gone once the level is up.
  EXPECT_EQ(step->GetComponent<ToggleSides>(), nullptr);
  // The control has its tilt-toggle widget on the screen.
  EXPECT_NE(FindInActiveScene<GyroToggleWidget>(), nullptr);
  std::vector<engine::Ref<engine::Transform>> jumped;
  zone->onBlorinJumpEvent.Add(this, [&jumped](JumpBlock*, engine::Transform* who) { jumped.emplace_back(who); });

  // It rests beside the path, its jump zone with it.
  EXPECT_FALSE(step->IsClosed());
  EXPECT_FALSE(block->IsBlockClosed());
  EXPECT_EQ(block->transform()->position(), At(block->GetOpenTarget()));
  EXPECT_TRUE(zone->isActiveAndEnabled());

  Tilt(+1);
  EXPECT_TRUE(step->IsClosed());
  EXPECT_TRUE(block->IsBlockMoving());
  // Pushed by its force, the block gathers speed along its path, its jump zone off on the way.
  const float start = block->rigidBody()->velocity().z;
  engine_.RunFrames(3);
  EXPECT_LT(block->rigidBody()->velocity().z, start);
  EXPECT_FALSE(zone->isActiveAndEnabled());
  // A toggle while it slides is not taken.
  Tilt(-1);
  EXPECT_TRUE(step->IsClosed());
  ASSERT_TRUE(Settle(block));
  EXPECT_TRUE(block->IsBlockClosed());
  EXPECT_EQ(block->transform()->position(), At(block->GetClosedTarget()));
  engine_.Step();
  EXPECT_TRUE(zone->isActiveAndEnabled());

  // Resting under the ledge, its zone lifts the first creature onto it, on the way to the exit.
  ASSERT_TRUE(RunSecondsUntil([&jumped] { return !jumped.empty(); }, 20.0f));
  ASSERT_TRUE(RunSecondsUntil([] { return Counts()[int(BlorinInGameState::Rescued)] > 0; }, 10.0f));
  zone->onBlorinJumpEvent.RemoveKey(this);

  // Either side flips a resting block: it slides back off the path.
  Tilt(+1);
  EXPECT_FALSE(step->IsClosed());
  ASSERT_TRUE(Settle(block));
  EXPECT_EQ(block->transform()->position(), At(block->GetOpenTarget()));
}

}  // namespace
