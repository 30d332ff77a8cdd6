/*
 * Calls a creature's handler for landing on another one directly, and checks the hop, the hurt to
 * the creature below and the count of landings in a row. SetUp makes the creatures idle and hooks
 * a listener to two events of the top one, so a test can compare states, velocity and event counts
 * right after the call, without stepping the physics. The last test checks which path finder
 * subscriptions outlast a creature's removal.
 */
#include <gtest/gtest.h>

#include "tests/creatures/StatesScene.h"
#include "creatures/Idling.h"
#include "creatures/Ouching.h"
#include "creatures/PathFinder.h"
#include "creatures/WayPoint.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace statestest {
namespace {

class LandingOn : public StatesTest {
 protected:
  void SetUp() override {
    StatesTest::SetUp();
    below = c;
    other = Creature(Vector3(4, 0.02f, 0), "Other");
    top = Creature(Vector3(0, 1.2f, 0), "Top");
    engine.RunFrames(2);
    for (Character* x : {below, other, top}) x->states()->doIdle();
    top->rigidBody()->SetIsKinematic(true);
    // The length is 2, yet the hop is expected to end 1 m beyond the creature below, so only the
    // direction may count.
    top->pathFinder()->_currDir = Vector3(0, 0, 2);
    bellow = engine::SceneObject::Create("Listener")->AddComponent<Listener>();
    top->onCharacterBellow.Add(bellow, &Listener::Landed);
    top->onChangeDirection.Add(bellow, &Listener::Bounced);
  }

  class Listener : public engine::Behaviour {
   public:
    ENGINE_TYPE(Listener, engine::Behaviour)
    int landed = 0, bounced = 0;
    void Landed(Character*) { ++landed; }
    void Bounced(Character*) { ++bounced; }
  };

  Character* below = nullptr;
  Character* other = nullptr;
  Character* top = nullptr;
  // Holds the listener, not a creature; the creature underneath is below.
  Listener* bellow = nullptr;
};

TEST_F(LandingOn, TheCreatureHopsOneMetreBeyondAndHurtsTheOneBelow) {
  top->rigidBody()->SetIsKinematic(false);
  top->OnCharacterBellow(below);
  EXPECT_TRUE(below->states()->IsInState<Ouching>());
  EXPECT_EQ(top->states()->currentState.get(), top->states()->jumping.get());
  // No frame has run since the call, so the top creature is still at its take-off point and the
  // same velocity can be worked out here.
  const Vector3 expected =
      CharacterState::BallisticVelocity(top->transform()->position(), below->transform()->position() + Vector3(0, 0, 1),
                                        1.5f, engine::Physics::gravity().y);
  EXPECT_TRUE(engine::ApproxEqual(top->rigidBody()->velocity(), expected));
  EXPECT_EQ(top->numOuchingsOnSameBlorin, 1);
  EXPECT_EQ(top->lastCharacterBellow.get(), below);
  EXPECT_EQ(bellow->landed, 1);
}

TEST_F(LandingOn, TheThirdLandingInARowOnTheSameCreatureBouncesFirst) {
  for (int i = 0; i < 2; ++i) top->OnCharacterBellow(below);
  EXPECT_EQ(bellow->bounced, 0);
  EXPECT_EQ(top->numOuchingsOnSameBlorin, 2);
  top->OnCharacterBellow(below);
  EXPECT_EQ(bellow->bounced, 1);
  EXPECT_EQ(top->numOuchingsOnSameBlorin, 3);
  // Another creature starts the count again.
  top->OnCharacterBellow(other);
  // Changing to another creature gives 0, although the very first landing counts as 1.
  EXPECT_EQ(top->numOuchingsOnSameBlorin, 0);
  EXPECT_EQ(top->lastCharacterBellow.get(), other);
  // Two from the loop, the third, and the one on the other creature: a bounce does not suppress
  // the landing event.
  EXPECT_EQ(bellow->landed, 4);
}

TEST_F(LandingOn, AnAirborneCreatureBelowIsNotHurt) {
  below->floorDetector()->SetEnabled(false);
  below->floorDetector()->_hasFloor = false;
  top->OnCharacterBellow(below);
  EXPECT_TRUE(below->states()->IsInState<Idling>());
}

TEST_F(StatesTest, ARemovedCreatureNoLongerReactsToWayPoints) {
  m->doIdle();
  c->OnGoingToBeRemoved(true, false, true, false);
  EXPECT_EQ(c->pathFinder()->onWayPointReachedEvent.Count(), 0);
  EXPECT_EQ(c->pathFinder()->onWayPointTargetSetEvent.Count(), 1) << "the target-set subscription stays";
}

}  // namespace
}  // namespace statestest
