/*
 * Loads one scene with a timed bridge and a tilt-driven sliding block, feeds input records
 * straight to their handlers and steps the engine to see what the blocks do. A trap's own state
 * flips inside the handler while its block needs further steps to travel, so the two are checked
 * apart. The bridge refuses input while its cool-down runs, the slider while its block moves.
 */
#include <gtest/gtest.h>

#include "tests/traps/TrapKindsWorld.h"
#include "traps/blocks/MovableBlockVelocity.h"
#include "traps/toggle/TrapBridge.h"
#include "traps/toggle/TrapSlidingBlock.h"

namespace trapkinds {
namespace {

// The bridge is a 4 m block that slides out along x; the sliding block slides 6 m along z and
// carries a jump-zone object.
constexpr const char* kScene = R"({"version": 1, "objects": [
    {"id": "in", "name": "In", "position": [0, 0, 0]},
    {"id": "out", "name": "Out", "position": [4, 0, 0]},
    {"id": "near", "name": "Near", "position": [0, 0, 10]},
    {"id": "far", "name": "Far", "position": [0, 0, 16]},
    {"name": "Bridge", "components": [{"type": "TrapBridge", "fields": {"sleepTime": 1.0}}],
     "children": [{"name": "Deck", "components": [
       {"type": "Rigidbody", "fields": {"useGravity": false, "isKinematic": true}},
       {"type": "BoxCollider"},
       {"type": "MovableBlockVelocity", "fields": {"openTarget": "@in#Transform", "closedTarget": "@out#Transform"}}]}]},
    {"id": "zones", "name": "JumpZones"},
    {"name": "Slider", "components": [{"type": "TrapSlidingBlock", "fields": {"platformJumpBlocks": "@zones"}}],
     "children": [{"name": "Block", "position": [0, 0, 10], "components": [
       {"type": "Rigidbody", "fields": {"useGravity": false, "isKinematic": true}},
       {"type": "BoxCollider"},
       {"type": "MovableBlockVelocity", "fields": {"openTarget": "@near#Transform", "closedTarget": "@far#Transform"}}]}]}]})";

class BridgeAndSlidingBlockTest : public ::testing::Test {
 protected:
  // Runs no frame after loading, because the bridge test needs its first press to fall at the very
  // start of play.
  void SetUp() override {
    LoadScene("Toggles", kScene);
    auto* scene = engine::SceneManager::GetActiveScene();
    bridge = scene->Find("Bridge")->GetComponent<TrapBridge>();
    deck = scene->Find("Bridge/Deck")->GetComponent<MovableBlockBase>();
    slider = scene->Find("Slider")->GetComponent<TrapSlidingBlock>();
    block = scene->Find("Slider/Block")->GetComponent<MovableBlockBase>();
    zones = scene->Find("JumpZones");
  }
  void Settle(MovableBlockBase* b) {
    for (int i = 0; i < 60 && b->IsBlockMoving(); ++i) engine.Step();
  }
  static MsgEvtTapChanged Press() {
    MsgEvtTapChanged tap;
    tap.justPressed = true;
    return tap;
  }
  static MsgEvtGyroToggleChanged Tilt(int16_t side) {
    MsgEvtGyroToggleChanged toggle;
    toggle.direction = side;
    return toggle;
  }

  engine::Engine engine;
  TrapBridge* bridge = nullptr;
  MovableBlockBase* deck = nullptr;
  TrapSlidingBlock* slider = nullptr;
  MovableBlockBase* block = nullptr;
  engine::SceneObject* zones = nullptr;
};

TEST_F(BridgeAndSlidingBlockTest, ABridgeTappedTwiceWithinItsCoolDownTogglesOnce) {
  EXPECT_EQ(bridge->_type, PlatformType::Bridge);
  // Its cool-down runs from the start of play too.
  bridge->OnTapChanged(Press());
  // The press was refused. The 31 frames that follow, at 1/30 s each, last about 1.03 s and so
  // outlast the 1.0 s sleepTime.
  EXPECT_FALSE(bridge->IsClosed());
  engine.RunFrames(31);
  bridge->OnTapChanged(Press());
  EXPECT_TRUE(bridge->IsClosed());
  Settle(deck);
  EXPECT_EQ(deck->transform()->position(), Vector3(4, 0, 0));
  // The deck already rests here, so a refusal can come from the cool-down alone.
  bridge->OnTapChanged(Press());
  EXPECT_TRUE(bridge->IsClosed());
  EXPECT_FALSE(bridge->CanChangeState());
  engine.RunFrames(31);
  EXPECT_TRUE(bridge->CanChangeState());
  bridge->OnTapChanged(Press());
  EXPECT_FALSE(bridge->IsClosed());
  // The deck is sliding back towards x = 0 by now, so a zero velocity means the bridge does not
  // carry what stands on it.
  Creature blorin = MakeCreature("Blorin", {2, 1, 0});
  engine.Step();
  EXPECT_EQ(bridge->velocity(blorin.character), Vector3(0, 0, 0));
}

TEST_F(BridgeAndSlidingBlockTest, EveryTiltToggleFlipsARestingSlidingBlock) {
  EXPECT_TRUE(zones->activeSelf());
  // The repeated 1 shows that the side does not pick a target: the block goes 10, 16, 10, 16
  // whichever way the tilt points.
  for (int16_t side : {1, 1, -1}) {
    const float before = block->transform()->position().z;
    slider->OnGyroToggleChanged(Tilt(side));
    ASSERT_TRUE(block->IsBlockMoving());
    engine.Step();
    // Its jump zones are off while it slides, and it carries what stands on it.
    EXPECT_FALSE(zones->activeSelf());
    EXPECT_EQ(slider->velocity(nullptr), block->rigidBody()->velocity());
    EXPECT_NE(slider->velocity(nullptr), Vector3(0, 0, 0));
    // A toggle while it slides is ignored.
    slider->OnGyroToggleChanged(Tilt(-side));
    Settle(block);
    // Settle returns as soon as the block rests; one more step lets the slider switch its zones
    // back on.
    engine.Step();
    EXPECT_TRUE(zones->activeSelf());
    // Had the toggle during the slide been taken, the block would have ended where it began.
    EXPECT_FLOAT_EQ(block->transform()->position().z, before == 10.0f ? 16.0f : 10.0f) << side;
  }
}

}  // namespace
}  // namespace trapkinds
