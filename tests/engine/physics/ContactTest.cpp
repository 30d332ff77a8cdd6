/*
 * Runs small scenes through the engine and checks what collisions report, how two materials
 * combine and how a pair of colliders can be told to ignore each other. Each test builds its own
 * engine, sets it to one physics step per frame, places a floor and a falling or sliding object,
 * and steps until something can be measured. Event logs attached to the objects record the
 * callbacks, which the tests then read from both sides of a contact. Frame counts therefore stand
 * for physics steps, and the expected numbers come from free fall and friction.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/physics/PhysicsScene.h"

using namespace engine;
using namespace physics_test;

namespace {

TEST(Contact, CapsuleLandingOnABoxReportsPointsAndNormalsOnBothSides) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* floor = Floor();
  auto* floorLog = Log(floor);
  auto* capsule = Spawn("Capsule", {0, 3, 0})->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.5f);
  capsule->SetHeight(2.0f);
  auto* rb = Body(capsule);
  // Without this the capsule could tip over, and it would no longer rest with its centre at half
  // its height, 1 m above the floor.
  rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
  auto* log = Log(capsule);
  // Stops at the step of the first contact, so the log holds the landing and no later event. The
  // limit of 120 keeps a missed collision from looping forever.
  for (int i = 0; i < 120 && log->collisions.empty(); ++i) engine.Step();
  ASSERT_EQ(log->collisions.size(), 1u);

  const Collision& mine = log->collisions[0];
  EXPECT_EQ(mine.collider.get(), floor);
  // The floor has no rigidbody, so the field is null, while the collider, object and transform are
  // still filled in.
  EXPECT_EQ(mine.rigidbody.get(), nullptr);
  EXPECT_EQ(mine.sceneObject.get(), floor->sceneObject());
  EXPECT_EQ(mine.transform.get(), floor->transform());
  ASSERT_GT(mine.contactCount(), 0);
  for (const ContactPoint& p : mine.contacts) {
    EXPECT_GT(p.normal.y, 0.99f);  // from the box towards the capsule
    EXPECT_NEAR(p.point.y, 0.0f, 0.05f);
    EXPECT_LE(p.separation, 0.01f);
    EXPECT_EQ(p.thisCollider.get(), capsule);
    EXPECT_EQ(p.otherCollider.get(), floor);
  }
  // The velocity is that of the other side relative to the receiver: 0 - (-6) is +6 for the
  // capsule. The floor sees the same contact with normal, velocity and impulse reversed.
  EXPECT_GT(mine.relativeVelocity.y, 5.0f);  // it came down at about 6 m/s
  EXPECT_GT(mine.impulse.y, 0.0f);

  ASSERT_EQ(floorLog->collisions.size(), 1u);
  const Collision& theirs = floorLog->collisions[0];
  EXPECT_EQ(theirs.collider.get(), capsule);
  EXPECT_EQ(theirs.rigidbody.get(), rb);
  ASSERT_GT(theirs.contactCount(), 0);
  EXPECT_LT(theirs.GetContact(0).normal.y, -0.99f);
  EXPECT_LT(theirs.relativeVelocity.y, -5.0f);
  EXPECT_LT(theirs.impulse.y, 0.0f);

  // It rests there: stays every step, then an exit once lifted away.
  engine.RunFrames(10);
  // Ten frames of one step each give ten stays; the enter is not counted as one.
  EXPECT_EQ(log->Count("CollisionStay"), 10);
  EXPECT_NEAR(capsule->transform()->position().y, 1.0f, 0.03f);
  // Moving the transform takes the capsule out of contact without any physical motion. The next
  // step must notice that the pair is gone and tell both sides.
  capsule->transform()->SetPosition({0, 5, 0});
  engine.Step();
  EXPECT_EQ(log->lines.back(), "CollisionExit:Floor");
  EXPECT_EQ(floorLog->lines.back(), "CollisionExit:Capsule");
}

TEST(Contact, KinematicAndStaticPairsReportNothing) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* floor = Floor();
  auto* floorLog = Log(floor);
  auto* box = Box("Block", {0, 0.4f, 0}, {1, 1, 1});
  // The block's underside is at 0.4 - 0.5 = -0.1, so it overlaps the floor from the start. The log
  // stays empty because neither side is moved by the simulation, not because they miss each other.
  Body(box, false, true);
  engine.RunFrames(3);
  EXPECT_TRUE(floorLog->lines.empty());
}

TEST(Contact, ChildCollidersReportToTheirObjectAndTheBodyObjectWithTheirOwnTag) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* floor = Floor();
  auto* floorLog = Log(floor);
  auto* root = Spawn("Cart", {0, 2, 0});
  // The body sits on the root and the collider on the child. The collider must find the body
  // through its parent, and a hit on the child is logged on both objects.
  auto* rb = root->AddComponent<Rigidbody>();
  auto* foot = Box("Foot", {0, -0.5f, 0}, {1, 0.2f, 1}, root->transform());
  foot->sceneObject()->SetTag("Walkable");
  auto* rootLog = root->AddComponent<EventLog>();
  auto* footLog = Log(foot);
  EXPECT_EQ(foot->attachedRigidbody(), rb);
  for (int i = 0; i < 120 && rootLog->collisions.empty(); ++i) engine.Step();
  ASSERT_EQ(rootLog->collisions.size(), 1u);
  ASSERT_EQ(footLog->collisions.size(), 1u);
  EXPECT_EQ(footLog->collisions[0].contacts[0].thisCollider.get(), foot);
  ASSERT_EQ(floorLog->collisions.size(), 1u);
  EXPECT_EQ(floorLog->collisions[0].collider.get(), foot);
  // The tag has to be read through the collider, since the object reported below is the root,
  // which was not given this tag.
  EXPECT_EQ(floorLog->collisions[0].collider->tag(), "Walkable");
  // The other side's object is the body's object.
  EXPECT_EQ(floorLog->collisions[0].sceneObject.get(), root);
  EXPECT_EQ(floorLog->collisions[0].rigidbody.get(), rb);
}

// --- materials ---

struct BounceCase {
  const char* name;
  float ball;
  float floor;
  // Set on the ball's material alone; the floor's material keeps its default mode, so the cases
  // show which of two differing modes wins.
  PhysicMaterialCombine ballCombine;
  float lowRatio, highRatio;  // rebound speed / impact speed
};

class MaterialBounce : public ::testing::TestWithParam<BounceCase> {};

// A ball dropped from 2 m onto the floor; the rebound speed over the impact speed measures the
// combined bounciness. Without bounce a little push-out of the penetration remains.
TEST_P(MaterialBounce, CombinesByTheRuleOfHigherPriority) {
  const BounceCase& c = GetParam();
  Engine engine;
  OneStepPerFrame(engine);
  PhysicMaterial ballMaterial("ball"), floorMaterial("floor");
  ballMaterial.bounciness = c.ball;
  ballMaterial.bounceCombine = c.ballCombine;
  floorMaterial.bounciness = c.floor;
  auto* floor = Floor();
  floor->SetMaterial(&floorMaterial);
  auto* ball = Sphere("Ball", {0, 2.5f, 0}, 0.5f);
  ball->SetMaterial(&ballMaterial);
  auto* rb = Body(ball);
  float impact = 0.0f, rebound = 0.0f;
  for (int i = 0; i < 60; ++i) {
    engine.Step();
    impact = std::max(impact, -rb->velocity().y);
    // Upward speed counts once a real fall has been seen, so a small upward jitter beforehand
    // cannot pass for a rebound. Both values are maxima, which keeps the peak speeds and not those
    // of the last step.
    if (impact > 1.0f) rebound = std::max(rebound, rb->velocity().y);
  }
  // The underside falls 2 m, which gives sqrt(2 * 9.81 * 2), about 6.3 m/s. A ball that never
  // landed properly would make the ratio below meaningless, so the test ends here.
  ASSERT_GT(impact, 5.5f);
  float ratio = rebound / impact;
  EXPECT_GE(ratio, c.lowRatio);
  EXPECT_LE(ratio, c.highRatio);
}

// Bounciness 0 and 1 average to 0.5, hence the range 0.4 to 0.6, tried both ways round. Multiply
// gives 1 * 0 = 0 and Maximum gives 1 for the same pair of values, so their ranges do not overlap
// that of the average.
INSTANTIATE_TEST_SUITE_P(
    Pairs, MaterialBounce,
    ::testing::Values(BounceCase{"none", 0, 0, PhysicMaterialCombine::Average, 0.0f, 0.1f},
                      BounceCase{"full", 1, 1, PhysicMaterialCombine::Average, 0.85f, 1.05f},
                      BounceCase{"averaged", 0, 1, PhysicMaterialCombine::Average, 0.4f, 0.6f},
                      BounceCase{"averagedOtherWay", 1, 0, PhysicMaterialCombine::Average, 0.4f, 0.6f},
                      BounceCase{"multiplyWins", 1, 0, PhysicMaterialCombine::Multiply, 0.0f, 0.1f},
                      BounceCase{"maximumWins", 0, 1, PhysicMaterialCombine::Maximum, 0.85f, 1.05f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Material, SwappedInFlightTakesEffectAtTheLanding) {
  Engine engine;
  OneStepPerFrame(engine);
  PhysicMaterial dead("dead"), bouncy("bouncy");
  bouncy.bounciness = 1.0f;
  bouncy.bounceCombine = PhysicMaterialCombine::Maximum;
  Floor();
  auto* ball = Sphere("Ball", {0, 2.5f, 0}, 0.5f);
  ball->SetMaterial(&dead);
  auto* rb = Body(ball);
  // After ten steps the ball has dropped about 0.2 m of its 2 m and is still in the air, so the
  // new material is in place before the first contact.
  engine.RunFrames(10);
  ball->SetMaterial(&bouncy);
  float rebound = 0.0f;
  for (int i = 0; i < 50; ++i) {
    engine.Step();
    rebound = std::max(rebound, rb->velocity().y);
  }
  EXPECT_GT(rebound, 5.0f);
}

TEST(Material, FrictionIsAveragedToo) {
  // A box sliding at 4 m/s stops after v^2 / (2 mu g); mu = (0 + 1) / 2 stops it after about 1.63 m.
  Engine engine;
  OneStepPerFrame(engine);
  PhysicMaterial ice("ice"), rubber("rubber");
  ice.dynamicFriction = 0.0f;
  rubber.dynamicFriction = 1.0f;
  auto* floor = Floor();
  floor->SetMaterial(&ice);
  auto* box = Box("Crate", {0, 0.5f, 0}, {1, 1, 1});
  box->SetMaterial(&rubber);
  auto* rb = Body(box);
  rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
  // Lets the crate settle on the floor first, so that friction acts from the moment it gets its
  // speed. The distance is measured from the place it has then.
  engine.RunFrames(5);
  rb->SetVelocity({4, 0, 0});
  float start = box->transform()->position().x;
  // At mu = 0.5 the crate slows by about 4.9 m/s each second and stops after some 0.8 s, well
  // within these frames.
  engine.RunFrames(100);
  float slid = box->transform()->position().x - start;
  EXPECT_NEAR(slid, 16.0f / (2.0f * 0.5f * 9.81f), 0.25f);
}

TEST(Material, LoadsFromItsFileForm) {
  // The combine mode is stored as a number, 3 for Maximum. Static friction is left out on purpose
  // of the data, so the check below sees its default of 0.6.
  nlohmann::json data = {{"kind", "PhysicMaterial"}, {"bounciness", 0.5}, {"dynamicFriction", 0.2},
                         {"bounceCombine", 3}};
  std::string error;
  auto asset = PhysicMaterial::Load("materials/ball.json", data, error);
  ASSERT_TRUE(asset) << error;
  auto* m = dynamic_cast<PhysicMaterial*>(asset.get());
  ASSERT_TRUE(m);
  EXPECT_FLOAT_EQ(m->bounciness, 0.5f);
  EXPECT_FLOAT_EQ(m->dynamicFriction, 0.2f);
  EXPECT_FLOAT_EQ(m->staticFriction, 0.6f);
  EXPECT_EQ(m->bounceCombine, PhysicMaterialCombine::Maximum);

  // An unknown key makes the whole load fail, though the rest of the data is still valid, and the
  // error names the key.
  data["slipperiness"] = 1;
  EXPECT_FALSE(PhysicMaterial::Load("materials/ball.json", data, error));
  EXPECT_NE(error.find("slipperiness"), std::string::npos);
}

// --- ignoring pairs ---

TEST(IgnoreCollision, LetsTheBallThroughAndRestoringStopsItAgain) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* floor = Floor();
  auto* ball = Sphere("Ball", {0, 1, 0}, 0.5f);
  auto* rb = Body(ball);
  Physics::IgnoreCollision(ball, floor);
  // The pair is set as ball and floor but asked for as floor and ball: the order of the arguments
  // must not matter.
  EXPECT_TRUE(Physics::GetIgnoreCollision(floor, ball));
  engine.RunFrames(40);
  EXPECT_LT(ball->transform()->position().y, -1.5f);

  Physics::IgnoreCollision(ball, floor, false);
  EXPECT_FALSE(Physics::GetIgnoreCollision(ball, floor));
  rb->SetPosition({0, 1, 0});
  // The ball is still falling at nearly 8 m/s from the first part. Clearing the speed makes this a
  // fresh drop from rest, which ends at the radius, 0.5.
  rb->SetVelocity({0, 0, 0});
  engine.RunFrames(60);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.03f);
}

TEST(IgnoreCollision, WhileTouchingEndsTheContactWithAnExit) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* floor = Floor();
  auto* ball = Sphere("Ball", {0, 0.5f, 0}, 0.5f);
  Body(ball);
  auto* log = Log(ball);
  engine.RunFrames(3);
  ASSERT_EQ(log->Count("CollisionEnter"), 1);
  // The two are still touching, but an ignored pair no longer counts as a contact, so the next
  // step reports an exit instead of a stay.
  Physics::IgnoreCollision(floor, ball);
  engine.Step();
  EXPECT_EQ(log->lines.back(), "CollisionExit:Floor");
}

}  // namespace
