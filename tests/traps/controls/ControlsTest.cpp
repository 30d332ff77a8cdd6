/*
 * Checks how a level's registry turns traps into controls and routes input records to them. Traps
 * are made first; Init on the registry then groups them by control id into child objects, and
 * TakeControls hands the resulting controls to players and enters them in the routing map. Records
 * sent to the registry reach a trap only through that map, and control and level state can still
 * hold them back. A recording trap writes the handler calls it gets to a list owned by the
 * fixture, and the tests compare that list with the calls they expect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "traps/controls/LevelControls.h"
#include "traps/controls/PlayerControl.h"

namespace {

using namespace Tolvan::Blorins::BlorinsWorld;

// Every handler call of every trap, in order, as "trap:kind".
std::vector<std::string>* gCalls = nullptr;

// Stands in for a real trap: its handlers do nothing but note that they were called, so a test
// sees exactly what a control let through.
class RecordingTrap : public Trap {
  ENGINE_TYPE(RecordingTrap, Trap)
  bool canChange = true;
  // Tests clear the flag to act as a trap in the middle of a change, which makes a tap control
  // hold back its taps.
  bool CanChangeState() override { return canChange; }
  void OnTapChanged(const MsgEvtTapChanged&) override { Note("Tap"); }
  void OnWheelSpun(const MsgEvtWheelSpun&) override { Note("Wheel"); }
  void OnSpringManipulated(const MsgEvtSpringManipulated&) override { Note("Spring"); }
  void OnAccelerometerMoved(const MsgEvtAccelGyroChanged&) override { Note("Moved"); }
  void OnAccelerometerTurned(const MsgEvtAccelGyroTurned&) override { Note("Turned"); }
  void OnAccelerometerAngularVelocityChanged(const MsgEvtAccelGyroAngularVelocityChanged&) override { Note("Shake"); }
  void OnSwipeMoved(const MsgEvtSwipeMoved&) override { Note("Swipe"); }
  void OnGyroToggleChanged(const MsgEvtGyroToggleChanged&) override { Note("Toggle"); }

 private:
  // Writes through the global pointer, so a handler may only run while a ControlsTest fixture is
  // alive.
  void Note(const char* kind) { gCalls->push_back(name() + ":" + kind); }
};

// A registry whose finishing test and routing map a test can reach.
class TestLevelControls : public LevelControls {
  ENGINE_TYPE(TestLevelControls, LevelControls)
  bool finishing = false;
  // Keyed by control index. TakeControls fills it and Init does not, so a control that no player
  // has taken is missing here.
  const std::map<int32_t, engine::Ref<PlayerControl>>& map() const { return playerControlsMap; }
  const std::vector<engine::Ref<Trap>>& foundTraps() const { return traps; }

 protected:
  // Reports the level as closed to input once a test sets finishing, without having to play a
  // level to its end.
  bool MustProcessInput() override { return !finishing; }
};

// Sends one record of every kind for a control index.
void SendAll(LevelControls& controls, int16_t index) {
  // Copies a record of any kind and sets its index; it works for all of them because they share
  // the controlIndex field.
  auto with = [index](auto record) {
    record.controlIndex = index;
    return record;
  };
  MsgEvtTapChanged tap = with(MsgEvtTapChanged{});
  tap.justPressed = true;
  controls.OnTapChanged(tap);
  // The order of these calls fixes the order in which a control taking several kinds is recorded,
  // such as Wheel, Moved, Turned, Shake. Expected lists have to follow it.
  controls.OnWheelSpun(with(MsgEvtWheelSpun{}));
  controls.OnSpringManipulated(with(MsgEvtSpringManipulated{}));
  controls.OnAccelerometerMoved(with(MsgEvtAccelGyroChanged{}));
  controls.OnAccelerometerTurned(with(MsgEvtAccelGyroTurned{}));
  controls.OnAccelerometerAngularVelocityChanged(with(MsgEvtAccelGyroAngularVelocityChanged{}));
  controls.OnSwipeMoved(with(MsgEvtSwipeMoved{}));
  controls.OnGyroToggleChanged(with(MsgEvtGyroToggleChanged{}));
}

class ControlsTest : public ::testing::Test {
 protected:
  // The global list pointer is set for the lifetime of the fixture, so a test starts with an empty
  // list and none of its calls carry over to the next.
  ControlsTest() { gCalls = &calls; }
  ~ControlsTest() override { gCalls = nullptr; }

  // Sets the id, the kind and the enabled flag right after creation. Init reads them when it
  // groups the traps, so traps have to be added before MakeRegistry.
  RecordingTrap* AddTrap(const std::string& name, int32_t id, WidgetType type, bool enabled = true) {
    auto* trap = engine::SceneObject::Create(name)->AddComponent<RecordingTrap>();
    trap->_controlId = id;
    trap->_controlType = type;
    trap->SetTrapEnabled(enabled);
    return trap;
  }
  // Calls Init directly and runs no frame, so a test can look at the grouping before the work of
  // the first frame is done.
  TestLevelControls* MakeRegistry() {
    auto* registry = engine::SceneObject::Create("LevelControls")->AddComponent<TestLevelControls>();
    registry->Init();
    return registry;
  }
  // Hands one control to each of `players` players, as the in-level UI does at level loaded.
  std::vector<DeviceConnection> TakeForPlayers(LevelControls& registry, int players) {
    // Player k's connection is element k of the result. A player who comes when no control is left
    // keeps an empty role list.
    std::vector<DeviceConnection> connections(static_cast<size_t>(players));
    for (int k = 0; k < players; ++k) {
      connections[static_cast<size_t>(k)].playerIndex = k;
      registry.TakeControls(connections[static_cast<size_t>(k)], 1);
    }
    return connections;
  }

  engine::Engine engine;
  std::vector<std::string> calls;
};

TEST_F(ControlsTest, GroupsTrapsByControlIdInIdOrder) {
  auto* slideA = AddTrap("SlideA", 0, WidgetType::Slide);
  auto* tap = AddTrap("Tap", 1, WidgetType::Tap);
  // SlideB is added after a trap of another id and still joins SlideA's control; within a control
  // the traps keep the order in which they were added.
  auto* slideB = AddTrap("SlideB", 0, WidgetType::Slide);
  auto* registry = MakeRegistry();

  ASSERT_EQ(registry->playerControls.size(), 2u);
  // The list holds the base type. The cast shows that the widget kind chose the class, which the
  // type field alone would not prove.
  auto* slide = dynamic_cast<SlideControl*>(registry->playerControls[0].get());
  auto* taps = dynamic_cast<TapControl*>(registry->playerControls[1].get());
  ASSERT_NE(slide, nullptr);
  ASSERT_NE(taps, nullptr);
  EXPECT_EQ(slide->type, WidgetType::Slide);
  EXPECT_EQ(taps->type, WidgetType::Tap);
  ASSERT_EQ(slide->traps.size(), 2u);
  EXPECT_EQ(slide->traps[0].get(), slideA);
  EXPECT_EQ(slide->traps[1].get(), slideB);
  ASSERT_EQ(taps->traps.size(), 1u);
  EXPECT_EQ(taps->traps[0].get(), tap);
  // Each control sits on its own child object of the registry, named by its control id.
  EXPECT_EQ(slide->sceneObject()->name(), "PlayerControl 0");
  EXPECT_EQ(taps->sceneObject()->name(), "PlayerControl 1");
  EXPECT_EQ(slide->transform()->parent(), registry->transform());
  EXPECT_EQ(registry->foundTraps().size(), 3u);
}

TEST_F(ControlsTest, GapsBetweenIdsAreClosed) {
  // The ids are added out of order and with holes. Ids 1 and 3 become list positions 0 and 1, so a
  // control's index is not its id; the id survives in the object's name.
  AddTrap("Three", 3, WidgetType::Spin);
  AddTrap("One", 1, WidgetType::SwipeDirection);
  // A disabled trap still counts for the slots but joins nothing.
  AddTrap("Off", 6, WidgetType::Tap, false);
  auto* registry = MakeRegistry();
  ASSERT_EQ(registry->playerControls.size(), 2u);
  EXPECT_EQ(registry->playerControls[0]->sceneObject()->name(), "PlayerControl 1");
  EXPECT_NE(dynamic_cast<SwipeControl*>(registry->playerControls[0].get()), nullptr);
  EXPECT_EQ(registry->playerControls[1]->sceneObject()->name(), "PlayerControl 3");
  EXPECT_NE(dynamic_cast<SpinControl*>(registry->playerControls[1].get()), nullptr);
}

TEST_F(ControlsTest, EachWidgetKindGetsItsControlClass) {
  struct Case {
    WidgetType type;
    const char* controlClass;
  };
  // AccelBall and AccelHorizon share one class, so the class name does not tell them apart and the
  // type field is checked as well.
  const std::vector<Case> cases = {
      {WidgetType::Slide, "SlideControl"},           {WidgetType::Tap, "TapControl"},
      {WidgetType::Spin, "SpinControl"},             {WidgetType::Gyroscope, "AccelerometerControl"},
      {WidgetType::AccelBall, "AccelControl"},       {WidgetType::AccelHorizon, "AccelControl"},
      {WidgetType::SwipeDirection, "SwipeControl"},  {WidgetType::GyroToggle, "GyroToggleControl"},
  };
  // Using i as the control id leaves no gaps, so control i in the list belongs to case i.
  for (size_t i = 0; i < cases.size(); ++i) AddTrap("Trap" + std::to_string(i), static_cast<int32_t>(i), cases[i].type);
  auto* registry = MakeRegistry();
  ASSERT_EQ(registry->playerControls.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(registry->playerControls[i]->GetType().shortName, cases[i].controlClass) << i;
    EXPECT_EQ(registry->playerControls[i]->type, cases[i].type) << i;
  }
}

TEST_F(ControlsTest, TrapOfAnotherKindUnderATakenIdJoinsNoControl) {
  AddTrap("First", 0, WidgetType::Slide);
  AddTrap("Odd", 0, WidgetType::Tap);
  engine::LogCapture log;
  auto* registry = MakeRegistry();
  // The first trap found under an id settles the kind of its control. A later trap of another kind
  // is logged and left out, so one control with one trap remains.
  EXPECT_TRUE(log.Contains("Control Id 0 has already type Slide but new trap Odd is type Tap")) << log.Text();
  ASSERT_EQ(registry->playerControls.size(), 1u);
  EXPECT_EQ(registry->playerControls[0]->traps.size(), 1u);
}

TEST_F(ControlsTest, UnassignedAndDisabledTrapsJoinNoControl) {
  AddTrap("Nothing", 0, WidgetType::Unassigned);
  // A value that matches no known widget is treated like Unassigned and gets no control.
  AddTrap("Unknown", 1, static_cast<WidgetType>(42));
  AddTrap("Off", 2, WidgetType::Tap, false);
  AddTrap("Tap", 3, WidgetType::Tap);
  auto* hidden = AddTrap("Hidden", 4, WidgetType::Tap);
  // An inactive object is not found at all, unlike a disabled trap on an active object, which is
  // found but joins nothing.
  hidden->sceneObject()->SetActive(false);
  auto* registry = MakeRegistry();
  ASSERT_EQ(registry->playerControls.size(), 1u);
  EXPECT_EQ(registry->playerControls[0]->sceneObject()->name(), "PlayerControl 3");
  // The object made for an unassigned trap stays, empty.
  auto* empty = registry->transform()->Find("PlayerControl 0");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->GetComponent<PlayerControl>(), nullptr);
  // Five traps were made; the one on the inactive object is missing, while the disabled one is
  // counted.
  EXPECT_EQ(registry->foundTraps().size(), 4u);
}

TEST_F(ControlsTest, PlayersTakeOneControlEachInOrder) {
  for (int id = 0; id < 5; ++id) AddTrap("Trap" + std::to_string(id), id, WidgetType::Tap);
  auto* registry = MakeRegistry();
  auto players = TakeForPlayers(*registry, 4);
  for (int k = 0; k < 4; ++k) {
    ASSERT_EQ(players[static_cast<size_t>(k)].roles.size(), 1u) << k;
    EXPECT_EQ(players[static_cast<size_t>(k)].roles[0].controlIndex, k);
    EXPECT_EQ(players[static_cast<size_t>(k)].roles[0].widgetType, WidgetType::Tap);
    // The index in a player's role is also the key in the map, and both lead to the control at
    // that place in the list.
    EXPECT_EQ(registry->map().at(k).get(), registry->playerControls[static_cast<size_t>(k)].get());
  }
  // The fifth control is never handed out, so its records go nowhere.
  EXPECT_EQ(registry->map().count(4), 0u);
  SendAll(*registry, 4);
  EXPECT_TRUE(calls.empty());
}

TEST_F(ControlsTest, APlayerKeepsItsTwoLatestRoles) {
  for (int id = 0; id < 3; ++id) AddTrap("Trap" + std::to_string(id), id, WidgetType::Spin);
  auto* registry = MakeRegistry();
  DeviceConnection player;
  // All three controls are taken, but the player's role list keeps the last two, so it names
  // controls 1 and 2.
  registry->TakeControls(player, 3);
  ASSERT_EQ(player.roles.size(), 2u);
  EXPECT_EQ(player.roles[0].controlIndex, 1);
  EXPECT_EQ(player.roles[1].controlIndex, 2);
  // Dropping the role for control 0 does not unmap it, so its records can still be routed.
  EXPECT_EQ(registry->map().size(), 3u);
  // Nothing is left for a second player.
  DeviceConnection late;
  registry->TakeControls(late, 1);
  EXPECT_TRUE(late.roles.empty());
}

TEST_F(ControlsTest, EachRecordKindReachesOnlyTheControlsOfItsWidget) {
  struct Case {
    WidgetType type;
    std::vector<std::string> kinds;
  };
  // Kinds are listed in the order SendAll sends them. Gyroscope is the one widget here that
  // accepts wheel records besides the motion ones.
  const std::vector<Case> cases = {
      {WidgetType::Slide, {"Spring"}},
      {WidgetType::Tap, {"Tap"}},
      {WidgetType::Spin, {"Wheel"}},
      {WidgetType::Gyroscope, {"Wheel", "Moved", "Turned", "Shake"}},
      {WidgetType::AccelBall, {"Moved", "Turned", "Shake"}},
      {WidgetType::AccelHorizon, {"Moved", "Turned", "Shake"}},
      {WidgetType::SwipeDirection, {"Swipe"}},
      {WidgetType::GyroToggle, {"Toggle"}},
  };
  for (size_t i = 0; i < cases.size(); ++i) AddTrap("T" + std::to_string(i), static_cast<int32_t>(i), cases[i].type);
  auto* registry = MakeRegistry();
  DeviceConnection everything;
  // One player takes all the controls. Its role list keeps just two of them, but routing uses the
  // map, so records for each case still arrive.
  registry->TakeControls(everything, static_cast<int>(cases.size()));
  for (size_t i = 0; i < cases.size(); ++i) {
    calls.clear();
    SendAll(*registry, static_cast<int16_t>(i));
    std::vector<std::string> expected;
    for (const auto& kind : cases[i].kinds) expected.push_back("T" + std::to_string(i) + ":" + kind);
    EXPECT_EQ(calls, expected) << i;
  }
}

TEST_F(ControlsTest, AControlPassesARecordToEveryTrapInOrder) {
  AddTrap("B", 0, WidgetType::SwipeDirection);
  AddTrap("A", 0, WidgetType::SwipeDirection);
  AddTrap("C", 0, WidgetType::SwipeDirection);
  auto* registry = MakeRegistry();
  TakeForPlayers(*registry, 1);
  MsgEvtSwipeMoved swipe;
  swipe.controlIndex = 0;
  registry->OnSwipeMoved(swipe);
  // The traps are called in the order they were added, not sorted by name.
  EXPECT_EQ(calls, (std::vector<std::string>{"B:Swipe", "A:Swipe", "C:Swipe"}));
}

TEST_F(ControlsTest, RecordsForUnmappedIndicesAndAfterTheLevelEndAreDropped) {
  AddTrap("Swipe", 0, WidgetType::SwipeDirection);
  auto* registry = MakeRegistry();
  // Not taken yet.
  SendAll(*registry, 0);
  EXPECT_TRUE(calls.empty());
  TakeForPlayers(*registry, 1);
  // These are the index of a role that names no control, the first index past the single control,
  // and one well beyond it.
  for (int16_t index : {-1, 1, 7}) SendAll(*registry, index);
  EXPECT_TRUE(calls.empty());
  SendAll(*registry, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"Swipe:Swipe"}));
  calls.clear();
  // The same index worked just before, so the empty list afterwards is due to the end of the level
  // and not to a missing mapping.
  registry->EndLevel();
  SendAll(*registry, 0);
  EXPECT_TRUE(calls.empty());
}

TEST_F(ControlsTest, WhileFinishingOnlySwipeAndTiltToggleRecordsPass) {
  AddTrap("Gyro", 0, WidgetType::Gyroscope);
  AddTrap("Tap", 1, WidgetType::Tap);
  AddTrap("Slide", 2, WidgetType::Slide);
  AddTrap("Swipe", 3, WidgetType::SwipeDirection);
  AddTrap("Toggle", 4, WidgetType::GyroToggle);
  auto* registry = MakeRegistry();
  DeviceConnection all;
  registry->TakeControls(all, 5);
  // Set after the controls are taken, so the routing map is complete and what is dropped is
  // dropped by the finishing test alone. Swipe and toggle records do not depend on that test.
  registry->finishing = true;
  for (int16_t index = 0; index < 5; ++index) SendAll(*registry, index);
  EXPECT_EQ(calls, (std::vector<std::string>{"Swipe:Swipe", "Toggle:Toggle"}));
}

TEST_F(ControlsTest, TapControlDropsATapUnlessEveryTrapCanChange) {
  AddTrap("First", 0, WidgetType::Tap);
  auto* moving = AddTrap("Moving", 0, WidgetType::Tap);
  auto* registry = MakeRegistry();
  TakeForPlayers(*registry, 1);
  MsgEvtTapChanged tap;
  tap.controlIndex = 0;
  // One trap that cannot change holds back the tap for the whole control. First could change but
  // is not called either, so traps sharing a control cannot get out of step.
  moving->canChange = false;
  registry->OnTapChanged(tap);
  EXPECT_TRUE(calls.empty());
  moving->canChange = true;
  // The record's justPressed still has its default here and the tap goes through: the control asks
  // whether its traps are ready and leaves it to them to judge what a press is.
  registry->OnTapChanged(tap);
  EXPECT_EQ(calls, (std::vector<std::string>{"First:Tap", "Moving:Tap"}));
}

TEST_F(ControlsTest, SpinControlDropsWheelRecordsWhileItsObjectIsInactive) {
  AddTrap("Elevator", 0, WidgetType::Spin);
  auto* registry = MakeRegistry();
  TakeForPlayers(*registry, 1);
  MsgEvtWheelSpun wheel;
  wheel.controlIndex = 0;
  // This switches off the control's own object, not the trap's, so the drop happens in the
  // control.
  registry->playerControls[0]->sceneObject()->SetActive(false);
  registry->OnWheelSpun(wheel);
  EXPECT_TRUE(calls.empty());
  registry->playerControls[0]->sceneObject()->SetActive(true);
  registry->OnWheelSpun(wheel);
  EXPECT_EQ(calls, (std::vector<std::string>{"Elevator:Wheel"}));
}

TEST_F(ControlsTest, OnlyTheFirstTrapOfAControlKeepsItsSoundsAfterTheFirstFrame) {
  auto* a = AddTrap("A", 0, WidgetType::Tap);
  auto* b = AddTrap("B", 0, WidgetType::Tap);
  auto* c = AddTrap("C", 1, WidgetType::Slide);
  auto* d = AddTrap("D", 1, WidgetType::Slide);
  MakeRegistry();
  // Init has already grouped the traps, yet B still has its sound; the silencing waits for the
  // first frame.
  EXPECT_TRUE(b->GetLaunchSfx());
  engine.Step();
  EXPECT_TRUE(a->GetLaunchSfx());
  EXPECT_FALSE(b->GetLaunchSfx());
  // These traps have no launchers, so they all count as alike. C keeps its sound all the same,
  // because duplicates are looked for within one control and not across the level.
  EXPECT_TRUE(c->GetLaunchSfx());
  EXPECT_FALSE(d->GetLaunchSfx());
}

TEST_F(ControlsTest, ANewRoleNamesNoControl) {
  PlayerGameRole role;
  // A new role starts at -1 and not at 0, because 0 is the index of a real control.
  EXPECT_EQ(role.controlIndex, -1);
  EXPECT_EQ(role.widgetType, WidgetType::Unassigned);
  DeviceConnection connection;
  EXPECT_TRUE(connection.roles.empty());
  EXPECT_FALSE(connection.ready);
}

}  // namespace
