#include <gtest/gtest.h>

#include "tests/creatures/VolumesScene.h"
#include "creatures/PathFinder.h"
#include "creatures/RescueJump.h"
#include "engine/physics/Physics.h"
#include "level/BlorinInGame.h"
#include "level/PlayingSubstate.h"

namespace volumetest {
namespace {

::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
  if (engine::Distance(a, b) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << engine::ToString(a) << " is not " << engine::ToString(b);
}

// A gap off the slab, x from 27 to 33 at z 0, with a landing point at each end (at height 0) and
// the volume over it; the creature hovers in the middle, 2 m up, walking at 1.5 m/s.
class RescueJumpTest : public VolumesTest {
 protected:
  void SetUp() override {
    VolumesTest::SetUp();
    left = engine::SceneObject::Create("Left")->transform();
    left->SetPosition(Vector3(27, 0, 0));
    right = engine::SceneObject::Create("Right")->transform();
    right->SetPosition(Vector3(33, 0, 0));
    jump = Volume<RescueJump>("RescueJump", Vector3(30, 2, 0), Vector3(6, 4, 4));
    jump->landingPoints = {left, right};
    hoverer = Creature(Vector3(5, 5, 5), "Hoverer");
    hoverer->rigidBody()->SetUseGravity(false);
    engine.RunFrames(2);
    MoveTo(Vector3(30, 2, 0));
    hoverer->pathFinder()->_traslationSpeed = 1.5f;
  }

  void MoveTo(const Vector3& at) {
    hoverer->transform()->SetPosition(at);
    hoverer->rigidBody()->SetVelocity(Vector3(0));
    engine.RunFrames(2);
  }

  // The velocity of a throw from `from` that lands on `to` after t seconds.
  static Vector3 Throw(const Vector3& from, const Vector3& to, float t) {
    const Vector3 d = to - from;
    const float g = engine::Physics::gravity().y;
    return Vector3(d.x / t, (d.y - 0.5f * g * t * t) / t, d.z / t);
  }

  void Bounce(const Vector3& dir) {
    hoverer->pathFinder()->_currDir = dir;
    hoverer->rigidBody()->SetVelocity(Vector3(0));
    hoverer->onChangeDirection.Raise(hoverer);
  }

  engine::Transform* left = nullptr;
  engine::Transform* right = nullptr;
  RescueJump* jump = nullptr;
  Character* hoverer = nullptr;
};

TEST_F(RescueJumpTest, HalfwayTheFlightTakesTheRestOfTheWalkTowardsThePointAhead) {
  ASSERT_EQ(jump->heldCharacters().size(), 1u);
  ASSERT_FALSE(hoverer->IsTouchingGround());
  const Vector3 from = hoverer->transform()->position();
  Bounce(Vector3(1, 0, 0));
  // 3 m left at 1.5 m/s: 2 s.
  EXPECT_TRUE(Near(hoverer->rigidBody()->velocity(), Throw(from, right->position(), 2.0f)));
  EXPECT_NEAR(hoverer->rigidBody()->velocity().x, 1.5f, 1e-4f);

  Bounce(Vector3(-1, 0, 0));
  EXPECT_TRUE(Near(hoverer->rigidBody()->velocity(), Throw(from, left->position(), 2.0f))) << "the other way";
}

TEST_F(RescueJumpTest, TheFlightTimeFollowsTheProgressAlongTheGap) {
  MoveTo(Vector3(28.5f, 2, 0.5f));
  const Vector3 from = hoverer->transform()->position();
  Bounce(Vector3(1, 0, 0.2f));
  // 4.5 m of the 6 left to walk.
  EXPECT_TRUE(Near(hoverer->rigidBody()->velocity(), Throw(from, right->position(), 3.0f)));
}

TEST_F(RescueJumpTest, NothingHappensOnTheGroundPastThePointOrWithoutSpeed) {
  hoverer->pathFinder()->_traslationSpeed = 0.0f;
  Bounce(Vector3(1, 0, 0));
  EXPECT_TRUE(Near(hoverer->rigidBody()->velocity(), Vector3(0))) << "no walking speed";

  hoverer->pathFinder()->_traslationSpeed = 1.5f;
  // Past the right point, which it now heads for.
  right->SetPosition(Vector3(29, 0, 0.5f));
  Bounce(Vector3(-1, 0, 0.5f));
  EXPECT_TRUE(Near(hoverer->rigidBody()->velocity(), Vector3(0))) << "already past its target";
  right->SetPosition(Vector3(33, 0, 0));

  jump->landingPoints = {right};
  engine::LogCapture log;
  Bounce(Vector3(1, 0, 0));
  EXPECT_TRUE(Near(hoverer->rigidBody()->velocity(), Vector3(0))) << "one landing point";
  EXPECT_TRUE(log.Contains("needs two landing points"));
  jump->landingPoints = {left, right};

  // The creature on the floor of the slab, still held by a volume around it.
  auto* onFloor = Volume<RescueJump>("FloorJump", Vector3(0, 0.5f, 0), Vector3(2, 2, 2));
  onFloor->landingPoints = {left, right};
  engine.RunFrames(2);
  ASSERT_EQ(onFloor->heldCharacters().size(), 1u);
  ASSERT_TRUE(c->IsTouchingGround());
  c->pathFinder()->_currDir = Vector3(1, 0, 0);
  c->rigidBody()->SetVelocity(Vector3(0));
  c->onChangeDirection.Raise(c);
  EXPECT_TRUE(Near(c->rigidBody()->velocity(), Vector3(0))) << "touching the ground";
}

TEST_F(RescueJumpTest, ACreatureThatLeftOrDiedIsNoLongerThrown) {
  MoveTo(Vector3(-5, 5, -5));
  EXPECT_TRUE(jump->heldCharacters().empty());
  Bounce(Vector3(1, 0, 0));
  EXPECT_TRUE(Near(hoverer->rigidBody()->velocity(), Vector3(0))) << "left the volume";

  MoveTo(Vector3(30, 2, 0));
  ASSERT_EQ(jump->heldCharacters().size(), 1u);
  // The first frame has run: the volume hears deaths.
  PlayingSubstate::onBlorinDeadEvent.Raise(static_cast<BlorinInGame*>(hoverer));
  EXPECT_TRUE(jump->heldCharacters().empty());
  Bounce(Vector3(1, 0, 0));
  EXPECT_TRUE(Near(hoverer->rigidBody()->velocity(), Vector3(0))) << "dead";
}

TEST_F(RescueJumpTest, ADestroyedVolumeLeavesItsCreaturesAlone) {
  engine::Object::DestroyImmediate(jump->sceneObject());
  Bounce(Vector3(1, 0, 0));
  EXPECT_TRUE(Near(hoverer->rigidBody()->velocity(), Vector3(0)));
  PlayingSubstate::onBlorinDeadEvent.Raise(static_cast<BlorinInGame*>(hoverer));
}

}  // namespace
}  // namespace volumetest
