#include <gtest/gtest.h>

#include "tests/traps/TrapKindsWorld.h"
#include "framework/core/ExtRigidBody.h"
#include "level/BlorinInGame.h"
#include "level/PlayingSubstate.h"
#include "traps/jump/LandingBlock.h"

namespace trapkinds {
namespace {

class LandingBlockTest : public ::testing::Test {
 protected:
  // A 4 m catching volume 5 m up; the landing point lies below it, 6 m away along x.
  void SetUp() override {
    auto* object = engine::SceneObject::Create("LandingBlock");
    object->transform()->SetPosition({0, 5, 0});
    MakeTriggerBox(object, {4, 4, 4});
    block = object->AddComponent<LandingBlock>();
    block->landingPoint = MakePoint("Landing", {6, 0, 0});
  }
  // A creature over nothing, with a no-gravity flight state that is not running, that moves
  // into the volume at `velocity`.
  template <class CreatureType = Character>
  Creature Airborne(const std::string& name, const Vector3& velocity) {
    Creature c = MakeCreature<CreatureType>(name, {0, 20, 0}, false);
    c.floor->_noRaysHittingFloor = true;
    auto* flightObject = engine::SceneObject::Create("Flight", c.states->transform());
    flightObject->SetActive(false);
    auto* flight = flightObject->AddComponent<RecordingState>();
    flight->characterStates = c.states;
    c.states->flyingNoGravity = flight;
    c.character->transform()->SetPosition({0, 5, 0});
    c.body->SetVelocity(velocity);
    return c;
  }

  engine::Engine engine;
  LandingBlock* block = nullptr;
};

TEST_F(LandingBlockTest, ACreatureFallingTowardTheLandingPointIsSteeredOntoIt) {
  Creature falling = Airborne("Falling", {0, -1, 0});
  engine.Step();
  const Vector3 v = falling.body->velocity();
  EXPECT_NEAR(v.y, -1.0f, 1e-4f);
  EXPECT_GT(v.x, 0.5f);
  EXPECT_NEAR(v.z, 0.0f, 1e-4f);
  // Just the horizontal speed of a flight from where it was caught down onto the point.
  const Vector3 expected = Tolvan::ExtRigidBody::GetLaunchVelocityToPoint(falling.body, {6, 0, 0}, v.y);
  EXPECT_NEAR(v.x, expected.x, 0.1f);
  EXPECT_TRUE(block->characters.empty());
}

TEST_F(LandingBlockTest, ACreatureRisingAwayFromThePointIsNotSteeredButStaysListed) {
  Creature rising = Airborne("Rising", {0, 1, 0});
  engine.RunFrames(2);
  ExpectNear(rising.body->velocity(), {0, 1, 0});
  ASSERT_EQ(block->characters.size(), 1u);
  // Turning down while still inside, it is caught then.
  rising.body->SetVelocity({0, -1, 0});
  engine.Step();
  EXPECT_GT(rising.body->velocity().x, 0.5f);
  EXPECT_TRUE(block->characters.empty());
}

TEST_F(LandingBlockTest, CreaturesInFlightOrOverFloorAreNeverSteered) {
  Creature flying = Airborne("Flying", {0, -1, 0});
  flying.states->setState(flying.states->flyingNoGravity);
  Creature overFloor = Airborne("OverFloor", {0, -1, 0});
  overFloor.floor->_noRaysHittingFloor = false;
  Creature plain = Airborne("Plain", {0, -1, 0});
  plain.states->flyingNoGravity = nullptr;
  engine.RunFrames(2);
  for (const Creature* c : {&flying, &overFloor, &plain}) ExpectNear(c->body->velocity(), {0, -1, 0});
  EXPECT_EQ(block->characters.size(), 3u);
}

TEST_F(LandingBlockTest, LeavingTheVolumeUnlistsACreature) {
  Creature rising = Airborne("Rising", {0, 1, 0});
  engine.Step();
  ASSERT_EQ(block->characters.size(), 1u);
  rising.character->transform()->SetPosition({0, 30, 0});
  engine.RunFrames(2);
  EXPECT_TRUE(block->characters.empty());
}

// A creature that dies or is rescued inside leaves the list at once, every entry of it.
TEST_F(LandingBlockTest, ADeadOrRescuedCreatureLeavesTheListEntirely) {
  for (const bool dies : {true, false}) {
    SCOPED_TRACE(dies ? "dies" : "rescued");
    Creature rising = Airborne<BlorinInGame>("Rising", {0, 1, 0});
    engine.Step();
    auto* blorin = static_cast<BlorinInGame*>(rising.character);
    block->characters.emplace_back(blorin);
    ASSERT_EQ(block->characters.size(), 2u);
    if (dies)
      PlayingSubstate::onBlorinDeadEvent.Raise(blorin);
    else
      PlayingSubstate::onBlorinRescuedEvent.Raise(1, blorin);
    EXPECT_TRUE(block->characters.empty());
    engine::Object::Destroy(rising.character->sceneObject());
    engine.Step();
  }
}

}  // namespace
}  // namespace trapkinds
