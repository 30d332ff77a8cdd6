/*
 * Checks launch velocities, direction-based constraints and random points in a box. The ballistic
 * expectations rest on a ball at the origin with gravity 10, which keeps the flight times round:
 * 10 m/s upwards comes back to the start height after 2 s. Most tests compare the computed
 * velocity directly, and one lets the physics simulation fly the arc to confirm that formula and
 * engine agree.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/framework/core/PhysicsTestSupport.h"
#include "engine/core/Core.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "framework/core/ExtBounds.h"
#include "framework/core/ExtRigidBody.h"

using namespace engine;
using Tolvan::ExtBounds;
using Tolvan::ExtRigidBody;

namespace {

void ExpectVec(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << ToString(actual);
  EXPECT_NEAR(actual.y, expected.y, tolerance) << ToString(actual);
  EXPECT_NEAR(actual.z, expected.z, tolerance) << ToString(actual);
}

// A free ball at the origin under a gravity of 10 m/s² downwards.
Rigidbody* MakeBall() {
  // Gravity is set here for each ball, because the expected numbers below hold only for 10
  // downwards.
  Physics::SetGravity({0, -10, 0});
  SceneObject* ball = SceneObject::Create("ball");
  fw2test::AddCollider<SphereCollider>(ball)->SetRadius(0.1f);
  return ball->AddComponent<Rigidbody>();
}

}  // namespace

// The given vertical speed comes back unchanged in each case; only the horizontal part is derived,
// as distance over flight time. When no flight time exists the horizontal part is zero. At 10 m/s
// the ball peaks at 5 m, so a point at height 100 is out of reach.
TEST(ExtRigidBody, LaunchVelocityLandsOnThePoint) {
  Engine engine;
  Rigidbody* rb = MakeBall();
  ExpectVec(ExtRigidBody::GetLaunchVelocityToPoint(rb, {0, 0, 5}, 10), {0, 10, 2.5f});
  // Lower than the start: the later, descending root of the flight.
  const Vector3 v = ExtRigidBody::GetLaunchVelocityToPoint(rb, {3, -15, 4}, 10);
  // Solves -15 = 10t - 5t². The roots are -1 and 3, and only the positive one lies on the way
  // down.
  const float t = (-10.0f - std::sqrt(100.0f + 2.0f * -10.0f * -15.0f)) / -10.0f;  // 3 s
  ExpectVec(v, {3.0f / t, 10, 4.0f / t});
  // Higher than the flight reaches: straight up.
  EXPECT_EQ(ExtRigidBody::GetLaunchVelocityToPoint(rb, {0, 100, 5}, 10), Vector3(0, 10, 0));
  // Thrown downwards at a point above: no positive flight time.
  EXPECT_EQ(ExtRigidBody::GetLaunchVelocityToPoint(rb, {2, 1, 0}, -3), Vector3(0, -3, 0));
}

TEST(ExtRigidBody, LaunchToPointFliesOntoThePointInTheSimulation) {
  Engine engine;
  Rigidbody* rb = MakeBall();
  ExtRigidBody::LaunchToPoint(rb, {0, 0, 5}, 10);
  ExpectVec(rb->velocity(), {0, 10, 2.5f});
  // Follow the flight until it comes back down through its start height.
  float previousY = 0.0f;
  bool rose = false;
  Vector3 landing{0.0f};
  for (int frame = 0; frame < 120; ++frame) {
    engine.Step();
    const Vector3 p = rb->position();
    // The ball starts at height zero, so landing may only be looked for once it has clearly left
    // the ground.
    if (p.y > 1.0f) rose = true;
    if (rose && p.y <= 0.0f && previousY > 0.0f) {
      landing = p;
      break;
    }
    previousY = p.y;
  }
  ASSERT_TRUE(rose);
  // The crossing is noticed on a whole frame, and the ball covers about 0.08 m per frame, so the
  // landing cannot be matched closely.
  EXPECT_NEAR(landing.z, 5.0f, 0.15f);
  EXPECT_NEAR(landing.x, 0.0f, 1e-4f);
}

TEST(ExtRigidBody, LandOnPointKeepsTheVerticalSpeed) {
  Engine engine;
  Rigidbody* rb = MakeBall();
  rb->SetVelocity({7, 10, 7});
  ExtRigidBody::LandOnPoint(rb, {5, 0, 0});
  // The old horizontal velocity is replaced and not added to: 5 m in 2 s gives 2.5, and z drops
  // from 7 to 0.
  ExpectVec(rb->velocity(), {2.5f, 10, 0});
}

TEST(ExtRigidBody, LaunchWithAPlanarSpeed) {
  Engine engine;
  Rigidbody* rb = MakeBall();
  ExtRigidBody::LaunchToPointWithPlanarMagnitude(rb, {0, 0, 10}, 5);
  // 2 s of flight: up at (0 + 0.5 x 10 x 4) / 2.
  ExpectVec(rb->velocity(), {0, 10, 5});
  // The planar distance of (6, 8) is 10, so the flight lasts 1 s, and climbing 6 m against gravity
  // takes 6 + 5 = 11 m/s upwards.
  ExtRigidBody::LaunchToPointWithPlanarMagnitude(rb, {6, 6, 8}, 10);
  ExpectVec(rb->velocity(), {6, 11, 8});
  // No horizontal speed never gets there: no vertical speed either, and nothing is NaN.
  ExtRigidBody::LaunchToPointWithPlanarMagnitude(rb, {0, 3, 10}, 0);
  EXPECT_EQ(rb->velocity(), Vec3::zero);
}

TEST(ExtRigidBody, ConstraintsFromADirection) {
  Engine engine;
  Rigidbody* rb = MakeBall();
  using C = RigidbodyConstraints;
  struct RemoveCase {
    Vector3 dir;
    C expected;
  };
  // Only one position axis is freed, the first in x, y, z order with a noticeable component. A
  // component of 0.0005 counts as none and leaves the constraints as they were.
  const RemoveCase removes[] = {
      {{0, 0, 1}, C::FreezeAll & ~C::FreezePositionZ},
      {{1, 1, 0}, C::FreezeAll & ~C::FreezePositionX},  // only the first axis
      {{0, -2, 0}, C::FreezeAll & ~C::FreezePositionY},
      {{0.0005f, 0, 0}, C::FreezeAll},
  };
  for (const RemoveCase& c : removes) {
    rb->SetConstraints(C::FreezeAll);
    ExtRigidBody::RemoveConstraintsFromDir(rb, c.dir);
    EXPECT_EQ(int(rb->constraints()), int(c.expected)) << ToString(c.dir);
  }

  struct AddCase {
    Vector3 dir;
    C xz;
    C all;
  };
  // The XZ form freezes the horizontal axes the direction has a part in. The full form also
  // freezes Y, but only when the direction is horizontal; with a vertical part, as in (1, 0.5, 1),
  // Y stays free.
  const AddCase adds[] = {
      {{1, 0, 0}, C::FreezePositionX, C::FreezePositionX | C::FreezePositionY},
      {{0, 0, -1}, C::FreezePositionZ, C::FreezePositionZ | C::FreezePositionY},
      {{1, 0.5f, 1}, C::FreezePositionX | C::FreezePositionZ, C::FreezePositionX | C::FreezePositionZ},
      {{0, 1, 0}, C::None, C::None},
  };
  for (const AddCase& c : adds) {
    // Starting from frozen rotation shows that new flags are joined to those already set and do
    // not replace them.
    rb->SetConstraints(C::FreezeRotation);
    ExtRigidBody::AddConstraintsFromDirXZ(rb, c.dir);
    EXPECT_EQ(int(rb->constraints()), int(c.xz | C::FreezeRotation)) << ToString(c.dir);
    rb->SetConstraints(C::FreezeRotation);
    ExtRigidBody::AddConstraintsFromDir(rb, c.dir);
    EXPECT_EQ(int(rb->constraints()), int(c.all | C::FreezeRotation)) << ToString(c.dir);
  }
}

TEST(ExtBounds, RandomPointsFillTheBox) {
  Engine engine;
  Random::InitState(3);
  const Bounds box({1, 2, 3}, {2, 4, 6});
  // Starting at opposite infinities lets the first point set both bounds.
  Vector3 lo(kInfinity), hi(-kInfinity);
  for (int i = 0; i < 500; ++i) {
    const Vector3 p = ExtBounds::GetRandomPoint(box);
    EXPECT_TRUE(box.Contains(p)) << ToString(p);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Containment alone would also hold if the same point came back each time; the spread has to
  // reach close to both corners on each axis.
  ExpectVec(lo, box.min(), 0.2f);
  ExpectVec(hi, box.max(), 0.2f);
}
