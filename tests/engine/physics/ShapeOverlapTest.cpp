/*
 * Checks the closed-form overlap test ShapesOverlap against known answers and against Bullet
 * itself. One test draws random placements for each pairing of probe and target, asks both the
 * closed form and BulletPairs, and accepts a disagreement only where a slightly larger and a
 * slightly smaller target answer differently. A parameterised test places a sphere by hand around
 * a box and holds both sides to the same expected answer. The last test pins down the pairs for
 * which ShapesOverlap gives no answer at all, which is distinct from answering false.
 */
#include <gtest/gtest.h>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <functional>
#include <memory>
#include <random>
#include <string>

#include "engine/physics/ShapeOverlap.h"

using engine::bullet::ShapesOverlap;

namespace {

// Bullet's own pair test, counting a contact as the world's overlap queries do.
class BulletPairs {
 public:
  BulletPairs() : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &config_) {}

  // The const_casts are there because btCollisionObject takes a non-const shape pointer. Both
  // objects live only for this call and are never added to the world, so calls leave nothing
  // behind for the next one.
  bool Touch(const btConvexShape& probe, const btTransform& at, const btCollisionShape& shape, const btTransform& where) {
    btCollisionObject a, b;
    a.setCollisionShape(const_cast<btConvexShape*>(&probe));
    a.setWorldTransform(at);
    b.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    b.setWorldTransform(where);
    struct Touching : btCollisionWorld::ContactResultCallback {
      bool touching = false;
      btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                               const btCollisionObjectWrapper*, int, int) override {
        // A contact point can carry a positive distance, meaning a gap is left between the
        // surfaces. Only zero or penetration counts as touching.
        if (cp.getDistance() <= 0) touching = true;
        return 0;
      }
    } cb;
    world_.contactPairTest(&a, &b, cb);
    return cb.touching;
  }

 private:
  // Declaration order matters: the dispatcher is built from the config, and the world from all
  // three members above it, so each must be constructed before and destroyed after its users.
  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btCollisionWorld world_;
};

using ShapeMaker = std::function<std::unique_ptr<btConvexShape>(btScalar grow)>;

struct Named {
  std::string name;
  // The argument is added to each half extent of a box, but only to the radius of a sphere or
  // capsule, which moves the surface out by that much all round. A negative value shrinks the
  // shape.
  ShapeMaker make;
};

std::vector<Named> Probes() {
  return {
      {"box", [](btScalar g) { return std::make_unique<btBoxShape>(btVector3(0.4f, 0.3f, 0.25f) + btVector3(g, g, g)); }},
      {"plank", [](btScalar g) { return std::make_unique<btBoxShape>(btVector3(0.6f, 0.05f, 0.4f) + btVector3(g, g, g)); }},
      {"sphere", [](btScalar g) { return std::make_unique<btSphereShape>(0.3f + g); }},
      {"capsule", [](btScalar g) { return std::make_unique<btCapsuleShape>(0.2f + g, 0.6f); }},
  };
}

// The thinnest radius here is 0.15, so shrinking by a millimetre still leaves a valid shape. The
// three capsules cover each up axis.
std::vector<Named> Targets() {
  return {
      {"sphere", [](btScalar g) { return std::make_unique<btSphereShape>(0.2f + g); }},
      {"capsule Y", [](btScalar g) { return std::make_unique<btCapsuleShape>(0.25f + g, 0.5f); }},
      {"capsule X", [](btScalar g) { return std::make_unique<btCapsuleShapeX>(0.15f + g, 1.0f); }},
      {"capsule Z", [](btScalar g) { return std::make_unique<btCapsuleShapeZ>(0.3f + g, 0.2f); }},
  };
}

btVector3 RandomPoint(std::mt19937& rng, float extent) {
  std::uniform_real_distribution<float> d(-extent, extent);
  return btVector3(d(rng), d(rng), d(rng));
}

// An empty answer is recorded as a failure and then read as "not touching", so the caller's loop
// goes on instead of dereferencing an empty optional.
bool ClosedForm(const btConvexShape& probe, const btTransform& at, const btCollisionShape& shape,
                const btTransform& where) {
  const std::optional<bool> answer = ShapesOverlap(probe, at, shape, where);
  EXPECT_TRUE(answer.has_value());
  return answer.value_or(false);
}

// Random placements of every probe against every creature-like shape, a good share of them
// touching: the closed form answers as Bullet's pair test does, except where the two surfaces
// come within a millimetre of each other (the target grown or shrunk by a millimetre answers
// otherwise), where Bullet's distance search is no more exact than that.
TEST(ShapeOverlap, AnswersAsBulletsPairTest) {
  BulletPairs bullet;
  // The fixed seed makes a failing placement number reproducible from run to run.
  std::mt19937 rng(1230);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  for (const Named& p : Probes())
    for (const Named& t : Targets()) {
      const auto probe = p.make(0.0f);
      const auto target = t.make(0.0f), bigger = t.make(1e-3f), smaller = t.make(-1e-3f);
      int touching = 0, differ = 0;
      const int kPlacements = 2000;
      for (int i = 0; i < kPlacements; ++i) {
        const btTransform at(btQuaternion(RandomPoint(rng, 1).normalized(), unit(rng) * 6.28f), RandomPoint(rng, 0.5f));
        const btTransform where(btQuaternion(RandomPoint(rng, 1).normalized(), unit(rng) * 6.28f),
                                RandomPoint(rng, 0.8f));
        const bool expected = bullet.Touch(*probe, at, *target, where);
        const bool got = ClosedForm(*probe, at, *target, where);
        if (got) ++touching;
        if (got == expected) continue;
        ++differ;
        // Worked out only after a disagreement. If the grown and shrunk targets agree, the
        // surfaces are clearly apart or clearly overlapping and the mismatch is a real error.
        const bool borderline =
            ClosedForm(*probe, at, *bigger, where) != ClosedForm(*probe, at, *smaller, where);
        EXPECT_TRUE(borderline) << p.name << " against " << t.name << " placement " << i << ": Bullet " << expected;
      }
      // With 2000 placements, between 201 and 1799 must touch, so neither outcome can dominate a
      // pairing, and at most 19 may differ from Bullet, even if each one is borderline.
      EXPECT_GT(touching, kPlacements / 10) << p.name << " against " << t.name;
      EXPECT_LT(touching, kPlacements * 9 / 10) << p.name << " against " << t.name;
      EXPECT_LT(differ, kPlacements / 100) << p.name << " against " << t.name;
    }
}

struct Case {
  const char* name;
  btVector3 at;
  bool touching;
};

// A box of half size 0.5 (margin 0.04) at the origin and a sphere of radius 0.25: faces, a
// rounded edge and a rounded corner, just in and just out.
class BoxAndSphere : public ::testing::TestWithParam<Case> {};

TEST_P(BoxAndSphere, TouchWhereTheSurfacesMeet) {
  const Case& c = GetParam();
  btBoxShape box(btVector3(0.5f, 0.5f, 0.5f));
  btSphereShape sphere(0.25f);
  const btTransform where(btQuaternion::getIdentity(), c.at);
  EXPECT_EQ(ClosedForm(box, btTransform::getIdentity(), sphere, where), c.touching);
  EXPECT_EQ(BulletPairs().Touch(box, btTransform::getIdentity(), sphere, where), c.touching);
}

// The box's rounding: an edge's surface is 0.04 from the core edge at 0.46, so a sphere centre
// touches it within 0.29 of that edge.
const btScalar kEdge = 0.46f + 0.29f / 1.41421356f;
// On the faces the sphere's near side lies at 0.74 - 0.25 = 0.49, inside the box's 0.5, or at
// 0.51, outside it. kEdge is about 0.665, so edgeIn is 0.195 * 1.414 = 0.276 from the core edge,
// under 0.29, and edgeOut is 0.304, over it.
INSTANTIATE_TEST_SUITE_P(Cases, BoxAndSphere,
                         ::testing::Values(Case{"faceIn", {0, 0.74f, 0}, true}, Case{"faceOut", {0, 0.76f, 0}, false},
                                           Case{"edgeIn", {kEdge - 0.01f, kEdge - 0.01f, 0}, true},
                                           Case{"edgeOut", {kEdge + 0.01f, kEdge + 0.01f, 0}, false},
                                           Case{"inside", {0.1f, 0, 0}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShapeOverlap, LeavesOtherPairsToBullet) {
  btBoxShape box(btVector3(1, 1, 1));
  btSphereShape sphere(0.5f);
  btBoxShape scaled(btVector3(1, 1, 1));
  scaled.setLocalScaling(btVector3(1, 2, 1));
  const btTransform at = btTransform::getIdentity();
  // Both pairs share one centre and plainly overlap, so an empty result here means "not handled"
  // and not "apart". The first has the sphere as probe and a box as target, the second a box with
  // non-uniform scaling.
  EXPECT_FALSE(ShapesOverlap(sphere, at, box, at).has_value());
  EXPECT_FALSE(ShapesOverlap(scaled, at, sphere, at).has_value());
}

}  // namespace
