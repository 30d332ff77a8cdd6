/*
 * Checks which creatures a jump zone throws to its landing point, when it does so, and how its
 * list of creatures inside stays correct. Creatures are moved into the zone and frames are run;
 * the fixture then compares the jumps recorded by each creature's state with the names collected
 * from the block's jump event. A creature without ground stays listed until it has some, which
 * several tests use to hold creatures inside. Death and rescue arrive as global events raised by
 * hand, not through physics.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/traps/TrapKindsWorld.h"
#include "level/BlorinInGame.h"
#include "level/PlayingSubstate.h"
#include "traps/jump/JumpBlock.h"

namespace trapkinds {
namespace {

class JumpBlockTest : public ::testing::Test {
 protected:
  // A 4 m jump zone at the origin whose landing point lies 5 m ahead (+z) and 1 m up.
  void SetUp() override {
    auto* object = engine::SceneObject::Create("JumpBlock");
    MakeTriggerBox(object, {4, 2, 4});
    block = object->AddComponent<JumpBlock>();
    block->landingPoint = MakePoint("Landing", {0, 1, 5});
    block->jumpingTime = 0.5f;
    // Names are appended in the order the event is raised, so comparing the vector checks both who
    // jumped and in which order.
    block->onBlorinJumpEvent.Add(this, [this](JumpBlock* from, engine::Transform* who) {
      EXPECT_EQ(from, block);
      jumped.push_back(who->sceneObject()->name());
    });
  }
  // A creature that walks into the zone, facing `facing`.
  template <class CreatureType = Character>
  Creature Arrive(const std::string& name, const Vector3& facing = {0, 0, 1}, bool grounded = true,
                  const Vector3& at = {0, 0, 0}) {
    // It starts 20 m behind the zone, well outside its 4 m, and is turned before it is moved in.
    // The block therefore never sees it inside with the wrong facing.
    Creature c = MakeCreature<CreatureType>(name, at + Vector3(0, 0, -20), grounded);
    c.Face(facing);
    c.character->transform()->SetPosition(at);
    return c;
  }

  engine::Engine engine;
  JumpBlock* block = nullptr;
  std::vector<std::string> jumped;
};

TEST_F(JumpBlockTest, AGroundedCreatureInsideJumpsToTheLandingPoint) {
  Creature blorin = Arrive("Blorin", {1, 0, 0});
  engine.RunFrames(2);
  ASSERT_EQ(blorin.state->jumpTos.size(), 1u);
  EXPECT_EQ(blorin.state->jumpTos[0].target, Vector3(0, 1, 5));
  EXPECT_EQ(blorin.state->jumpTos[0].time, 0.5f);
  EXPECT_TRUE(blorin.state->jumpTos[0].rotate);
  EXPECT_EQ(blorin.states->currentState.get(), blorin.jumping);
  EXPECT_EQ(jumped, (std::vector<std::string>{"Blorin"}));
  EXPECT_TRUE(block->blorinsInside().empty());
  EXPECT_TRUE(block->enabled());
  const float g = engine::Physics::gravity().y;
  // The velocity covers 5 m ahead in 0.5 s, so z is 10. Vertically it climbs 1 m against gravity:
  // with g = -9.81 that is (1 + 1.226) / 0.5, about 4.45 m/s.
  ExpectNear(blorin.body->velocity(), {0, (1.0f - 0.5f * g * 0.25f) / 0.5f, 10.0f}, 1e-3f);
}

TEST_F(JumpBlockTest, TowardsTargetOnlyThrowsCreaturesFacingTheLandingPoint) {
  block->jumpDirection = JumpBlock::JumpDirection::TowardsTarget;
  // This one looks about 27 degrees away from +z, so the facing test must tolerate a rough aim.
  // The other looks along +x, nearly square to the landing point.
  Creature facing = Arrive("Facing", engine::Normalize(Vector3(0.5f, 0, 1)), true, {0.5f, 0, 0});
  Creature away = Arrive("Away", {1, 0, 0}, true, {-0.5f, 0, 0});
  engine.RunFrames(3);
  ASSERT_EQ(facing.state->jumpTos.size(), 1u);
  EXPECT_FALSE(facing.state->jumpTos[0].rotate);
  EXPECT_TRUE(away.state->jumpTos.empty());
  ASSERT_EQ(block->blorinsInside().size(), 1u);
  EXPECT_EQ(block->blorinsInside()[0].get(), away.character->transform());
}

TEST_F(JumpBlockTest, ACreatureInTheAirJumpsOnceItTouchesGround) {
  Creature falling = Arrive("Falling", {0, 0, 1}, false);
  engine.RunFrames(3);
  EXPECT_TRUE(falling.state->jumpTos.empty());
  falling.floor->_hasFloor = true;
  engine.Step();
  EXPECT_EQ(falling.state->jumpTos.size(), 1u);
  EXPECT_EQ(jumped, (std::vector<std::string>{"Falling"}));
}

TEST_F(JumpBlockTest, ABlockThatSwitchesItselfOffStillThrowsEveryoneInsideThatFrame) {
  block->_inactiveWhileJump = true;
  // Both start without ground, so they wait in the list together. Giving them floor before the
  // same step makes the first jump switch the block off while the second creature is still to be
  // handled.
  Creature a = Arrive("A", {0, 0, 1}, false, {-1, 0, 0});
  Creature b = Arrive("B", {0, 0, 1}, false, {1, 0, 0});
  engine.RunFrames(2);
  a.floor->_hasFloor = true;
  b.floor->_hasFloor = true;
  engine.Step();
  EXPECT_EQ(jumped, (std::vector<std::string>{"A", "B"}));
  EXPECT_FALSE(block->enabled());
  // Off, it keeps counting who comes but throws nobody.
  Creature c = Arrive("C");
  engine.RunFrames(3);
  EXPECT_TRUE(c.state->jumpTos.empty());
  ASSERT_EQ(block->blorinsInside().size(), 1u);
  block->SetEnabled(true);
  engine.Step();
  EXPECT_EQ(jumped, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(JumpBlockTest, ACreatureThatCannotJumpStaysListedAndIsTriedAgain) {
  Creature stuck = Arrive("Stuck");
  // The jump is still recorded but does not take hold. The block must judge success by the
  // creature's state after the attempt, not by having made the call, or it would raise the event
  // and drop the creature.
  stuck.state->ignoresJumps = true;
  engine.RunFrames(3);
  EXPECT_GE(stuck.state->jumpTos.size(), 2u);
  EXPECT_TRUE(jumped.empty());
  EXPECT_EQ(block->blorinsInside().size(), 1u);
}

TEST_F(JumpBlockTest, LeavingOrVanishingTakesACreatureOffTheList) {
  // Switched off, the block keeps its list but throws nobody, so membership can be checked without
  // jumps emptying it.
  block->SetEnabled(false);
  Creature a = Arrive("A");
  Creature b = Arrive("B", {0, 0, 1}, true, {1, 0, 0});
  engine.RunFrames(2);
  ASSERT_EQ(block->blorinsInside().size(), 2u);
  a.character->transform()->SetPosition({0, 0, 20});
  engine.RunFrames(2);
  ASSERT_EQ(block->blorinsInside().size(), 1u);
  EXPECT_EQ(block->blorinsInside()[0].get(), b.character->transform());
  // The creature is gone at once, while its entry is still listed. The block is switched on before
  // the next step so that it has to pass over the dead entry rather than throw it.
  engine::Object::DestroyImmediate(b.character->sceneObject());
  block->SetEnabled(true);
  engine.Step();
  EXPECT_TRUE(block->blorinsInside().empty());
  EXPECT_TRUE(jumped.empty());
}

TEST_F(JumpBlockTest, ObjectsThatAreNotCreaturesAreNotListed) {
  auto* crate = engine::SceneObject::Create("Crate");
  crate->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
  crate->AddComponent<engine::BoxCollider>();
  engine.RunFrames(2);
  EXPECT_TRUE(block->blorinsInside().empty());
}

TEST_F(JumpBlockTest, AJumperThatDiesLeavesTheBlockAndSwitchesItBackOn) {
  block->_inactiveWhileJump = true;
  // The death event carries a BlorinInGame, so the plain Character used elsewhere would not do
  // here.
  Creature jumper = Arrive<BlorinInGame>("Jumper");
  engine.RunFrames(2);
  ASSERT_EQ(block->jumpers().size(), 1u);
  EXPECT_FALSE(block->enabled());
  PlayingSubstate::onBlorinDeadEvent.Raise(static_cast<BlorinInGame*>(jumper.character));
  EXPECT_TRUE(block->jumpers().empty());
  EXPECT_TRUE(block->enabled());
}

TEST_F(JumpBlockTest, ACreatureThatDiesOrIsRescuedLeavesBothLists) {
  struct Case {
    const char* name;
    bool dies;
    // Whether the block was off and in neither list the creature was: then it stays off.
    bool listed;
    bool enabledAfter;
  };
  const Case cases[] = {
      {"dead inside", true, true, true},
      {"rescued inside", false, true, false},
      {"dead elsewhere", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without ground the creature only waits and never becomes a jumper. The case that is not
    // listed stands 50 m away, outside the zone.
    Creature waiting = Arrive<BlorinInGame>(c.name, {0, 0, 1}, false, c.listed ? Vector3(0, 0, 0) : Vector3(50, 0, 0));
    engine.RunFrames(2);
    ASSERT_EQ(block->blorinsInside().size(), c.listed ? 1u : 0u);
    // Switched off by hand, so a change to on can only come from the event. A listed creature's
    // death turns the block on; a rescue, or a death elsewhere, leaves it off.
    block->SetEnabled(false);
    auto* blorin = static_cast<BlorinInGame*>(waiting.character);
    if (c.dies)
      PlayingSubstate::onBlorinDeadEvent.Raise(blorin);
    else
      PlayingSubstate::onBlorinRescuedEvent.Raise(1, blorin);
    EXPECT_TRUE(block->blorinsInside().empty());
    EXPECT_EQ(block->enabled(), c.enabledAfter);
    // The creature is removed and the block switched on again, so the next case starts with an
    // empty list and the same state.
    engine::Object::Destroy(waiting.character->sceneObject());
    engine.RunFrames(2);
    block->SetEnabled(true);
  }
  EXPECT_EQ(JumpBlock::minForwardMagnitude, 0.5f);
}

TEST_F(JumpBlockTest, WithoutALandingPointNobodyJumpsAndTheBlockSaysSoOnce) {
  block->landingPoint = nullptr;
  engine::LogCapture log;
  Creature blorin = Arrive("Blorin");
  engine.RunFrames(4);
  EXPECT_TRUE(blorin.state->jumpTos.empty());
  EXPECT_TRUE(jumped.empty());
  EXPECT_EQ(block->blorinsInside().size(), 1u);
  EXPECT_EQ(log.Count("[JumpBlock] JumpBlock has no landing point; nobody jumps"), 1) << log.Text();
}

}  // namespace
}  // namespace trapkinds
