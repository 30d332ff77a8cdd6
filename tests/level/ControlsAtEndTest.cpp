/*
 * Ends a level in each of three ways and checks which control messages still reach the traps.
 * Messages go to the LevelControls registry, which passes them on by control index to traps that
 * count them. One tap and one swipe are sent during play and again after the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/level/FinishRig.h"

namespace finishtest {
namespace {

// Counts the records that reach it.
class CountingTrap : public Trap {
  ENGINE_TYPE(CountingTrap, Trap)

 public:
  void OnTapChanged(const MsgEvtTapChanged&) override { ++taps; }
  void OnSwipeMoved(const MsgEvtSwipeMoved&) override { ++swipes; }
  int taps = 0;
  int swipes = 0;
};

// A door on control 0 and an arrow on control 1, both handed to players, while the level ends.
class ControlsAtEnd : public FinishRigTest {
 protected:
  void SetUp() override {
    FinishRigTest::SetUp();
    door = MakeTrap("Door", 0, WidgetType::Tap);
    arrow = MakeTrap("Arrow", 1, WidgetType::SwipeDirection);
    registry = controls->GetComponent<LevelControls>();
    // The traps already have their ids and types when the registry is set up, and the players take
    // their controls after that.
    registry->Init();
    for (int32_t player = 0; player < 2; ++player) {
      DeviceConnection connection;
      connection.playerIndex = player;
      registry->TakeControls(connection, 1);
    }
  }

  static CountingTrap* MakeTrap(const std::string& name, int32_t id, WidgetType type) {
    auto* trap = engine::SceneObject::Create(name)->AddComponent<CountingTrap>();
    trap->_controlId = id;
    trap->_controlType = type;
    return trap;
  }

  void SendBoth() {
    MsgEvtTapChanged tap;
    tap.controlIndex = 0;
    tap.justPressed = true;
    registry->OnTapChanged(tap);
    MsgEvtSwipeMoved swipe;
    swipe.controlIndex = 1;
    swipe.direction = 2;
    registry->OnSwipeMoved(swipe);
  }

  CountingTrap* door = nullptr;
  CountingTrap* arrow = nullptr;
  LevelControls* registry = nullptr;
};

TEST_F(ControlsAtEnd, OnceTheLevelEndsTapsAreDroppedButSwipesStillMoveTheirTraps) {
  // The substates are wrapped in functions, so each is looked up when its ending is due, after
  // Played() has run.
  const std::vector<std::pair<std::string, std::function<GameSubstate*()>>> endings = {
      {"win", [this] { return win; }}, {"lose", [this] { return lose; }}, {"time out", [this] { return timeOut; }}};
  for (const auto& [name, ending] : endings) {
    SCOPED_TRACE(name);
    // The same traps serve all three endings, so the counts restart at 0. The first pair of
    // messages brings both to 1; after the end the tap count stays at 1 while the swipe count
    // reaches 2.
    door->taps = arrow->swipes = 0;
    Played(2, 4, 10.0f, 10.0f);
    SendBoth();
    EXPECT_EQ(door->taps, 1);
    EXPECT_EQ(arrow->swipes, 1);
    holder->ChangeState(ending());
    SendBoth();
    EXPECT_EQ(door->taps, 1);
    EXPECT_EQ(arrow->swipes, 2);
  }
}

}  // namespace
}  // namespace finishtest
