/*
 * Drives a kinematic lift's reactions to creatures by raising its character counter's enter and
 * exit events by hand. The fixture loads a scene with one lift between two heights, keeps pointers
 * to the lift and its counter, and steps the engine once before a test begins. The tests then
 * compare the rider's path speed, velocity and waypoints before and after an event or a ride. A
 * last test works without the fixture: it loads blocks with incomplete scene data and checks what
 * is logged and that they stay at their height.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/traps/TrapKindsWorld.h"
#include "creatures/CharacterCountingCollision.h"
#include "creatures/Jumping.h"
#include "creatures/WayPoint.h"
#include "traps/blocks/MovableBallVelocity.h"
#include "traps/blocks/MovableBlockForce.h"
#include "traps/blocks/MovableBlockVelocityVertical.h"

namespace trapkinds {
namespace {

constexpr const char* kLiftScene = R"({"version": 1, "objects": [
    {"id": "down", "name": "Down", "position": [0, 0, 0]},
    {"id": "up", "name": "Up", "position": [0, 3, 0]},
    {"name": "Lift", "components": [
      {"type": "Rigidbody", "fields": {"useGravity": false, "isKinematic": true}},
      {"type": "BoxCollider", "fields": {"size": [2, 0.5, 2]}},
      {"type": "CharacterCountingCollision"},
      {"type": "MovableBlockVelocityVertical", "fields": {"openTarget": "@down#Transform", "closedTarget": "@up#Transform"}}]}]})";

class LiftBlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadScene("Lift", kLiftScene);
    auto* object = engine::SceneManager::GetActiveScene()->Find("Lift");
    lift = object->GetComponent<MovableBlockVelocityVertical>();
    counter = object->GetComponent<CharacterCountingCollision>();
    engine.Step();
  }
  // A rider away from the lift (the test feeds the counter) with a path follower.
  Creature Rider(const std::string& name) {
    // The lift's collider is 2 wide around the origin and ends at x = 1, so a rider at x = 10 has
    // no contact with it that could add events to those the test raises.
    Creature c = MakeCreature(name, {10, 1, 0}, true, true);
    // All three components are non-zero and differ, so a change to the vertical part can be told
    // from a change to the horizontal one.
    c.body->SetVelocity({3, 2, 4});
    return c;
  }

  engine::Engine engine;
  MovableBlockVelocityVertical* lift = nullptr;
  CharacterCountingCollision* counter = nullptr;
};

TEST_F(LiftBlockTest, RidersWalkSlowerAndLoseTheLiftsVerticalSpeedWhenTheyWalkOff) {
  Creature walker = Rider("Walker");
  counter->OnEnterEvent(walker.character);
  EXPECT_FLOAT_EQ(walker.pathFinder->_speedMultiplier, 0.8f);
  counter->OnExitEvent(walker.character);
  EXPECT_FLOAT_EQ(walker.pathFinder->_speedMultiplier, 1.0f);
  // 29 is 3² + 2² + 4², the squared length of the rider's velocity. The expected result divides by
  // the full length, scales by 1.5 and only then drops y, which gives about (0.84, 0, 1.11). The
  // horizontal speed is therefore about 1.39 and not 1.5.
  const float n = std::sqrt(29.0f);
  ExpectNear(walker.body->velocity(), {1.5f * 3 / n, 0, 1.5f * 4 / n});
}

TEST_F(LiftBlockTest, ARiderThatJumpsOffKeepsItsSpeed) {
  Creature jumper = Rider("Jumper");
  auto* jumpingObject = engine::SceneObject::Create("RealJumping", jumper.states->transform());
  // The object is switched off before the component is added, so the Jumping state can be the
  // current one without running.
  jumpingObject->SetActive(false);
  counter->OnEnterEvent(jumper.character);
  // The state changes between enter and exit, because the exit is where a jumper is told from a
  // walker: it leaves both the 0.8 multiplier and the velocity as they are.
  jumper.states->currentState = jumpingObject->AddComponent<Jumping>();
  counter->OnExitEvent(jumper.character);
  EXPECT_FLOAT_EQ(jumper.pathFinder->_speedMultiplier, 0.8f);
  ExpectNear(jumper.body->velocity(), {3, 2, 4});
}

TEST_F(LiftBlockTest, WhenTheLiftStopsItsRidersJoinTheGraphAgainFromWhereTheyStand) {
  Creature rider = Rider("Rider");
  auto* wp = engine::SceneObject::Create("WP")->AddComponent<WayPoint>();
  rider.pathFinder->_srcWayPoint = wp;
  rider.pathFinder->_targetWayPoint = wp;
  counter->OnEnterEvent(rider.character);
  // True selects the closed target, which this scene places at y = 3.
  lift->SetTarget(true);
  engine.Step();
  EXPECT_TRUE(lift->IsBlockMoving());
  // Starting to move leaves the waypoints alone; they are cleared when the lift comes to a stop.
  EXPECT_EQ(rider.pathFinder->_srcWayPoint.get(), wp);
  // The cap of 60 steps turns a lift that never arrives into a failed check below instead of an
  // endless loop.
  for (int i = 0; i < 60 && lift->IsBlockMoving(); ++i) engine.Step();
  // The comparison is exact, so the lift has to end on its target and not merely close to it.
  EXPECT_EQ(lift->transform()->position(), Vector3(0, 3, 0));
  EXPECT_FALSE(rider.pathFinder->_srcWayPoint);
  EXPECT_FALSE(rider.pathFinder->_targetWayPoint);
  EXPECT_EQ(rider.body->velocity().y, 0.0f);
}

TEST_F(LiftBlockTest, ADisabledLiftStopsListening) {
  Creature walker = Rider("Walker");
  lift->SetEnabled(false);
  counter->OnEnterEvent(walker.character);
  EXPECT_FLOAT_EQ(walker.pathFinder->_speedMultiplier, 1.0f);
  lift->SetEnabled(true);
  // The walker leaves and enters again to give the re-enabled lift a fresh enter event, as it did
  // not react to the first one.
  counter->OnExitEvent(walker.character);
  counter->OnEnterEvent(walker.character);
  EXPECT_FLOAT_EQ(walker.pathFinder->_speedMultiplier, 0.8f);
}

// Blocks whose scene data lacks a target or the body are reported on creation and never move.
TEST(MovableBlockMissingPartsTest, ABlockWithoutATargetOrBodyIsReportedAndStaysPut) {
  engine::Engine engine;
  // The capture has to exist before the scene loads, because the reports are written while the
  // blocks are created.
  engine::LogCapture log;
  LoadScene("Broken", R"({"version": 1, "objects": [
      {"id": "open", "name": "Open", "position": [0, 0, 0]},
      {"name": "NoClosed", "position": [1, 0, 0], "components": [
        {"type": "Rigidbody", "fields": {"useGravity": false, "isKinematic": true}},
        {"type": "MovableBlockVelocity", "fields": {"openTarget": "@open#Transform"}}]},
      {"name": "NoBody", "position": [2, 0, 0], "components": [
        {"type": "MovableBlockForce", "fields": {"openTarget": "@open#Transform"}}]},
      {"name": "Ball", "position": [3, 0, 0], "components": [
        {"type": "Rigidbody", "fields": {"useGravity": false, "isKinematic": true}},
        {"type": "MovableBallVelocity"}]}]})");
  EXPECT_EQ(log.Count("[MovableBlockBase] NoClosed has no open or closed target; it never moves"), 1) << log.Text();
  EXPECT_EQ(log.Count("[MovableBlockBase] NoBody has no rigid body; it never moves"), 1) << log.Text();
  EXPECT_EQ(log.Count("[MovableBlockBase] Ball has no open or closed target; it never moves"), 1) << log.Text();
  auto* scene = engine::SceneManager::GetActiveScene();
  for (const char* name : {"NoClosed", "NoBody", "Ball"}) {
    // Asking for the base type finds whichever kind of block the object carries, so one loop
    // covers the velocity, force and ball blocks.
    auto* block = scene->Find(name)->GetComponent<MovableBlockBase>();
    block->SetTarget(true);
    engine.RunFrames(3);
    EXPECT_FALSE(block->IsBlockMoving()) << name;
    EXPECT_EQ(block->transform()->position().y, 0.0f) << name;
  }
}

}  // namespace
}  // namespace trapkinds
