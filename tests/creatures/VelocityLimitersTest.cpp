/*
 * Checks three components that change a creature's velocity: a limiter with separate caps for
 * speed and fall, a simple speed cap on leaving a collision, and a trigger that scales each axis
 * on entry. Most tests set a velocity, hand the component a contact or collider themselves and
 * compare the result, which keeps gravity and real contacts out of the numbers. Two tests let the
 * physics deliver the event instead. The creature c, its state machine m and the ground body come
 * from the shared fixture.
 */
#include <gtest/gtest.h>

#include "tests/creatures/VolumesScene.h"
#include "creatures/VelocityLimiter.h"
#include "creatures/VelocityLimiterOnCollisionExit.h"
#include "creatures/VelocityLimiterTrigger.h"
#include "engine/physics/Collision.h"

namespace volumetest {
namespace {

// The limiter with its settings reachable from the test.
class LimiterProbe : public VelocityLimiter {
  ENGINE_TYPE(LimiterProbe, VelocityLimiter)
  void Set(float maxSpeed, float maxFall) {
    maxVelocity = maxSpeed;
    maxVerticalVelocity = maxFall;
  }
};
ENGINE_REGISTER(LimiterProbe)

::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
  // One distance covers all three axes, and the bound itself still passes. A NaN component makes
  // the comparison false, so it is reported as a failure.
  if (engine::Distance(a, b) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << engine::ToString(a) << " is not " << engine::ToString(b);
}

// One row of the table below. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct CapCase {
  const char* name;
  float maxVelocity, maxVertical;
  Vector3 before, after;
};

class CapOnExit : public VolumesTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(CapOnExit, CapsTheSpeedAndTheFall) {
  const CapCase& k = GetParam();
  auto* limiter = ground->sceneObject()->AddComponent<LimiterProbe>();
  limiter->Set(k.maxVelocity, k.maxVertical);
  c->rigidBody()->SetVelocity(k.before);
  // The contact carries nothing but the creature's collider, which is how the limiter finds whom
  // to slow down.
  engine::Collision contact;
  contact.collider = BodyCollider(c);
  limiter->LimitVelocity(contact);
  EXPECT_TRUE(Near(c->rigidBody()->velocity(), k.after));
}

// The order of the two caps matters. In SpeedCappedThenFall (0, -4, 3) has length 5 and is scaled
// by 0.1 to (0, -0.4, 0.3), then the fall is cut to -0.1. Clamping the fall first would leave
// nearly all of the 0.5 to the z axis. AtRestStaysAtRest has speed 0 and limit 0, where scaling by
// limit over speed would be 0 / 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CapOnExit,
    ::testing::Values(
        // No vertical allowance: not a trace of vertical speed is left, up or down.
        CapCase{"NoFallUp", 10.0f, 0.0f, Vector3(1, 3, 0), Vector3(1, 0, 0)},
        CapCase{"NoFallDown", 10.0f, 0.0f, Vector3(1, -3, 0), Vector3(1, 0, 0)},
        // 2.0 allowed: a fall up to 2.0 is kept, any upward speed lost.
        CapCase{"SlowFallKept", 10.0f, 2.0f, Vector3(1, -1.5f, 0), Vector3(1, -1.5f, 0)},
        CapCase{"FastFallCut", 10.0f, 2.0f, Vector3(1, -5, 0), Vector3(1, -2, 0)},
        CapCase{"RiseLost", 10.0f, 2.0f, Vector3(1, 1.5f, 0), Vector3(1, 0, 0)},
        // Speed capped along its direction, then the vertical part clamped.
        CapCase{"SpeedCapped", 0.5f, 2.0f, Vector3(3, 0, 4), Vector3(0.3f, 0, 0.4f)},
        CapCase{"SpeedCappedThenFall", 0.5f, 0.1f, Vector3(0, -4, 3), Vector3(0, -0.1f, 0.3f)},
        CapCase{"AtRestStaysAtRest", 0.0f, 1.0f, Vector3(0), Vector3(0)},
        // A negative fall allowance is read as none.
        CapCase{"NegativeFallIsNone", 10.0f, -1.0f, Vector3(1, -1, 0), Vector3(1, 0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VolumesTest, TheCapSparesCreaturesThatCannotFlyOrAreFlying) {
  auto* limiter = ground->sceneObject()->AddComponent<LimiterProbe>();
  // Limits tight enough to show any action: (3, 2, 0) would come out as about (0.42, 0, 0).
  limiter->Set(0.5f, 0.0f);
  engine::Collision contact;
  contact.collider = BodyCollider(c);
  const Vector3 fast(3, 2, 0);

  m->setState(m->flyingNoGravity.get());
  ASSERT_EQ(m->currentState.get(), m->flyingNoGravity.get());
  c->rigidBody()->SetVelocity(fast);
  limiter->LimitVelocity(contact);
  EXPECT_TRUE(Near(c->rigidBody()->velocity(), fast)) << "flying";

  // Back to idle before the flying state is taken away, so that the creature is no longer spared
  // for flying and only the missing state can be the reason.
  m->doIdle();
  m->flyingNoGravity = nullptr;
  c->rigidBody()->SetVelocity(fast);
  limiter->LimitVelocity(contact);
  EXPECT_TRUE(Near(c->rigidBody()->velocity(), fast)) << "cannot fly";
}

TEST_F(VolumesTest, TheCapActsWhenTheCreatureLeavesTheBody) {
  auto* limiter = ground->sceneObject()->AddComponent<LimiterProbe>();
  limiter->Set(0.5f, 0.0f);
  // The creature first needs a few frames to rest on the ground, since without a contact there
  // would be none to lose.
  engine.RunFrames(3);
  // Lifted off the body with a fast sideways throw.
  c->transform()->SetPosition(Vector3(0, 3, 0));
  c->rigidBody()->SetVelocity(Vector3(4, 0, 3));
  // A single step has to notice the lost contact and cut the sideways speed from 5 to 0.5. Only
  // the planar part is compared, which leaves out whatever gravity adds.
  engine.Step();
  const Vector3 v = c->rigidBody()->velocity();
  EXPECT_LE(engine::Magnitude(engine::Planar(v)), 0.5f + 1e-3f) << engine::ToString(v);
}

TEST_F(VolumesTest, TheSimpleCapKeepsTheDirectionOnlyAboveTheLimit) {
  auto* limiter = ground->sceneObject()->AddComponent<VelocityLimiterOnCollisionExit>();
  limiter->maxVelocity = 2.0f;
  engine::Collision contact;
  contact.collider = BodyCollider(c);
  struct Row {
    Vector3 before, after;
  };
  // The first row has length 10 and is scaled by 0.2, with the vertical axis treated like the
  // others. The second is exactly at the limit of 2 and the third, at about 1.41, below it, so
  // both stay as they are.
  const Row rows[] = {{Vector3(0, 6, 8), Vector3(0, 1.2f, 1.6f)},
                      {Vector3(0, 0, 2), Vector3(0, 0, 2)},
                      {Vector3(1, 1, 0), Vector3(1, 1, 0)},
                      {Vector3(0), Vector3(0)}};
  for (const Row& row : rows) {
    c->rigidBody()->SetVelocity(row.before);
    static_cast<engine::Behaviour*>(limiter)->OnCollisionExit(contact);
    EXPECT_TRUE(Near(c->rigidBody()->velocity(), row.after)) << engine::ToString(row.before);
  }
  // A negative limit stops the creature instead of turning it round.
  limiter->maxVelocity = -1.0f;
  c->rigidBody()->SetVelocity(Vector3(1, 0, 0));
  static_cast<engine::Behaviour*>(limiter)->OnCollisionExit(contact);
  EXPECT_TRUE(Near(c->rigidBody()->velocity(), Vector3(0)));
}

TEST_F(VolumesTest, TheEntryScaleStopsAnAirborneFallAndSparesAWalker) {
  // Placed far above both creatures, so that it acts on them only through the calls made by hand
  // below.
  auto* volume = Volume<VelocityLimiterTrigger>("Scale", Vector3(0, 20, 0), Vector3(1, 1, 1));
  volume->y = 0.0f;
  engine::Behaviour* entry = volume;
  Character* flyer = Creature(Vector3(-5, 9, -5), "Flyer");
  engine.RunFrames(3);
  ASSERT_TRUE(c->IsTouchingGround());
  ASSERT_FALSE(flyer->IsTouchingGround());

  c->rigidBody()->SetVelocity(Vector3(1, 0.5f, 2));
  entry->OnTriggerEnter(BodyCollider(c));
  EXPECT_TRUE(Near(c->rigidBody()->velocity(), Vector3(1, 0.5f, 2))) << "a creature with floor is left alone";

  // Only y has been set, to 0, so the unchanged 1 and 2 also show that x and z leave the speed
  // alone by default.
  flyer->rigidBody()->SetVelocity(Vector3(1, -3, 2));
  entry->OnTriggerEnter(BodyCollider(flyer));
  EXPECT_TRUE(Near(flyer->rigidBody()->velocity(), Vector3(1, 0, 2)));

  // Factors are not limited to braking: 2 doubles the fall from -3 to -6, and -1 turns the z speed
  // round.
  volume->x = 0.5f;
  volume->y = 2.0f;
  volume->z = -1.0f;
  flyer->rigidBody()->SetVelocity(Vector3(1, -3, 2));
  entry->OnTriggerEnter(BodyCollider(flyer));
  EXPECT_TRUE(Near(flyer->rigidBody()->velocity(), Vector3(0.5f, -6, -2))) << "each axis by its own factor";
}

TEST_F(VolumesTest, TheEntryScaleActsOnAFallingCreatureThatEntersIt) {
  // The volume is wide because the flyer drifts sideways at 2 per second while it falls towards
  // it. The y factor is left at its default, so the fall goes on and the wait for a height below 4
  // can end.
  auto* volume = Volume<VelocityLimiterTrigger>("Scale", Vector3(5, 4, 5), Vector3(8, 1, 8));
  volume->x = 0.0f;
  volume->z = 0.0f;
  Character* flyer = Creature(Vector3(5, 8, 5), "Flyer");
  flyer->rigidBody()->SetVelocity(Vector3(2, 0, 2));
  // Above the slab (top at 0), falling through the volume.
  ASSERT_TRUE(RunSecondsUntil([&] { return flyer->transform()->position().y < 4.0f; }, 2.0f));
  const Vector3 v = flyer->rigidBody()->velocity();
  EXPECT_NEAR(v.x, 0.0f, 1e-3f) << engine::ToString(v);
  EXPECT_NEAR(v.z, 0.0f, 1e-3f) << engine::ToString(v);
}

}  // namespace
}  // namespace volumetest
