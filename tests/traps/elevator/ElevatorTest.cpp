/*
 * Runs an elevator along a rail of three stations and checks how wheel input moves it, where it
 * stops, whom it carries and how a rider gets off. Wheel records are averaged into a speed, a
 * stepped frame turns that speed into the platform's velocity, and reaching or snapping to a
 * station stops it again. Rider cases put a creature on the platform through its platform type,
 * which adds a behaviour that claims the ride and picks a way point to jump to. Effects show up
 * when the engine steps, so most cases set something, step and then look. Loops that wait for an
 * event have a frame limit, so a failure ends in a check and not in a hang.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/traps/TrapKindsWorld.h"
#include "creatures/Dancing.h"
#include "creatures/Falling.h"
#include "creatures/WayPoint.h"
#include "engine/render/Camera.h"
#include "level/BlorinInGame.h"
#include "traps/behaviours/ElevatorTrapBehaviour.h"
#include "traps/elevator/ElevatorPlatform.h"
#include "traps/elevator/RailLink.h"
#include "traps/elevator/RailLinkSnap.h"
#include "traps/elevator/TrapElevator.h"
#include "traps/jump/JumpBlock.h"

namespace trapkinds {
namespace {

// Three stations along +x, 4 apart; the platform starts on the first. The
// middle station has a jump block and two landing way points off to +z; the
// last one a way point straight ahead.
constexpr const char* kElevatorScene = R"({"version": 1, "objects": [
    {"name": "Elevator", "components": [
      {"type": "TrapElevator", "fields": {"startRailLink": "@a"}}],
     "children": [
      {"name": "Platform", "components": [
        {"type": "Rigidbody", "id": "body", "fields": {"useGravity": false, "isKinematic": true}},
        {"type": "BoxCollider", "fields": {"size": [2, 0.2, 2]}},
        {"type": "RailLinkSnap", "id": "snap", "fields": {"elevatorPlatform": "@platform", "snapDistance": 1.0}},
        {"type": "ElevatorPlatform", "id": "platform", "fields": {"body": "@body", "snapDetector": "@snap"}}]},
      {"name": "A", "position": [0, 0, 0], "components": [
        {"type": "RailLink", "id": "a", "fields": {"_frontRailLink": "@b"}}]},
      {"name": "B", "position": [4, 0, 0], "components": [
        {"type": "RailLink", "id": "b", "fields": {"_backRailLink": "@a", "_frontRailLink": "@c",
          "jumpBlocks": ["@jump"], "landingWayPoints": ["@w1", "@w2"]}}]},
      {"name": "C", "position": [8, 0, 0], "components": [
        {"type": "RailLink", "id": "c", "fields": {"_backRailLink": "@b", "landingWayPoints": ["@w3"]}}]}]},
    {"name": "Jump", "position": [4, 0, 0], "components": [{"type": "JumpBlock", "id": "jump"}]},
    {"name": "W1", "position": [4.5, 0, 3], "components": [{"type": "WayPoint", "id": "w1"}]},
    {"name": "W2", "position": [3.5, 0, 3], "components": [{"type": "WayPoint", "id": "w2"}]},
    {"name": "W3", "position": [11, 0, 0], "components": [{"type": "WayPoint", "id": "w3"}]}]})";

// A dancing state that writes down its jumps instead of taking them.
class RecordingDance : public Dancing {
  ENGINE_TYPE(RecordingDance, Dancing)
  void jumpTo(const Vector3& pos, float, bool) override { jumpTos.push_back(pos); }
  // Just the targets are kept, since no case looks at the other two arguments of a dance jump.
  std::vector<Vector3> jumpTos;
};

// One wheel record: delta is the turn since the record before, timestamp is in seconds, and
// pressed = false lets the wheel go.
MsgEvtWheelSpun Wheel(float timestamp, float delta, bool pressed = true) {
  MsgEvtWheelSpun data;
  data.timestamp = timestamp;
  data.delta = delta;
  data.pressed = pressed;
  return data;
}

class ElevatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadScene("Elevator", kElevatorScene);
    auto* scene = engine::SceneManager::GetActiveScene();
    elevator = scene->Find("Elevator")->GetComponent<TrapElevator>();
    platform = elevator->elevatorPlatform();
    // The same body that the elevator drives, kept as a raw pointer so that cases can read or
    // place it directly.
    body = platform->body.get();
    b = scene->Find("B")->GetComponent<RailLink>();
    c = scene->Find("C")->GetComponent<RailLink>();
    jump = scene->Find("Jump")->GetComponent<JumpBlock>();
    // One frame lets the loaded components start before a case uses them.
    engine.Step();
  }
  // Three records 1/30 s apart: averageSpeed 3 × the sign of delta.
  void Spin(float delta, float start = 0.0f) {
    // A speed needs two records, so three give two values, each 0.1 / (1/30) = 3 when delta is
    // 0.1.
    for (int i = 0; i < 3; ++i) elevator->OnWheelSpun(Wheel(start + i / 30.0f, delta));
  }
  // Its timestamp lies well after the records of Spin, which start at 0 by default.
  void Release() { elevator->OnWheelSpun(Wheel(10.0f, 0.0f, false)); }
  Vector3 PlatformPosition() const { return body->position(); }

  engine::Engine engine;
  TrapElevator* elevator = nullptr;
  ElevatorPlatform* platform = nullptr;
  engine::Rigidbody* body = nullptr;
  RailLink* b = nullptr;
  RailLink* c = nullptr;
  JumpBlock* jump = nullptr;
};

TEST_F(ElevatorTest, TheWheelSpeedIsAveragedOverItsWindow) {
  Spin(0.1f);
  EXPECT_NEAR(elevator->AverageSpeed(), 3.0f, 1e-3f);
  // The handler just stores the speed; the platform gets its velocity in the next frame.
  engine.Step();
  // 3 × 10 shortened to the top speed.
  EXPECT_NEAR(engine::Magnitude(body->velocity()), 2.0f, 1e-4f);
  // A positive wheel drives towards the front station. This scene has no camera that could turn
  // the direction round.
  EXPECT_GT(body->velocity().x, 0.0f);
}

TEST_F(ElevatorTest, ARecordOutsideTheWindowDropsTheOldestButStillCountsFromIt) {
  for (float t : {0.0f, 0.05f, 0.08f, 0.15f}) elevator->OnWheelSpun(Wheel(t, 0.1f));
  // The fourth record pushes out the one at 0. The value for 0.08 is still measured from that
  // dropped record, giving 0.1 / 0.08, and the last one spans 0.15 - 0.08 = 0.07.
  EXPECT_NEAR(elevator->AverageSpeed(), (0.1f / 0.08f + 0.1f / 0.07f) / 2.0f, 1e-3f);
}

TEST_F(ElevatorTest, WhilePausedARecordOnlyUpdatesTheHold) {
  // Scale 0 is the pause. The records still arrive, but the average has to stay at 0.
  engine::Time::SetTimeScale(0.0f);
  Spin(0.1f);
  EXPECT_EQ(elevator->AverageSpeed(), 0.0f);
  // The scale is set through a static call, so it is put back before the case ends.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(ElevatorTest, CrossingAMiddleStationStopsThePlatformAndRaisesItsEventOnce) {
  int reached = 0;
  // The address of the counter serves as the subscriber's key. Other stations add 0, so the count
  // is for the middle one alone.
  elevator->onReachedRailLinkEvent.Add(static_cast<const void*>(&reached),
                                       [&](RailLink* link) { reached += link == b; });
  // Switched off by hand, so that finding it enabled later shows that the arrival did it.
  jump->SetEnabled(false);
  Spin(0.1f);
  for (int i = 0; i < 200 && !(elevator->RailLinkReached() && elevator->nearestRailLink() == b); ++i) engine.Step();
  ASSERT_TRUE(elevator->RailLinkReached());
  EXPECT_NEAR(PlatformPosition().x, 4.0f, 0.1f);
  EXPECT_EQ(reached, 1);
  // The stop happens although the wheel is still held.
  EXPECT_EQ(body->velocity(), Vector3(0, 0, 0));
  EXPECT_TRUE(jump->enabled());
  // Held on, it moves on in the next frame and keeps the station reached for
  // one unit.
  for (int i = 0; i < 5; ++i) engine.Step();
  EXPECT_GT(PlatformPosition().x, 4.0f);
  EXPECT_LT(PlatformPosition().x, 5.0f);
  EXPECT_TRUE(elevator->RailLinkReached());
  // 5.1 is more than one unit past the station at 4. The extra step afterwards lets the elevator
  // take in the new position.
  for (int i = 0; i < 60 && PlatformPosition().x < 5.1f; ++i) engine.Step();
  engine.Step();
  EXPECT_FALSE(elevator->RailLinkReached());
  // Leaving the station must not raise the event again.
  EXPECT_EQ(reached, 1);
}

TEST_F(ElevatorTest, AtTheLastStationThePlatformGoesNoFurther) {
  Spin(0.1f);
  // Far more frames than the trip needs, so the wheel keeps pushing against the end of the rail
  // for a while.
  for (int i = 0; i < 600; ++i) engine.Step();
  EXPECT_NEAR(PlatformPosition().x, 8.0f, 1e-4f);
  EXPECT_EQ(elevator->nearestRailLink(), c);
}

TEST_F(ElevatorTest, AReleasedPlatformInASnapZoneSnapsOntoTheStation) {
  Spin(0.1f);
  // Drive it to 0.6 before the middle station, then let go.
  for (int i = 0; i < 200 && PlatformPosition().x < 3.4f; ++i) engine.Step();
  // At about 3.4 the platform is 0.6 from the station, inside the snap distance of 1.0.
  Release();
  for (int i = 0; i < 240; ++i) engine.Step();
  ExpectNear(PlatformPosition(), {4, 0, 0});
  // Either way of being at rest will do: held as kinematic, or free with next to no speed left.
  EXPECT_TRUE(body->isKinematic() || engine::Magnitude(body->velocity()) < 1e-3f);
}

TEST_F(ElevatorTest, ANegativeWheelWithTheCameraLookingAgainstTheRailMovesToTheFront) {
  // The camera looks along +x, so its right points against the platform's
  // forward (+z).
  std::string scene = kElevatorScene;
  // The first bracket opens the object list, so the camera becomes its first entry; the comma at
  // the end of the inserted text keeps the JSON valid.
  scene.replace(scene.find("[") + 1, 0,
                R"({"name": "Camera", "tag": "MainCamera", "euler": [0, 90, 0],
                    "components": [{"type": "Camera"}]},)");
  LoadScene("Elevator2", scene);
  // The fixture's pointers belong to the scene loaded in SetUp, so this case looks up its own
  // elevator and sends the wheel records itself instead of through Spin.
  auto* again = engine::SceneManager::GetActiveScene()->Find("Elevator")->GetComponent<TrapElevator>();
  engine.Step();
  // Negative here, yet the platform goes forward: the camera's right is -z while the platform
  // faces +z, and that opposition flips the sign.
  for (int i = 0; i < 3; ++i) again->OnWheelSpun(Wheel(i / 30.0f, -0.1f));
  engine.Step();
  EXPECT_GT(again->elevatorPlatform()->body->velocity().x, 0.0f);
}

TEST_F(ElevatorTest, OnlyTheFirstPlayerCreatureRidesAndOthersArePushedAwayFromIt) {
  // A plain Character is no player creature, so it neither takes the ride nor gets a velocity.
  Creature virus = MakeCreature("Virus", {0.5f, 0.5f, 0});
  elevator->OnCharacterStayOnElevator(virus.character);
  EXPECT_EQ(elevator->rider(), nullptr);
  EXPECT_EQ(elevator->velocity(virus.character), Vector3(0, 0, 0));
  Creature rider = MakeCreature<BlorinInGame>("Rider", {0.5f, 0.5f, 0});
  Creature second = MakeCreature<BlorinInGame>("Second", {-0.5f, 0.5f, 0});
  elevator->OnCharacterStayOnElevator(rider.character);
  elevator->OnCharacterStayOnElevator(second.character);
  EXPECT_EQ(elevator->rider(), rider.character);
  // A rider on board switches off the station's jump block, even with the platform still at the
  // first station.
  EXPECT_FALSE(jump->enabled());
  // Pulled to the centre, the second one pushed off along -x at 10 units per
  // second.
  ExpectNear(elevator->velocity(rider.character), Vector3(-0.5f, -0.5f, 0) * 10.0f);
  ExpectNear(elevator->velocity(second.character), {-10, 0, 0});
  // When somebody other than the rider leaves, the ride goes on.
  elevator->OnCharacterExitsElevator(second.character);
  EXPECT_EQ(elevator->rider(), rider.character);
  elevator->OnCharacterExitsElevator(rider.character);
  EXPECT_EQ(elevator->rider(), nullptr);
  EXPECT_TRUE(jump->enabled());
}

TEST_F(ElevatorTest, AfterTheLevelEndsTheElevatorCarriesNobody) {
  Creature rider = MakeCreature<BlorinInGame>("Rider", {0.5f, 0.5f, 0});
  elevator->OnCharacterStayOnElevator(rider.character);
  Spin(0.1f);
  engine.Step();
  // The rider is still on board here, so the zero velocity comes from the end of the level and not
  // from a missing rider.
  elevator->OnLevelFinished();
  EXPECT_EQ(elevator->velocity(rider.character), Vector3(0, 0, 0));
  EXPECT_EQ(body->velocity(), Vector3(0, 0, 0));
  EXPECT_TRUE(body->isKinematic());
}

TEST(ElevatorRailTest, AnElevatorWithoutRailLinksStaysWhereItIsAndSaysSo) {
  engine::Engine engine;
  // Has to exist before the load, because the message is looked for before any frame is stepped.
  engine::LogCapture log;
  LoadScene("Bare", R"({"version": 1, "objects": [
    {"name": "Elevator", "components": [{"type": "TrapElevator"}], "children": [
      {"name": "Platform", "components": [
        {"type": "Rigidbody", "id": "body", "fields": {"useGravity": false}},
        {"type": "ElevatorPlatform", "fields": {"body": "@body"}}]}]}]})");
  auto* elevator = engine::SceneManager::GetActiveScene()->Find("Elevator")->GetComponent<TrapElevator>();
  EXPECT_FALSE(elevator->HasRail());
  EXPECT_NE(log.Text().find("[ElevatorController] Elevator has no rail links; "
                            "it stays where it is"),
            std::string::npos);
  // The same records that move a railed platform at full speed.
  for (int i = 0; i < 3; ++i) elevator->OnWheelSpun(Wheel(i / 30.0f, 0.1f));
  engine.Step();
  EXPECT_EQ(elevator->elevatorPlatform()->body->velocity(), Vector3(0, 0, 0));
}

// A rider on the platform, with the behaviour its platform type gives it.
class ElevatorRiderTest : public ElevatorTest {
 protected:
  // Boarding goes through the change of platform type, which adds the behaviour. The creature
  // becomes the rider in a later step, so a case steps before it relies on that.
  Creature Board(const Vector3& heading) {
    Creature rider = MakeCreature<BlorinInGame>("Rider", {0, 0.5f, 0}, true, true);
    // The path heading and the facing are set alike; a case can then change one of them alone.
    rider.pathFinder->_currDir = heading;
    rider.Face(heading);
    rider.character->OnPlatformTypeChanged(PlatformType::Elevator, elevator);
    behaviour = rider.character->GetComponent<ElevatorTrapBehaviour>();
    return rider;
  }
  ElevatorTrapBehaviour* behaviour = nullptr;
};

TEST_F(ElevatorRiderTest, ACreatureSteppingOnBecomesTheRiderOnceItIsNotFalling) {
  Creature rider = MakeCreature<BlorinInGame>("Rider", {0, 0.5f, 0}, true, true);
  auto* fallingObject = engine::SceneObject::Create("Falling", rider.states->transform());
  // Inactive, so the state does not run by itself. Being the current state is enough to hold back
  // the ride.
  fallingObject->SetActive(false);
  rider.states->currentState = fallingObject->AddComponent<Falling>();
  rider.character->OnPlatformTypeChanged(PlatformType::Elevator, elevator);
  ASSERT_NE(rider.character->GetComponent<ElevatorTrapBehaviour>(), nullptr);
  engine.Step();
  EXPECT_EQ(elevator->rider(), nullptr);
  // Back to a state that is not falling: the behaviour tries again each frame and now claims the
  // ride.
  rider.states->currentState = rider.state;
  engine.Step();
  EXPECT_EQ(elevator->rider(), rider.character);
  // Stepping off destroys the behaviour and releases the rider.
  rider.character->OnPlatformTypeChanged(PlatformType::Path, nullptr);
  // The behaviour goes away, and frees the elevator, by the end of this frame.
  engine.Step();
  EXPECT_EQ(rider.character->GetComponent<ElevatorTrapBehaviour>(), nullptr);
  EXPECT_EQ(elevator->rider(), nullptr);
  EXPECT_TRUE(jump->enabled());
}

TEST_F(ElevatorRiderTest, ARiderGetsOffAtAMiddleStationWithAWayPointAhead) {
  Creature rider = Board({0, 0, 1});
  engine.Step();
  Spin(0.1f);
  // The creature is set back onto the moving platform by hand after each step, since nothing else
  // here makes it follow.
  for (int i = 0; i < 200 && rider.state->jumpTos.empty(); ++i) {
    engine.Step();
    rider.character->transform()->SetPosition(PlatformPosition() + Vector3(0, 0.5f, 0));
  }
  ASSERT_FALSE(rider.state->jumpTos.empty());
  // With the rider near (4, 0.5, 0), one unit past the way point at (3.5, 0, 3) comes to about
  // (3.3, -0.2, 4.0), which the loose bounds below allow for.
  const RecordingState::JumpTo& jump = rider.state->jumpTos.front();
  // One unit beyond the way point at (3.5, 0, 3), seen from near the station.
  EXPECT_GT(jump.target.z, 3.9f);
  EXPECT_LT(jump.target.x, 4.0f);
  EXPECT_FLOAT_EQ(jump.time, 1.0f);
  EXPECT_TRUE(jump.rotate);
}

TEST_F(ElevatorRiderTest, OfTwoEqualWayPointsTheLaterOneIsChosen) {
  Creature rider = Board({0, 0, 1});
  // From x = 4 the way points at 4.5 and 3.5 lie equally far to either side of the heading, about
  // 9.5 degrees each, so neither is better.
  rider.character->transform()->SetPosition({4, 0.5f, 0});
  auto* w2 = engine::SceneManager::GetActiveScene()->Find("W2")->GetComponent<WayPoint>();
  // On a tie the later entry of landingWayPoints wins, here the second.
  EXPECT_EQ(b->GetBestWayPoint(rider.character), w2);
  // An inactive way point is skipped.
  w2->sceneObject()->SetActive(false);
  EXPECT_EQ(b->GetBestWayPoint(rider.character)->sceneObject()->name(), "W1");
}

TEST_F(ElevatorRiderTest, AWayPointTwentyDegreesOffTheHeadingIsNeverChosen) {
  // The way point lies along +x from the station, so this heading misses it by 20 degrees.
  Creature rider = Board(engine::AngleAxis(20.0f, engine::Vec3::up) * Vector3(1, 0, 0));
  rider.character->transform()->SetPosition({8, 0.5f, 0});
  EXPECT_EQ(c->GetBestWayPoint(rider.character), nullptr);
  // Just the path heading changes here, not the facing, so it is the path heading that decides.
  rider.pathFinder->_currDir = {1, 0, 0};
  EXPECT_NE(c->GetBestWayPoint(rider.character), nullptr);
}

TEST_F(ElevatorRiderTest, AtTheEndStationADancingRiderJumpsOnlyOnceThePlatformIsThere) {
  Creature rider = Board({1, 0, 0});
  auto* dancingObject = engine::SceneObject::Create("Dancing", rider.states->transform());
  dancingObject->SetActive(false);
  auto* dancing = dancingObject->AddComponent<RecordingDance>();
  // Added by hand, so the state has to be given the creature's states itself.
  dancing->characterStates = rider.states;
  rider.states->currentState = dancing;
  engine.Step();
  // Nearest to the end station but more than one unit from it: nothing.
  body->SetPosition({6.8f, 0, 0});
  rider.character->transform()->SetPosition({6.8f, 0.5f, 0});
  engine.Step();
  EXPECT_EQ(elevator->nearestRailLink(), c);
  EXPECT_TRUE(dancing->jumpTos.empty());
  // Now 0.5 from the station, within the one unit that a jump needs. The creature is moved along
  // with the platform.
  body->SetPosition({7.5f, 0, 0});
  rider.character->transform()->SetPosition({7.5f, 0.5f, 0});
  engine.Step();
  ASSERT_FALSE(dancing->jumpTos.empty());
  const Vector3 w3(11, 0, 0);
  // One unit beyond the way point as seen from the rider: from (7.5, 0.5, 0) that is about (11.99,
  // -0.14, 0).
  ExpectNear(dancing->jumpTos.front(), w3 + engine::Normalize(w3 - rider.position()), 0.01f);
}

TEST_F(ElevatorRiderTest, WhenTheRiderIsHurtThePlatformStops) {
  Creature rider = Board({1, 0, 0});
  auto* hurtObject = engine::SceneObject::Create("Hurt", rider.states->transform());
  hurtObject->SetActive(false);
  auto* hurt = hurtObject->AddComponent<RecordingState>();
  // The behaviour recognises the hurt state by this field, so it is set before the change is
  // announced.
  rider.states->ouching = hurt;
  Spin(0.1f);
  engine.Step();
  // The platform has to be moving first, or the stop below would show nothing.
  ASSERT_GT(engine::Magnitude(body->velocity()), 0.0f);
  // The event alone is raised and no frame follows, so the stop must happen inside the handler.
  rider.states->onStateChangedEvent.Raise(rider.state, hurt);
  EXPECT_EQ(body->velocity(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace trapkinds
