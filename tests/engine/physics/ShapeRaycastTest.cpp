#include <gtest/gtest.h>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "engine/physics/ShapeRaycast.h"
#include "tests/engine/physics/PhysicsScene.h"

using engine::bullet::RaycastShape;
using engine::bullet::ShapeRay;

namespace {

struct Answer {
  bool hit = false;
  btScalar fraction = 1.0f;
  btVector3 normal{0, 0, 0};
};

// Bullet's own test of one shape, with the cast the world's queries use.
Answer BulletRay(const btCollisionShape& shape, const btTransform& world, const btVector3& from, const btVector3& to) {
  btCollisionObject object;
  object.setCollisionShape(const_cast<btCollisionShape*>(&shape));
  object.setWorldTransform(world);
  btCollisionWorld::ClosestRayResultCallback cb(from, to);
  cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  btTransform f(btMatrix3x3::getIdentity(), from), t(btMatrix3x3::getIdentity(), to);
  btCollisionWorld::rayTestSingle(f, t, &object, &shape, world, cb);
  Answer a;
  a.hit = cb.hasHit();
  a.fraction = cb.m_closestHitFraction;
  a.normal = cb.m_hitNormalWorld;
  return a;
}

Answer ClosedForm(const btCollisionShape& shape, const btTransform& world, const btVector3& from, const btVector3& to) {
  Answer a;
  const ShapeRay r = RaycastShape(shape, world, from, to, a.fraction, a.normal);
  EXPECT_NE(r, ShapeRay::NotSimple);
  a.hit = r == ShapeRay::Hit;
  return a;
}

std::vector<std::pair<std::string, std::unique_ptr<btCollisionShape>>> Shapes() {
  std::vector<std::pair<std::string, std::unique_ptr<btCollisionShape>>> s;
  s.emplace_back("floor box", std::make_unique<btBoxShape>(btVector3(20, 0.5f, 10)));
  s.emplace_back("cube", std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
  // Thin enough that Bullet shrinks its margin.
  s.emplace_back("plank", std::make_unique<btBoxShape>(btVector3(1.0f, 0.05f, 0.3f)));
  s.emplace_back("sphere", std::make_unique<btSphereShape>(0.4f));
  s.emplace_back("capsule Y", std::make_unique<btCapsuleShape>(0.25f, 0.5f));
  s.emplace_back("capsule X", std::make_unique<btCapsuleShapeX>(0.3f, 1.2f));
  s.emplace_back("capsule Z", std::make_unique<btCapsuleShapeZ>(0.2f, 0.1f));
  return s;
}

btVector3 RandomPoint(std::mt19937& rng, float extent) {
  std::uniform_real_distribution<float> d(-extent, extent);
  return btVector3(d(rng), d(rng), d(rng));
}

// How far a point lies outside the shape's core (the point, segment or box the margin rounds),
// and that margin.
struct Core {
  btScalar margin;
  std::function<btScalar(const btVector3&)> distance;
};

Core CoreOf(const btCollisionShape& shape, const btTransform& world) {
  if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    const auto& box = static_cast<const btBoxShape&>(shape);
    const btVector3 core = box.getHalfExtentsWithoutMargin();
    return {box.getMargin(), [world, core](const btVector3& p) {
              btVector3 local = world.invXform(p), clamped = local;
              clamped.setMax(-core);
              clamped.setMin(core);
              return (local - clamped).length();
            }};
  }
  btScalar half = 0.0f, radius = static_cast<const btConvexInternalShape&>(shape).getMargin();
  int axis = 1;
  if (shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
    const auto& capsule = static_cast<const btCapsuleShape&>(shape);
    half = capsule.getHalfHeight();
    radius = capsule.getRadius();
    axis = capsule.getUpAxis();
  }
  return {radius, [world, half, axis](const btVector3& p) {
            btVector3 local = world.invXform(p), onAxis(0, 0, 0);
            onAxis[axis] = std::clamp(local[axis], -half, half);
            return (local - onAxis).length();
          }};
}

// The closed form's answer is the true one: a hit lies on the surface with the way before it
// outside, and a miss stays outside all along (sampled every few millimetres).
void ExpectExact(const btCollisionShape& shape, const btTransform& world, const btVector3& from, const btVector3& to,
                 const Answer& got, const std::string& what) {
  const Core core = CoreOf(shape, world);
  const btScalar length = (to - from).length();
  const btScalar rounding = 1e-6f * (length + from.length() + 1.0f);
  const btScalar end = got.hit ? got.fraction : 1.0f;
  // Starts inside answer by their own rule, shown case by case below.
  if (core.distance(from) <= core.margin) return;
  if (got.hit) {
    EXPECT_NEAR(core.distance(from.lerp(to, got.fraction)), core.margin, rounding) << what;
  }
  const int samples = int(length / 0.004f) + 1;
  for (int k = 0; k < samples; ++k) {
    const btScalar f = end * btScalar(k) / btScalar(samples);
    if (core.distance(from.lerp(to, f)) < core.margin - rounding) {
      ADD_FAILURE() << what << ": inside the shape at " << f << " before the answer at " << end;
      return;
    }
  }
}

// A ray that moved by 2 mm sideways, or ended 2 mm sooner or later, would answer otherwise: it
// grazes the surface or ends at it.
bool Borderline(const btCollisionShape& shape, const btTransform& world, const btVector3& from, const btVector3& to) {
  const btVector3 u = (to - from).normalized();
  btVector3 a, b;
  btPlaneSpace1(u, a, b);
  const bool hit = ClosedForm(shape, world, from, to).hit;
  const btScalar e = 2e-3f;
  for (const btVector3& side : {a * e, a * -e, b * e, b * -e})
    if (ClosedForm(shape, world, from + side, to + side).hit != hit) return true;
  return ClosedForm(shape, world, from, to + u * e).hit != hit || ClosedForm(shape, world, from, to - u * e).hit != hit;
}

// Random rays through random placements of every simple shape. Each answer is checked against the
// shape's geometry, and against Bullet's iterative cast: the same hits, within the cast's
// millimetre (which a slanting ray covers over a longer way), with the same normal. The cast may
// answer otherwise on a ray that grazes the surface or ends at it, or now and then give up on a
// long one; the closed form's answer is the exact one there.
TEST(ShapeRaycast, MeetsTheSurfaceExactlyAndAsBulletsCastDoes) {
  std::mt19937 rng(20261230);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  for (auto& [name, shape] : Shapes()) {
    int hits = 0, differ = 0;
    const int kRays = 3000;
    for (int i = 0; i < kRays; ++i) {
      btQuaternion q(RandomPoint(rng, 1.0f).normalized(), unit(rng) * 6.28f);
      const btTransform world(q, RandomPoint(rng, 2.0f));
      btVector3 lo, hi;
      shape->getAabb(world, lo, hi);
      // Rays from around the shape towards a point near it, so that most of them meet it.
      const btVector3 centre = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
      const btVector3 aim = centre + half * RandomPoint(rng, 1.1f);
      const btVector3 from = aim + RandomPoint(rng, 1.0f).normalized() * (half.length() + 1.0f + unit(rng) * 3.0f);
      const btVector3 to = from + (aim - from) * (1.0f + unit(rng));
      const std::string what = name + " ray " + std::to_string(i);
      const Answer expected = BulletRay(*shape, world, from, to);
      const Answer got = ClosedForm(*shape, world, from, to);
      ExpectExact(*shape, world, from, to, got, what);
      const btScalar length = (to - from).length();
      if (expected.hit != got.hit) {
        ++differ;
        if (expected.hit) {
          EXPECT_TRUE(Borderline(*shape, world, from, to)) << what;
        }
        continue;
      }
      if (!got.hit) continue;
      ++hits;
      const btScalar slant = std::max(std::fabs(got.normal.dot((to - from) / length)), btScalar(0.05));
      EXPECT_NEAR(got.fraction * length, expected.fraction * length, 1.5e-3f / slant + 1.5e-4f * length) << what;
      EXPECT_GT(got.normal.dot(expected.normal), 0.95f) << what;
      EXPECT_NEAR(got.normal.length(), 1.0f, 1e-4f) << what;
    }
    EXPECT_GT(hits, kRays / 4) << name << ": the rays should mostly meet the shape";
    EXPECT_LT(differ, kRays / 100) << name;
  }
}

struct StartCase {
  const char* name;
  btVector3 from;
  btVector3 to;
  bool hit;
  btScalar fraction;
  btVector3 normal;
};

// Starts on or in the shape, and the plain cases, on a cube of half size 0.5 (margin 0.04) at the
// origin and the same against Bullet's cast.
class CubeRay : public ::testing::TestWithParam<StartCase> {};

TEST_P(CubeRay, AnswersAsBulletsCast) {
  const StartCase& c = GetParam();
  btBoxShape cube(btVector3(0.5f, 0.5f, 0.5f));
  const btTransform world = btTransform::getIdentity();
  const Answer got = ClosedForm(cube, world, c.from, c.to);
  const Answer expected = BulletRay(cube, world, c.from, c.to);
  EXPECT_EQ(got.hit, c.hit);
  EXPECT_EQ(expected.hit, c.hit);
  if (!c.hit) return;
  EXPECT_NEAR(got.fraction, c.fraction, 1e-5f);
  EXPECT_NEAR(expected.fraction, c.fraction, 2e-3f);
  EXPECT_NEAR((got.normal - c.normal).length(), 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CubeRay,
    ::testing::Values(StartCase{"downOntoTheFace", {0.1f, 2, 0.2f}, {0.1f, -2, 0.2f}, true, 0.375f, {0, 1, 0}},
                      StartCase{"tooShort", {0, 2, 0}, {0, 1, 0}, false, 0, {}},
                      StartCase{"past", {2, 2, 0}, {2, -2, 0}, false, 0, {}},
                      StartCase{"headingAway", {0, 0.6f, 0}, {0, 3, 0}, false, 0, {}},
                      // Inside the rounding heading in: met at once.
                      StartCase{"inTheMarginHeadingIn", {0, 0.48f, 0}, {0, -3, 0}, true, 0.0f, {0, 1, 0}},
                      StartCase{"inTheMarginHeadingOut", {0, 0.48f, 0}, {0, 3, 0}, false, 0, {}},
                      // Deep inside there is nothing to meet.
                      StartCase{"deepInside", {0.1f, 0, 0}, {3, 0, 0}, false, 0, {}},
                      // Onto the rounded edge along z at x = y = 0.46: the surface is a circle of
                      // radius 0.04 there.
                      StartCase{"ontoTheEdge", {2, 2, 0}, {-2, -2, 0}, true, (2.0f - 0.46f - 0.04f / 1.41421356f) / 4.0f,
                                {0.70710678f, 0.70710678f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShapeRaycast, LeavesOtherShapesToBullet) {
  btCylinderShape cylinder(btVector3(0.5f, 1, 0.5f));
  btBoxShape scaled(btVector3(1, 1, 1));
  scaled.setLocalScaling(btVector3(2, 1, 1));
  btScalar f = 0;
  btVector3 n;
  EXPECT_EQ(RaycastShape(cylinder, btTransform::getIdentity(), {0, 5, 0}, {0, -5, 0}, f, n), ShapeRay::NotSimple);
  EXPECT_EQ(RaycastShape(scaled, btTransform::getIdentity(), {0, 5, 0}, {0, -5, 0}, f, n), ShapeRay::NotSimple);
}

// Through the world: a body of two parts reports the part the ray met, and the nearer of two
// bodies wins.
TEST(ShapeRaycast, WorldQueriesNameThePartMet) {
  using namespace physics_test;
  engine::Engine engine;
  auto* low = Box("Low", {0, 0, 0}, {1, 1, 1});
  auto* top = engine::SceneObject::Create("Top");
  top->transform()->SetParent(low->transform());
  top->transform()->SetLocalPosition({0, 1, 0});
  auto* topBox = top->AddComponent<engine::BoxCollider>();
  topBox->SetSize({0.5f, 1, 0.5f});
  Body(low, false);
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider.get(), topBox);
  EXPECT_NEAR(hit.distance, 3.5f, 1e-5f);
  ASSERT_TRUE(engine::Physics::Raycast({0.4f, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider.get(), low);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
  auto hits = engine::Physics::RaycastAll({0, 5, 0}, {0, -1, 0});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider.get(), topBox);
  EXPECT_EQ(hits[1].collider.get(), low);
}

}  // namespace
