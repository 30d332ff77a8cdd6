/*
 * Checks how five mover traps start and stop their input effects when the player taps, swipes or
 * spins. Each test builds one kind of trap through the rig's MakeTrap, whose callback wires the
 * trap's parts and returns its launchers. The test then calls the trap's input handlers directly
 * with hand-made records. Results are read from the trap's per-effect launched lists and from the
 * rig's counts of running effects and sounds. OnLevelFinished is expected to empty those lists
 * again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/traps/TrapFxRig.h"
#include "creatures/CharacterCountingTrigger.h"
#include "creatures/WayPoint.h"
#include "engine/physics/BoxCollider.h"
#include "traps/conveyor/ConveyorBeltPiece.h"
#include "traps/conveyor/TrapConveyorBelt.h"
#include "traps/fan/TrapFan.h"
#include "traps/swipe/TrapArrow.h"
#include "traps/swipe/TrapLightBridge.h"
#include "traps/swipe/TrapTractorBeam.h"

namespace trapfx {
namespace {

using engine::Vector3;

// The input effects of the traps that carry, lift, turn and beam the creatures, launched on the
// player's input and ended when the level finishes.
class MoverFxTest : public TrapFxRig {
 protected:
  static MsgEvtTapChanged Press() {
    MsgEvtTapChanged tap;
    tap.justPressed = true;
    return tap;
  }
  static MsgEvtSwipeMoved Swipe(int16_t direction) {
    MsgEvtSwipeMoved swipe;
    swipe.direction = direction;
    return swipe;
  }
  // The delta is the same for both calls, so a press and a release differ in the pressed flag
  // alone.
  static MsgEvtWheelSpun Spin(bool pressed) {
    MsgEvtWheelSpun spin;
    spin.pressed = pressed;
    spin.delta = -1.0f;
    return spin;
  }

  // A fan whose column box is `height` tall, with effect 0 (the click).
  TrapFan* MakeFan(float height) {
    return MakeTrap<TrapFan>("Fan", 0, WidgetType::Tap, [this, height](TrapFan* fan) {
      auto* column = engine::SceneObject::Create("Column", fan->transform());
      auto* box = column->AddComponent<engine::BoxCollider>();
      box->SetIsTrigger(true);
      box->SetSize({2, height, 2});
      fan->triggerBox = column->AddComponent<CharacterCountingTrigger>();
      return std::vector<Trap::TrapInputFx>{Fx(fan, 0, 1, click)};
    });
  }
};

// The height decides whether a tap shows anything: at 4 two taps give two launches, at 2 the same
// taps give none. Both presses come without a frame between them, so the fan does not merge quick
// taps.
TEST_F(MoverFxTest, EachFanTapLaunchesItsEffectOnceWhileTheColumnIsTallEnough) {
  struct Case {
    float height;
    size_t launched;
  };
  for (const Case& c : {Case{4.0f, 2}, Case{2.0f, 0}}) {
    TrapFan* fan = MakeFan(c.height);
    engine.Step();
    // The count before the taps is subtracted below, so click sources left by the previous case do
    // not add to this one.
    const int clicks = Sources(click);
    fan->OnTapChanged(Press());
    fan->OnTapChanged(Press());
    EXPECT_EQ(fan->launchedInputFx()[0].size(), c.launched) << c.height;
    EXPECT_EQ(Sources(click) - clicks, static_cast<int>(c.launched)) << c.height;
    fan->OnLevelFinished();
    EXPECT_FALSE(fan->IsInputFxLaunched(0));
    // The first fan has to go before the next pass builds another one in the same running engine.
    engine::Object::DestroyImmediate(fan->sceneObject());
  }
}

TEST_F(MoverFxTest, TheBeltShowsTheEffectOfItsHeadingAtBothEndsUntilTheLevelEnds) {
  auto* belt = MakeTrap<TrapConveyorBelt>("Belt", 0, WidgetType::Tap, [this](TrapConveyorBelt* trap) {
    // The pieces stand at x = 0, 2, 4 and 6, so a position checked below tells which piece carries
    // the effect: x / 2 is its index.
    for (int i = 0; i < 4; ++i) {
      auto* piece = engine::SceneObject::Create("Piece" + std::to_string(i), trap->transform());
      piece->transform()->SetPosition({2.0f * float(i), 0, 0});
      piece->AddComponent<ConveyorBeltPiece>();
    }
    return std::vector<Trap::TrapInputFx>{Fx(trap, 0, 0, click), Fx(trap, 1, 0, hum)};
  });
  // From the starting side (-1) a tap heads for +1: effect 1, at pieces 1 and 3.
  belt->OnTapChanged(Press());
  ASSERT_EQ(belt->launchedInputFx()[1].size(), 2u);
  EXPECT_FALSE(belt->IsInputFxLaunched(0));
  EXPECT_EQ(Running("FxB"), 2);
  EXPECT_EQ(belt->launchedInputFx()[1][0]->transform()->position(), Vector3(2, 0, 0));
  EXPECT_EQ(belt->launchedInputFx()[1][1]->transform()->position(), Vector3(6, 0, 0));
  EXPECT_TRUE(Playing(hum));
  MsgEvtGyroToggleChanged toggle;
  toggle.direction = -1;
  belt->OnGyroToggleChanged(toggle);
  ASSERT_EQ(belt->launchedInputFx()[0].size(), 2u);
  // Heading -1 shows effect 0, and its second instance sits at x = 4, which is piece 2 and not the
  // last piece.
  EXPECT_EQ(belt->launchedInputFx()[0][1]->transform()->position(), Vector3(4, 0, 0));
  EXPECT_TRUE(Playing(click));
  belt->OnLevelFinished();
  EXPECT_FALSE(belt->IsInputFxLaunched(0));
  EXPECT_FALSE(belt->IsInputFxLaunched(1));
  EXPECT_FALSE(Playing(click));
  EXPECT_FALSE(Playing(hum));
}

// Turning and showing are limited separately: both swipes change the direction, but the second
// comes too soon after the first to launch again.
TEST_F(MoverFxTest, TwoQuickSwipesTurnTheArrowTwiceButShowItsEffectOnce) {
  auto* arrow = MakeTrap<TrapArrow>("Arrow", 0, WidgetType::SwipeDirection, [this](TrapArrow* trap) {
    for (int i = 0; i < 4; ++i)
      trap->waypoints.emplace_back(
          engine::SceneObject::Create("Exit" + std::to_string(i), trap->transform())->AddComponent<WayPoint>());
    return std::vector<Trap::TrapInputFx>{Fx(trap, 0, 1, click)};
  });
  engine.RunFrames(6);
  arrow->OnSwipeMoved(Swipe(1));
  arrow->OnSwipeMoved(Swipe(2));
  EXPECT_EQ(arrow->GetActiveDirection(), 2);
  EXPECT_EQ(arrow->launchedInputFx()[0].size(), 1u);
  // Over a tenth of a second later, the next turn shows it again.
  engine.RunFrames(4);
  // A tap steps on from the current direction, here from 2 to 3, and shares its launch list with
  // the swipes.
  arrow->OnTapChanged(Press());
  EXPECT_EQ(arrow->GetActiveDirection(), 3);
  EXPECT_EQ(arrow->launchedInputFx()[0].size(), 2u);
  arrow->OnLevelFinished();
  EXPECT_FALSE(arrow->IsInputFxLaunched(0));
}

// Unlike the arrow, the bridge has no pause between launches and does not need a new direction:
// two equal swipes in a row give two effects and two click sources.
TEST_F(MoverFxTest, EverySwipeShowsTheLightBridgesEffect) {
  auto* bridge = MakeTrap<TrapLightBridge>("Bridge", 0, WidgetType::SwipeDirection, [this](TrapLightBridge* trap) {
    return std::vector<Trap::TrapInputFx>{Fx(trap, 0, 1, click)};
  });
  bridge->OnSwipeMoved(Swipe(1));
  bridge->OnSwipeMoved(Swipe(1));
  EXPECT_EQ(bridge->launchedInputFx()[0].size(), 2u);
  EXPECT_EQ(Sources(click), 2);
}

// Effect 2 belongs to the change from off to on. The second pressed record finds the beam already
// on and adds nothing; after a release, the next press brings the list to two.
TEST_F(MoverFxTest, TheBeamShowsItsEffectEachTimeItIsSwitchedOn) {
  auto* beam = MakeTrap<TrapTractorBeam>("Beam", 0, WidgetType::Spin, [this](TrapTractorBeam* trap) {
    return std::vector<Trap::TrapInputFx>{Fx(trap, 0, 1, click), Fx(trap, 1, 1, hum), Fx(trap, 2, 1)};
  });
  beam->OnWheelSpun(Spin(true));
  beam->OnWheelSpun(Spin(true));
  EXPECT_EQ(beam->launchedInputFx()[2].size(), 1u);
  EXPECT_EQ(Running("FxC"), 1);
  beam->OnWheelSpun(Spin(false));
  beam->OnWheelSpun(Spin(true));
  EXPECT_EQ(beam->launchedInputFx()[2].size(), 2u);
  EXPECT_FALSE(beam->IsInputFxLaunched(0));
}

// With a single launcher, index 2 is out of range. Three on and off cycles request it three times,
// yet the message is logged once, and effect 0 is not used in its place.
TEST_F(MoverFxTest, AnEffectTheTrapDoesNotHaveIsReportedOnceAndLaunchesNothing) {
  engine::LogCapture log;
  auto* beam = MakeTrap<TrapTractorBeam>("Beam", 0, WidgetType::Spin, [this](TrapTractorBeam* trap) {
    return std::vector<Trap::TrapInputFx>{Fx(trap, 0, 1, click)};
  });
  for (int i = 0; i < 3; ++i) {
    beam->OnWheelSpun(Spin(true));
    beam->OnWheelSpun(Spin(false));
  }
  EXPECT_EQ(log.Count("[Trap::LaunchInputEffect] Beam has no input effect 2 (1 launchers)"), 1) << log.Text();
  EXPECT_TRUE(effects->launchedEffects().empty());
  EXPECT_FALSE(Playing(click));
}

}  // namespace
}  // namespace trapfx
