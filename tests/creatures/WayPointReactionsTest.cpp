#include <gtest/gtest.h>

#include "tests/creatures/BodyScene.h"
#include "traps/spring/SpringWayPoint.h"
#include "traps/swipe/TrapArrow.h"

namespace bodytest {
namespace {

TEST_F(BodyTest, SpringWayPointIsTakenAsTargetAndReleasedOnArrival) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(2, 0.4f, 10), PlatformType::Path);
  WayPoint* a = Way("A", Vector3(0, 0, -3));
  auto* springObject = engine::SceneObject::Create("Spring");
  springObject->transform()->SetPosition(Vector3(0, 0, 3));
  auto* spring = springObject->AddComponent<SpringWayPoint>();
  spring->_type = WayPoint::Type::Spring;
  LinkBoth(a, spring);
  Graph();
  Character* c = Creature(Vector3(0, 0.02f, -2.5f));
  Character* other = Creature(Vector3(1.5f, 0.02f, 4.5f), "Other");
  engine.RunFrames(3);
  c->rigidBody()->SetConstraints(engine::RigidbodyConstraints::None);
  c->OnAppearingPipeExit();
  engine.RunFrames(2);
  EXPECT_EQ(c->pathFinder()->_targetWayPoint.get(), static_cast<WayPoint*>(spring));
  EXPECT_EQ(spring->character.get(), c);
  EXPECT_FALSE(spring->isActive(other)) << "held for the creature heading there";
  EXPECT_EQ(c->rigidBody()->constraints(), engine::RigidbodyConstraints::FreezeRotation);
  ASSERT_TRUE(RunSecondsUntil([&] { return !spring->character; }, 8.0f)) << "never released";
  EXPECT_GT(c->transform()->position().z, 2.9f);
  EXPECT_TRUE(spring->isActive(other));
}

TEST_F(BodyTest, OccupyAskWayPointUnderATrapTurnsTheCreatureRound) {
  CarrierTrap* trap = Carrier("Door", Vector3(0, -5, 0), Vector3(1, 0.2f, 1), PlatformType::Door, Vector3(0));
  WayPoint* ask = Way("Ask", Vector3(0, 0, 2), trap->transform(), WayPoint::Type::OccupyAsk);
  WayPoint* loose = Way("Loose", Vector3(0, 0, 4), nullptr, WayPoint::Type::OccupyAsk);
  Character* c = Creature(Vector3(0, 0, 0));
  engine.RunFrames(2);
  PathFinder* path = c->pathFinder();
  path->_currDir = Vector3(0, 0, 1);
  c->OnWayPointReached(loose);
  EXPECT_EQ(path->_currDir, Vector3(0, 0, 1)) << "no trap above: ignored";
  c->OnWayPointReached(ask);
  EXPECT_NEAR(path->_currDir.z, -1.0f, 1e-5f);
}

TEST_F(BodyTest, ArrowWayPointSendsTheCreatureTheActiveWay) {
  Slab("Ground", Vector3(0, 0, 0), Vector3(10, 0.4f, 10), PlatformType::Path);
  auto* arrowObject = engine::SceneObject::Create("Arrow");
  WayPoint* center = Way("Center", Vector3(0, 0, 0), arrowObject->transform(), WayPoint::Type::Arrow);
  WayPoint* north = Way("North", Vector3(0, 0, 3));
  WayPoint* east = Way("East", Vector3(3, 0, 0));
  LinkBoth(center, north);
  LinkBoth(center, east);
  auto* arrow = arrowObject->AddComponent<TrapArrow>();
  arrow->waypoints = {north, east};
  Graph();
  Character* c = Creature(Vector3(0, 0.02f, -0.1f));
  engine.RunFrames(2);
  for (auto [direction, expected] : {std::pair{1, east}, std::pair{0, north}}) {
    arrow->SetActiveDirection(direction);
    c->OnWayPointReached(center);
    EXPECT_EQ(c->pathFinder()->_targetWayPoint.get(), expected) << "direction " << direction;
    EXPECT_EQ(c->pathFinder()->_srcWayPoint.get(), center);
  }
}

}  // namespace
}  // namespace bodytest
