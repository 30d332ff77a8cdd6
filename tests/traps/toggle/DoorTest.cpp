/*
 * Drives a door whose single block drops from y = 5 (open) to y = 0 (closed), with a trigger that
 * counts the creatures in the doorway. An accepted tap flips the door's state at once, but a
 * closing block and its way point wait until the doorway is empty, so the tests watch the three
 * separately. Creatures are moved by setting their position, and a few frames must then run for
 * the trigger to notice.
 */
#include <gtest/gtest.h>

#include "tests/traps/TrapKindsWorld.h"
#include "creatures/WayPoint.h"
#include "traps/blocks/MovableBlockVelocity.h"
#include "traps/controls/LevelControls.h"
#include "traps/toggle/TrapDoor.h"

namespace trapkinds {
namespace {

// A door at the origin: a doorway trigger 2 m wide, the way point through it, and one block that
// rises out of the way to open (at x = 10, clear of the doorway). It starts open unless `closed`.
std::string DoorScene(bool closed) {
  // The flag goes into the door's field and nowhere else: the block starts at y = 5, on its open
  // target, in both cases.
  return std::string(R"({"version": 1, "objects": [
      {"id": "open", "name": "OpenTarget", "position": [10, 5, 0]},
      {"id": "shut", "name": "ClosedTarget", "position": [10, 0, 0]},
      {"name": "DoorWayPoint", "components": [{"id": "wp", "type": "WayPoint", "fields": {"_type": 5}}]},
      {"name": "Door", "components": [
        {"id": "door", "type": "TrapDoor", "fields": {"_controlId": 0, "_controlType": 2, "doorWaypoint": "@wp",
                                                      "closed": )") +
         (closed ? "true" : "false") + R"(}},
        {"type": "BoxCollider", "fields": {"size": [2, 2, 2], "isTrigger": true}},
        {"type": "CharacterCountingTrigger"}],
       "children": [
        {"name": "Block", "position": [10, 5, 0], "components": [
          {"type": "Rigidbody", "fields": {"useGravity": false, "isKinematic": true}},
          {"type": "BoxCollider"},
          {"type": "MovableBlockVelocity", "fields": {"openTarget": "@open#Transform",
                                                      "closedTarget": "@shut#Transform"}}]}]}]})";
}

class DoorTest : public ::testing::Test {
 protected:
  // Fetches the pointers anew on each call, because they belong to the scene that was loaded last
  // and one test loads twice.
  void Load(bool closed) {
    LoadScene("Door", DoorScene(closed));
    auto* scene = engine::SceneManager::GetActiveScene();
    door = scene->Find("Door")->GetComponent<TrapDoor>();
    wayPoint = scene->Find("DoorWayPoint")->GetComponent<WayPoint>();
    block = scene->Find("Door/Block")->GetComponent<MovableBlockVelocity>();
    ASSERT_NE(door, nullptr);
    ASSERT_NE(block, nullptr);
  }
  // Goes past LevelControls, so a refused tap is refused by the door itself.
  void Tap() {
    MsgEvtTapChanged tap;
    tap.justPressed = true;
    door->OnTapChanged(tap);
  }
  void Settle() {
    for (int i = 0; i < 60 && block->IsBlockMoving(); ++i) engine.Step();
  }
  float BlockHeight() const { return block->transform()->position().y; }

  engine::Engine engine;
  TrapDoor* door = nullptr;
  WayPoint* wayPoint = nullptr;
  MovableBlockVelocity* block = nullptr;
};

TEST_F(DoorTest, ADoorIsADoorAndItsWayPointFollowsItsStateOnActivation) {
  Load(false);
  EXPECT_EQ(door->_type, PlatformType::Door);
  EXPECT_TRUE(wayPoint->_active);
  Load(true);
  EXPECT_TRUE(door->IsClosed());
  EXPECT_FALSE(wayPoint->_active);
  door->sceneObject()->SetActive(false);
  // Set wrong by hand while the door is inactive, so the last check passes only if activation
  // writes the door's state to the way point again.
  wayPoint->_active = true;
  door->sceneObject()->SetActive(true);
  EXPECT_FALSE(wayPoint->_active);
}

TEST_F(DoorTest, TappingShutAnEmptyDoorwayClosesTheDoorAndItsWayPoint) {
  Load(false);
  Tap();
  EXPECT_TRUE(door->IsClosed());
  EXPECT_FALSE(wayPoint->_active);
  EXPECT_FALSE(wayPoint->isActive(nullptr));
  EXPECT_TRUE(block->IsBlockMoving());
  Settle();
  EXPECT_FLOAT_EQ(BlockHeight(), 0.0f);
  Tap();
  EXPECT_FALSE(door->IsClosed());
  EXPECT_TRUE(wayPoint->_active);
  Settle();
  EXPECT_FLOAT_EQ(BlockHeight(), 5.0f);
}

TEST_F(DoorTest, ADoorTappedShutOverACreatureClosesWhenTheLastOneLeaves) {
  Load(false);
  Creature a = MakeCreature("A", {0, 0, 0});
  Creature b = MakeCreature("B", {0.5f, 0, 0});
  engine.RunFrames(2);
  Tap();
  // The state reads closed already, while the block stays up for as long as someone is in the
  // doorway.
  EXPECT_TRUE(door->IsClosed());
  engine.RunFrames(5);
  EXPECT_FALSE(block->IsBlockMoving());
  EXPECT_FLOAT_EQ(BlockHeight(), 5.0f);
  EXPECT_TRUE(wayPoint->_active);

  // The trigger reaches from z = -1 to 1, so z = 6 is well outside. B still stands in it and holds
  // the door open.
  a.character->transform()->SetPosition({0, 0, 6});
  engine.RunFrames(3);
  EXPECT_TRUE(wayPoint->_active);
  EXPECT_FLOAT_EQ(BlockHeight(), 5.0f);

  b.character->transform()->SetPosition({0, 0, -6});
  engine.RunFrames(2);
  EXPECT_FALSE(wayPoint->_active);
  Settle();
  EXPECT_FLOAT_EQ(BlockHeight(), 0.0f);
}

TEST_F(DoorTest, ACreatureWalkingThroughAnOpenDoorLeavesItOpen) {
  Load(false);
  Creature a = MakeCreature("A", {0, 0, -6});
  a.character->transform()->SetPosition({0, 0, 0});
  engine.RunFrames(2);
  a.character->transform()->SetPosition({0, 0, 6});
  engine.RunFrames(2);
  // Leaving the doorway closes the door when a tap has asked for it; without one, the count
  // falling to zero changes nothing.
  EXPECT_FALSE(door->IsClosed());
  EXPECT_TRUE(wayPoint->_active);
  EXPECT_FLOAT_EQ(BlockHeight(), 5.0f);
}

TEST_F(DoorTest, OnlyAPressOfAResetDoorCounts) {
  Load(false);
  MsgEvtTapChanged held;
  held.status = true;
  door->OnTapChanged(held);
  EXPECT_FALSE(door->IsClosed());
  Tap();
  ASSERT_TRUE(block->IsBlockMoving());
  Tap();
  EXPECT_TRUE(door->IsClosed());
  EXPECT_FALSE(wayPoint->_active);
}

TEST_F(DoorTest, ATapControlOverAMovingDoorDropsTheTap) {
  Load(false);
  auto* registry = engine::SceneObject::Create("LevelControls")->AddComponent<LevelControls>();
  registry->Init();
  DeviceConnection player;
  // Index 0 of the tap below matches the door's _controlId; the player takes the controls before
  // the tap is sent.
  registry->TakeControls(player, 1);
  MsgEvtTapChanged tap;
  tap.controlIndex = 0;
  tap.justPressed = true;
  registry->OnTapChanged(tap);
  EXPECT_TRUE(door->IsClosed());
  registry->OnTapChanged(tap);
  EXPECT_TRUE(door->IsClosed());
  Settle();
  // With the block at rest the same record is accepted, which shows that the motion was what held
  // back the second one.
  registry->OnTapChanged(tap);
  EXPECT_FALSE(door->IsClosed());
  EXPECT_TRUE(wayPoint->_active);
}

TEST_F(DoorTest, ADisabledDoorNoLongerClosesBehindCreatures) {
  Load(false);
  Creature a = MakeCreature("A", {0, 0, 0});
  engine.RunFrames(2);
  Tap();
  // The close is pending at this point. Once disabled, the door does not finish it when the last
  // creature leaves, so the block and the way point stay open.
  door->SetEnabled(false);
  a.character->transform()->SetPosition({0, 0, 6});
  engine.RunFrames(3);
  EXPECT_TRUE(wayPoint->_active);
  EXPECT_FLOAT_EQ(BlockHeight(), 5.0f);
}

}  // namespace
}  // namespace trapkinds
