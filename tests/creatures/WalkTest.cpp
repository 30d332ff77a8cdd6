#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/creatures/BodyScene.h"
#include "creatures/Walking.h"
#include "engine/math/VectorMath.h"

namespace bodytest {
namespace {

// Counts the way points a creature reaches, in order.
class Reached : public engine::Behaviour {
 public:
  ENGINE_TYPE(Reached, engine::Behaviour)
  void Watch(PathFinder* p) { p->onWayPointReachedEvent.Add(this, &Reached::On); }
  void On(WayPoint* wp) { names.push_back(wp->sceneObject()->name()); }
  std::vector<std::string> names;
};

struct CarryCase {
  const char* name;
  Vector3 carry;
};

class WalkOnPlatform : public BodyTest, public ::testing::WithParamInterface<CarryCase> {};

// A straight path of two way points on a platform (children of it, so they ride with it); the far
// one is an exit, where the path follower stops and the creature goes into the tube. The creature starts near the first one.
TEST_P(WalkOnPlatform, WalksThePathEndToEnd) {
  const Vector3 carry = GetParam().carry;
  CarrierTrap* platform = Carrier("Platform", Vector3(0, 0, 0), Vector3(3, 0.4f, 10), PlatformType::Path, carry);
  WayPoint* a = Way("Start", Vector3(0, 0, -4), platform->transform());
  WayPoint* b = Way("End", Vector3(0, 0, 4), platform->transform(), WayPoint::Type::Exit);
  a->isMobile = b->isMobile = true;
  LinkBoth(a, b);
  Graph();
  Character* c = Creature(Vector3(0, 0.02f, -3.5f));
  auto* reached = engine::SceneObject::Create("Reached")->AddComponent<Reached>();
  reached->Watch(c->pathFinder());
  engine.RunFrames(3);
  c->OnAppearingPipeExit();
  ASSERT_TRUE(c->states()->IsInState<Walking>());

  const float start = engine::Time::time();
  ASSERT_TRUE(RunSecondsUntil([&] { return !reached->names.empty(); }, 10.0f)) << "never reached the far end";
  const float took = engine::Time::time() - start;
  EXPECT_EQ(reached->names.front(), "End");
  // 7.5 m at the base speed of 1.5 m/s, less what the floor's friction (0.6) takes off the
  // sliding speed within each physics step before the body moves: 0.6 × 9.81 × 0.02 s.
  const float speed = 1.5f - 0.6f * 9.81f * 0.02f;
  EXPECT_NEAR(took, 7.5f / speed, 0.1f);
  const Vector3 feet = c->transform()->position();
  // Within one physics step's walk (1.5 m/s × 0.02 s) of the end, planar.
  EXPECT_LT(engine::Magnitude(engine::Planar(feet - b->position())), 0.05f);
  // Carried along: the creature kept its place across the platform while the platform moved.
  EXPECT_NEAR(feet.x - platform->transform()->position().x, 0.0f, 0.05f);
  EXPECT_NEAR(platform->transform()->position().x, carry.x * engine::Time::time(), 0.1f);
  EXPECT_NEAR(feet.y, 0.0f, 0.05f);
  EXPECT_EQ(c->_currPlatform.get(), static_cast<Platform*>(platform));
  EXPECT_TRUE(c->IsTouchingGround());

  // At the exit the level creature is frozen for its way into the tube: kinematic, it stays where
  // it arrived while the platform moves on under it.
  EXPECT_TRUE(c->rigidBody()->isKinematic());
  engine.RunFrames(30);
  const Vector3 moved = c->transform()->position() - feet;
  EXPECT_NEAR(moved.x, 0.0f, 0.05f);
  EXPECT_NEAR(moved.z, 0.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Cases, WalkOnPlatform,
                         ::testing::Values(CarryCase{"Standing", {0, 0, 0}}, CarryCase{"Sideways", {0.5f, 0, 0}},
                                           CarryCase{"Along", {0, 0, 0.5f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyTest, TrapHoldsABodyThatNothingMoves) {
  CarrierTrap* hold = Carrier("Hold", Vector3(20, 0, 0), Vector3(1, 0.2f, 1), PlatformType::Path, Vector3(0));
  Character* held = Creature(Vector3(0, 5, 0), "Held");
  Character* free = Creature(Vector3(5, 5, 0), "Free");
  engine.RunFrames(2);
  for (Character* c : {held, free}) {
    c->floorDetector()->SetEnabled(false);
    c->states()->setState(c->states()->idling.get());
  }
  held->_currPlatform = hold;
  engine.RunFrames(30);
  // The trap writes zero every step, so gravity never builds up; off a trap it does.
  EXPECT_LE(std::fabs(held->rigidBody()->velocity().y), 9.81f * 0.02f + 1e-3f);
  EXPECT_GT(held->transform()->position().y, 4.7f);
  EXPECT_LT(free->rigidBody()->velocity().y, -9.0f);
  EXPECT_LT(free->transform()->position().y, 0.5f);
}

}  // namespace
}  // namespace bodytest
