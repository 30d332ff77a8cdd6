/*
 * Runs a creature's floor detection over frames to see when the dance behaviour is attached and
 * removed. Slab lays a plain platform and Carrier one that is a trap, and the tests move the
 * creature between them by setting its position.
 */
#include <gtest/gtest.h>

#include "tests/creatures/BodyScene.h"
#include "creatures/BlorinStates.h"
#include "traps/behaviours/DanceableTrapBehaviour.h"

namespace bodytest {
namespace {

TEST_F(BodyTest, DanceablePlatformAttachesItsBehaviourUntilLeft) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(2, 0.2f, 2), PlatformType::Path);
  Carrier("DanceFloor", Vector3(5, 0, 0), Vector3(2, 0.2f, 2), PlatformType::DanceablePlatform, Vector3(0));
  Character* c = Creature(Vector3(0, 0, 0));
  // A kinematic body is not moved by gravity or forces, so the creature stays where SetPosition
  // puts it.
  c->rigidBody()->SetIsKinematic(true);
  engine.RunFrames(3);
  c->states()->setState(c->states()->idling.get());
  EXPECT_EQ(c->sceneObject()->GetComponent<DanceableTrapBehaviour>(), nullptr);
  c->transform()->SetPosition(Vector3(5, 0, 0));
  engine.RunFrames(2);
  EXPECT_EQ(c->_currentPlatformType, PlatformType::DanceablePlatform);
  EXPECT_NE(c->sceneObject()->GetComponent<DanceableTrapBehaviour>(), nullptr);
  // Back on the path, the behaviour must be gone, not merely idle.
  c->transform()->SetPosition(Vector3(0, 0, 0));
  engine.RunFrames(2);
  EXPECT_EQ(c->_currentPlatformType, PlatformType::Path);
  EXPECT_EQ(c->sceneObject()->GetComponent<DanceableTrapBehaviour>(), nullptr);
}

TEST_F(BodyTest, DanceablePlatformMakesAWalkerDance) {
  Carrier("DanceFloor", Vector3(0, 0, 0), Vector3(2, 0.2f, 2), PlatformType::DanceablePlatform, Vector3(0));
  Character* c = Creature(Vector3(5, 0, 0));
  c->rigidBody()->SetIsKinematic(true);
  engine.RunFrames(3);
  // The creature walks before it reaches the floor, so the dancing state checked below must come
  // from the platform.
  c->states()->setState(c->states()->walking.get());
  c->transform()->SetPosition(Vector3(0, 0, 0));
  engine.RunFrames(2);
  EXPECT_EQ(c->states()->currentState.get(), static_cast<BlorinStates*>(c->states())->dancing.get());
}

// The type alone is not enough: the creature reports the dance type, but without a trap there is
// nothing to attach.
TEST_F(BodyTest, PlainPlatformOfADanceTypeAttachesNothing) {
  Slab("NotATrap", Vector3(0, 0, 0), Vector3(2, 0.2f, 2), PlatformType::DanceablePlatform);
  Character* c = Creature(Vector3(0, 0, 0));
  c->rigidBody()->SetIsKinematic(true);
  engine.RunFrames(3);
  EXPECT_EQ(c->_currentPlatformType, PlatformType::DanceablePlatform);
  EXPECT_EQ(c->sceneObject()->GetComponent<DanceableTrapBehaviour>(), nullptr);
}

}  // namespace
}  // namespace bodytest
