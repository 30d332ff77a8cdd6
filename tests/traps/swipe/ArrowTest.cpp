/*
 * Checks the arrow at a crossing: swipes choose an exit directly, taps step to the next one, and
 * creatures reaching the arrow's way point are sent to the active exit. Most tests call the
 * arrow's handlers themselves, while one goes through the level's control registry. The last tests
 * use the two nested triggers, moving a creature into the outer one while the inner one is
 * occupied or empty. Waiting is observed through the idle and walk calls that the creature's
 * recording state collects.
 */
#include <gtest/gtest.h>

#include "tests/traps/TrapKindsWorld.h"
#include "creatures/WayPoint.h"
#include "traps/controls/LevelControls.h"
#include "traps/swipe/TrapArrow.h"

namespace trapkinds {
namespace {

// A crossing at the origin with exits north, east, south and west (directions 0 to 3), an outer
// trigger 8 m wide around it and an inner one 1 m wide at its middle.
constexpr const char* kArrowScene = R"({"version": 1, "objects": [
    {"name": "Mid", "components": [{"id": "mid", "type": "WayPoint"}]},
    {"name": "North", "position": [0, 0, 3], "components": [{"id": "n", "type": "WayPoint"}]},
    {"name": "East", "position": [3, 0, 0], "components": [{"id": "e", "type": "WayPoint"}]},
    {"name": "South", "position": [0, 0, -3], "components": [{"id": "s", "type": "WayPoint"}]},
    {"name": "West", "position": [-3, 0, 0], "components": [{"id": "w", "type": "WayPoint"}]},
    {"name": "Arrow", "components": [
      {"id": "arrow", "type": "TrapArrow", "fields": {
        "_controlId": 0, "_controlType": 7, "arrowMeshTransform": "@mesh#Transform", "midWaypoint": "@mid",
        "waypoints": ["@n", "@e", "@s", "@w"], "outerTrigger": "@outer", "innerTrigger": "@inner"}}],
     "children": [
      {"id": "mesh", "name": "Mesh", "position": [0, 1, 0]},
      {"name": "Entry", "position": [0, 0, -1], "components": [{"type": "WayPoint", "fields": {"_type": 7}}]},
      {"name": "Outer", "position": [0, 0, 0], "components": [
        {"type": "BoxCollider", "fields": {"size": [8, 2, 8], "isTrigger": true}},
        {"id": "outer", "type": "CharacterCountingTrigger"}]},
      {"name": "Inner", "position": [0, 0, 0], "components": [
        {"type": "BoxCollider", "fields": {"size": [1, 2, 1], "isTrigger": true}},
        {"id": "inner", "type": "CharacterCountingTrigger"}]}]}]})";

class ArrowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadScene("Arrow", kArrowScene);
    auto* scene = engine::SceneManager::GetActiveScene();
    arrow = scene->Find("Arrow")->GetComponent<TrapArrow>();
    // Stops the set-up here if the scene did not yield an arrow, since the tests dereference this
    // pointer.
    ASSERT_NE(arrow, nullptr);
    mesh = scene->Find("Arrow/Mesh")->transform();
    // The order must match the scene's waypoints list, because the tests use a direction as the
    // index into exits.
    for (const char* name : {"North", "East", "South", "West"}) exits.push_back(scene->Find(name)->GetComponent<WayPoint>());
  }
  static MsgEvtSwipeMoved Swipe(int16_t direction) {
    MsgEvtSwipeMoved swipe;
    swipe.direction = direction;
    return swipe;
  }
  static MsgEvtTapChanged Press() {
    MsgEvtTapChanged tap;
    // Only justPressed is set. The arrow reacts to the moment of pressing, and status alone marks
    // a tap that is being held.
    tap.justPressed = true;
    return tap;
  }

  engine::Engine engine;
  TrapArrow* arrow = nullptr;
  engine::Transform* mesh = nullptr;
  std::vector<WayPoint*> exits;
};

TEST_F(ArrowTest, TheActiveWayPointIsTheExitOfTheSwipedDirection) {
  EXPECT_EQ(arrow->_type, PlatformType::Arrow);
  EXPECT_EQ(arrow->GetActiveDirection(), 0);
  EXPECT_EQ(arrow->GetActiveWaypoint(), exits[0]);
  // The sequence jumps, goes back and returns to 3, so a swipe is shown to set the direction
  // outright instead of stepping. For direction 1 the exit is at (3, 0, 0), so the mesh must face
  // (-1, 0, 0).
  for (int16_t direction : {2, 1, 3, 0, 3}) {
    arrow->OnSwipeMoved(Swipe(direction));
    EXPECT_EQ(arrow->GetActiveDirection(), direction);
    EXPECT_EQ(arrow->GetActiveWaypoint(), exits[static_cast<size_t>(direction)]);
    // The arrow looks from the exit toward the middle, upright.
    ExpectNear(mesh->forward(), engine::Normalize(-exits[static_cast<size_t>(direction)]->position()));
    // The mesh sits 1 m above the plane of the exits, so aiming along the line between mesh and
    // exit would tilt it. The facing has to stay level.
    ExpectNear(mesh->up(), {0, 1, 0});
  }
}

TEST_F(ArrowTest, FourPressesBringTheArrowBackToItsFirstDirection) {
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    arrow->OnTapChanged(Press());
    seen.push_back(arrow->GetActiveDirection());
  }
  // Each press adds one and wraps after the fourth exit: 0 to 1, 2, 3 and back to 0.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0}));
  MsgEvtTapChanged held;
  // Held but not just pressed: if this counted, the direction would run on for as long as a finger
  // stays down.
  held.status = true;
  arrow->OnTapChanged(held);
  EXPECT_EQ(arrow->GetActiveDirection(), 0);
}

TEST_F(ArrowTest, ADirectionWithoutAnExitIsIgnored) {
  // Starts from 2 and not from the initial 0, so that a bad direction falling back to the first
  // exit would be noticed.
  arrow->OnSwipeMoved(Swipe(2));
  // Covers both sides of the valid range 0 to 3, including the values right next to it, -1 and 4.
  for (int16_t direction : {-1, 4, 7}) {
    arrow->OnSwipeMoved(Swipe(direction));
    EXPECT_EQ(arrow->GetActiveDirection(), 2) << direction;
    EXPECT_EQ(arrow->GetActiveWaypoint(), exits[2]);
  }
}

TEST_F(ArrowTest, SwipesReachTheArrowThroughItsControl) {
  auto* registry = engine::SceneObject::Create("LevelControls")->AddComponent<LevelControls>();
  // Init comes after the scene is loaded, so the arrow already exists when the registry is set up.
  // Controls are handed to the player only after that.
  registry->Init();
  DeviceConnection player;
  registry->TakeControls(player, 1);
  ASSERT_EQ(player.roles.size(), 1u);
  EXPECT_EQ(player.roles[0].widgetType, WidgetType::SwipeDirection);
  MsgEvtSwipeMoved swipe = Swipe(1);
  // Equals the _controlId that the scene gives the arrow; the registry needs it to route the
  // swipe.
  swipe.controlIndex = 0;
  registry->OnSwipeMoved(swipe);
  EXPECT_EQ(arrow->GetActiveWaypoint(), exits[1]);
}

TEST_F(ArrowTest, ACreatureReachingTheArrowWayPointHeadsForTheActiveExit) {
  auto* entry = engine::SceneManager::GetActiveScene()->Find("Arrow/Entry")->GetComponent<WayPoint>();
  Creature blorin = MakeCreature("Blorin", {0, 0, -1}, true, true);
  // Two rounds with the same creature show that the exit is looked up on arrival: the second swipe
  // has to replace the target left by the first.
  for (int16_t direction : {1, 3}) {
    arrow->OnSwipeMoved(Swipe(direction));
    blorin.character->OnWayPointReached(entry);
    EXPECT_EQ(blorin.pathFinder->_targetWayPoint.get(), exits[static_cast<size_t>(direction)]) << direction;
  }
}

TEST_F(ArrowTest, ACreatureComingIntoABusyCrossingWaitsBeforeItWalksOn) {
  Creature inside = MakeCreature("Inside", {0, 0, 0});
  // Lets the triggers count the creature in the middle before the second one comes in.
  engine.RunFrames(2);
  Creature late = MakeCreature("Late", {0, 0, -10});
  late.Face({0, 0, 1});
  // The outer trigger reaches from -4 to 4 along z and the inner one from -0.5 to 0.5. Moving from
  // -10 to -3.5 therefore enters the outer one without touching the inner.
  late.character->transform()->SetPosition({0, 0, -3.5f});
  engine.RunFrames(2);
  EXPECT_EQ(late.state->calls, (std::vector<std::string>{"idle"}));
  // Waiting applies to the newcomer; the creature already in the middle is left alone.
  EXPECT_TRUE(inside.state->calls.empty());
  engine.RunFrames(6);
  EXPECT_EQ(late.state->calls, (std::vector<std::string>{"idle"}));
  engine.RunFrames(10);
  // Still idle after 8 frames and walking by frame 18. The test never moves the creature inside,
  // so the wait ends by time and not by the crossing becoming empty.
  EXPECT_EQ(late.state->calls, (std::vector<std::string>{"idle", "walk"}));
}

TEST_F(ArrowTest, ACreatureComingIntoAFreeCrossingWalksStraightOn) {
  Creature late = MakeCreature("Late", {0, 0, -10});
  late.character->transform()->SetPosition({0, 0, -3.5f});
  // Longer than the 18 frames in which a waiting creature has gone idle and walked on, so a late
  // reaction would show up too.
  engine.RunFrames(20);
  EXPECT_TRUE(late.state->calls.empty());
}

TEST_F(ArrowTest, AWaitingCreatureThatIsGoneIsNotWokenUp) {
  // The returned handle is dropped on purpose. The creature itself stays in the scene and keeps
  // the crossing busy, as the idle call below confirms.
  MakeCreature("Inside", {0, 0, 0});
  engine.RunFrames(2);
  Creature late = MakeCreature("Late", {0, 0, -10});
  late.character->transform()->SetPosition({0, 0, -3.5f});
  engine.RunFrames(2);
  ASSERT_EQ(late.state->calls, (std::vector<std::string>{"idle"}));
  engine::Object::DestroyImmediate(late.character->sceneObject());
  // Runs past the moment when the wait would end. There is no expectation to check: the test
  // passes if waking a destroyed creature is skipped without a crash.
  engine.RunFrames(20);
}

}  // namespace
}  // namespace trapkinds
