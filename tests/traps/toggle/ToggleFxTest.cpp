/*
 * Checks which input effects toggle traps launch and how many, by pressing them and reading
 * launchedInputFx, whose index is the effect number and whose entries are the launches. A plain
 * toggle launches one per block, a bridge one in all, and a refused press none. The blocks start
 * open, so the first accepted press closes and uses effect 0, and the next opens and uses effect
 * 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/traps/TrapFxRig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "traps/blocks/MovableBlockVelocity.h"
#include "traps/toggle/TrapBridge.h"
#include "traps/toggle/TrapToggle.h"

namespace trapfx {
namespace {

// A velocity block whose targets a test places.
class PlacedBlock : public MovableBlockVelocity {
  ENGINE_TYPE(PlacedBlock, MovableBlockVelocity)
 public:
  void SetTargets(engine::Transform* open, engine::Transform* closed) {
    openTarget = open;
    closedTarget = closed;
  }
};

class ToggleFxTest : public TrapFxRig {
 protected:
  // A toggle trap of type T over `blocks` blocks resting open, each 2 m from its closed target,
  // with effect 0 (closing, the click) and effect 1 (opening, the hum).
  template <class T>
  T* MakeToggle(const std::string& name, int blocks) {
    // The lambda fills the trap with its blocks and hands back its effects. With i = 2, a block
    // starts at (6, 0, 0) and travels to (6, 2, 0).
    return MakeTrap<T>(name, 0, WidgetType::Tap, [this, blocks](T* trap) {
      for (int i = 0; i < blocks; ++i) {
        engine::SceneObject* object = engine::SceneObject::Create("Block" + std::to_string(i), trap->transform());
        object->transform()->SetPosition({float(i) * 3.0f, 0, 0});
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetIsKinematic(true);
        object->AddComponent<engine::BoxCollider>();
        auto* block = object->AddComponent<PlacedBlock>();
        // The targets hang under the trap and not under the block, since a target that moved with
        // its block could never be reached.
        engine::Transform* open = engine::SceneObject::Create("Open", trap->transform())->transform();
        open->SetPosition({float(i) * 3.0f, 0, 0});
        engine::Transform* closed = engine::SceneObject::Create("Closed", trap->transform())->transform();
        closed->SetPosition({float(i) * 3.0f, 2, 0});
        block->SetTargets(open, closed);
      }
      return std::vector<Trap::TrapInputFx>{Fx(trap, 0, 1, click), Fx(trap, 1, 1, hum)};
    });
  }
  static MsgEvtTapChanged Press() {
    MsgEvtTapChanged tap;
    tap.justPressed = true;
    return tap;
  }
  // Waits on the trap and not on one block, so every block must have arrived before the next
  // press.
  void Settle(TrapToggle* trap) {
    for (int i = 0; i < 120 && !trap->CanChangeState(); ++i) engine.Step();
  }
};

TEST_F(ToggleFxTest, EveryBlockLaunchesTheEffectOfWhereItHeads) {
  auto* toggle = MakeToggle<TrapToggle>("Toggle", 3);
  toggle->OnTapChanged(Press());
  EXPECT_TRUE(toggle->IsClosed());
  EXPECT_EQ(toggle->launchedInputFx()[0].size(), 3u);
  EXPECT_FALSE(toggle->IsInputFxLaunched(1));
  EXPECT_EQ(Sources(click), 3);
  Settle(toggle);
  toggle->OnTapChanged(Press());
  EXPECT_FALSE(toggle->IsClosed());
  EXPECT_EQ(toggle->launchedInputFx()[1].size(), 3u);
  EXPECT_EQ(Sources(hum), 3);
  // A tap while the blocks travel changes nothing and launches nothing.
  toggle->OnTapChanged(Press());
  EXPECT_EQ(toggle->launchedInputFx()[1].size(), 3u);
  EXPECT_FALSE(toggle->IsClosed());
}

TEST_F(ToggleFxTest, ABridgeLaunchesOneEffectChosenByItsFirstBlock) {
  auto* bridge = MakeToggle<TrapBridge>("Bridge", 2);
  bridge->sleepTime = 1.0f;
  // The bridge's cool-down also runs from the start of play; 40 frames at 1/30 s make 1.33 s, more
  // than its 1 s.
  engine.RunFrames(40);
  bridge->OnTapChanged(Press());
  EXPECT_EQ(bridge->launchedInputFx()[0].size(), 1u);
  // The blocks are in place, but the cool-down runs: no toggle, no effect.
  engine.RunFrames(10);
  bridge->OnTapChanged(Press());
  EXPECT_TRUE(bridge->IsClosed());
  EXPECT_FALSE(bridge->IsInputFxLaunched(1));
  // 10 + 21 frames since the accepted press make about 1.03 s, just past the cool-down.
  engine.RunFrames(21);
  bridge->OnTapChanged(Press());
  EXPECT_FALSE(bridge->IsClosed());
  EXPECT_EQ(bridge->launchedInputFx()[1].size(), 1u);
}

TEST_F(ToggleFxTest, AToggleWithoutEffectsReportsTheMissingOneOnce) {
  auto* toggle = MakeTrap<TrapToggle>("Bare", 0, WidgetType::Tap, [](TrapToggle* trap) {
    auto* object = engine::SceneObject::Create("Block", trap->transform());
    object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* block = object->AddComponent<PlacedBlock>();
    auto* open = engine::SceneObject::Create("Open", trap->transform())->transform();
    auto* closed = engine::SceneObject::Create("Closed", trap->transform())->transform();
    closed->SetPosition({0, 2, 0});
    block->SetTargets(open, closed);
    return std::vector<Trap::TrapInputFx>{};
  });
  // Capturing starts after the trap is built, so just the messages of the presses are counted.
  engine::LogCapture log;
  toggle->OnTapChanged(Press());
  Settle(toggle);
  toggle->OnTapChanged(Press());
  Settle(toggle);
  // The third press closes again and asks for effect 0 a second time, yet its message must still
  // be counted once.
  toggle->OnTapChanged(Press());
  EXPECT_EQ(log.Count("Bare has no input effect 0"), 1) << log.Text();
  EXPECT_EQ(log.Count("Bare has no input effect 1"), 1) << log.Text();
  EXPECT_TRUE(effects->launchedEffects().empty());
}

}  // namespace
}  // namespace trapfx
