/*
 * Asks the physics queries (rays, sphere casts, overlaps and checks) about small scenes with known
 * coordinates and compares names, order, distances and points. Most scenes are queried without a
 * single step, so the queries themselves have to pick up new, moved, resized or removed colliders.
 * The later tests change something between two asks, to show that no old pose or earlier answer is
 * returned. Expected distances follow from the near face of a shape, for example 1.5 for a unit
 * box centred at x = 2.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsScene.h"

using namespace engine;
using namespace physics_test;

namespace {

// Both overloads keep the order of the result, so comparing the names also checks the sorting.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
  std::vector<std::string> out;
  for (auto& h : hits) out.push_back(h.collider->name());
  return out;
}

std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
  std::vector<std::string> out;
  for (auto* c : colliders) out.push_back(c->name());
  return out;
}

// Along +x from the origin: box A at 2 (layer 0), box B at 4 (layer 8), trigger T at 6 (layer 0),
// sphere S at 8 (layer 9) and box R at 10 on "Ignore Raycast". Created in an order unlike their
// places, so that sorting by distance shows.
struct Lane {
  // Lane holds no data; constructing it spawns the objects, which is why an Engine has to exist
  // before it.
  Lane() {
    Sphere("S", {8, 0, 0}, 0.5f)->sceneObject()->SetLayer(9);
    Box("B", {4, 0, 0}, {1, 1, 1})->sceneObject()->SetLayer(8);
    Box("A", {2, 0, 0}, {1, 1, 1});
    Box("T", {6, 0, 0}, {1, 1, 1})->SetIsTrigger(true);
    Box("R", {10, 0, 0}, {1, 1, 1})->sceneObject()->SetLayer(2);
  }
};

// One ray along the lane; expected lists the names from near to far and is empty when nothing may
// be hit.
struct RayCase {
  const char* name;
  float maxDistance;
  int mask;
  QueryTriggerInteraction q;
  bool globalHitsTriggers;
  std::vector<std::string> expected;
};

class RaycastLane : public ::testing::TestWithParam<RayCase> {};

TEST_P(RaycastLane, FindsWhatTheMaskAndTriggerSwitchAllow) {
  const RayCase& c = GetParam();
  Engine engine;
  Lane lane;
  // The global switch only matters to queries that pass UseGlobal; Ignore and Collide decide for
  // themselves.
  Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
  auto all = Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, c.maxDistance, c.mask, c.q);
  EXPECT_EQ(Names(all), c.expected);
  // Strictly rising distances also rule out the same collider being listed twice.
  for (size_t i = 1; i < all.size(); ++i) EXPECT_LT(all[i - 1].distance, all[i].distance);

  RaycastHit hit;
  // The single ray has to agree with the list: it hits exactly when the list isn't empty, and then
  // returns the first entry.
  bool any = Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, c.maxDistance, c.mask, c.q);
  EXPECT_EQ(any, !c.expected.empty());
  EXPECT_EQ(Physics::Raycast({0, 0, 0}, {1, 0, 0}, c.maxDistance, c.mask, c.q), any);
  if (any) {
    EXPECT_EQ(hit.collider->name(), c.expected.front());
    EXPECT_FLOAT_EQ(hit.distance, all.front().distance);
  } else {
    // After a miss the collider reads empty, so a caller can test the hit itself.
    EXPECT_FALSE(hit.collider);
  }
}

const int kAll = Physics::AllLayers;
const int kDefault = Physics::DefaultRaycastLayers;
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastLane,
    ::testing::Values(
        RayCase{"defaults", kInfinity, kDefault, QueryTriggerInteraction::UseGlobal, true, {"A", "B", "T", "S"}},
        RayCase{"allLayers", kInfinity, kAll, QueryTriggerInteraction::UseGlobal, true, {"A", "B", "T", "S", "R"}},
        RayCase{"onlyLayer8", kInfinity, 1 << 8, QueryTriggerInteraction::UseGlobal, true, {"B"}},
        RayCase{"notDefault", kInfinity, kDefault & ~1, QueryTriggerInteraction::UseGlobal, true, {"B", "S"}},
        RayCase{"ignoreTriggers", kInfinity, kDefault, QueryTriggerInteraction::Ignore, true, {"A", "B", "S"}},
        RayCase{"globalOff", kInfinity, kDefault, QueryTriggerInteraction::UseGlobal, false, {"A", "B", "S"}},
        RayCase{"collideOverridesGlobal", kInfinity, kDefault, QueryTriggerInteraction::Collide, false,
                {"A", "B", "T", "S"}},
        RayCase{"short", 3.0f, kDefault, QueryTriggerInteraction::UseGlobal, true, {"A"}},
        RayCase{"tooShort", 1.4f, kDefault, QueryTriggerInteraction::UseGlobal, true, {}},
        RayCase{"nothingInMask", kInfinity, 1 << 20, QueryTriggerInteraction::UseGlobal, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Raycast, ReportsPointNormalDistanceAndBody) {
  Engine engine;
  auto* box = Box("A", {2, 0, 0}, {1, 1, 1});
  auto* ball = Sphere("Ball", {2, 3, 0}, 0.5f);
  auto* rb = Body(ball, false);
  RaycastHit hit;
  // The direction has length 2, yet the distance is 1.5 in world units: the direction is
  // normalised and doesn't scale the result.
  ASSERT_TRUE(Physics::Raycast({0, 0.25f, 0}, {2, 0, 0}, hit));
  EXPECT_EQ(hit.collider.get(), box);
  EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
  EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
  EXPECT_NEAR(hit.point.y, 0.25f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  // The box has no body, so the field is empty and the transform is that of the collider's object.
  EXPECT_FALSE(hit.rigidbody);
  EXPECT_EQ(hit.transform.get(), box->transform());

  // Far away and at a slant, still within a millimetre.
  ASSERT_TRUE(Physics::Raycast({-48, 50.25f, 0}, {1, -1, 0}, hit));
  EXPECT_EQ(hit.collider.get(), box);
  // The ray drops as far as it advances. It reaches the top face at y = 0.5 after 49.75 in each
  // direction, so x is -48 + 49.75 = 1.75.
  EXPECT_NEAR(hit.point.x, 1.75f, 1e-3f);
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);

  ASSERT_TRUE(Physics::Raycast({2, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider.get(), ball);
  EXPECT_EQ(hit.rigidbody.get(), rb);
  // The ball's top is at 3 + 0.5 = 3.5, and 10 - 3.5 = 6.5. The box lies in the same column but
  // farther down, so the nearer ball wins.
  EXPECT_NEAR(hit.distance, 6.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
}

TEST(Raycast, HitReferencesReadEmptyOnceTheColliderIsGone) {
  Engine engine;
  auto* box = Box("A", {2, 0, 0}, {1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  // The hit is kept across the destruction on purpose: its references must turn empty rather than
  // point at the dead collider.
  Object::DestroyImmediate(box->sceneObject());
  EXPECT_FALSE(hit.collider);
  EXPECT_FALSE(hit.transform);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
}

enum class Shape { Box, Sphere, Capsule };

class RayFromInside : public ::testing::TestWithParam<Shape> {};

// A query that starts within a shape passes over that shape and reports the next one.
TEST_P(RayFromInside, DoesNotHitTheColliderItStartsIn) {
  Engine engine;
  Collider* inside = nullptr;
  switch (GetParam()) {
    case Shape::Box: inside = Box("Inside", {0, 0, 0}, {2, 2, 2}); break;
    case Shape::Sphere: inside = Sphere("Inside", {0, 0, 0}, 1.0f); break;
    case Shape::Capsule: {
      auto* capsule = Spawn("Inside", {0, 0, 0})->AddComponent<CapsuleCollider>();
      capsule->SetDirection(0);
      inside = capsule;
      break;
    }
  }
  Box("Beyond", {5, 0, 0}, {1, 1, 1});
  // The start is off centre but inside all three shapes, so the ray would cross the surface of
  // each on its way out. That exit must not count as a hit.
  auto hits = Physics::RaycastAll({0.2f, 0.1f, 0}, {1, 0, 0});
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"Beyond"}));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0.2f, 0.1f, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "Beyond");
  // From outside it is hit as usual.
  ASSERT_TRUE(Physics::Raycast({-5, 0.1f, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider.get(), inside);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RayFromInside, ::testing::Values(Shape::Box, Shape::Sphere, Shape::Capsule));

TEST(SphereCast, StopsWhereTheSphereFirstTouches) {
  Engine engine;
  Lane lane;
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "A");
  // The distance is how far the sphere's centre travels: the face at 1.5 less the radius 0.5. The
  // point is where the surfaces touch, on the face itself.
  EXPECT_NEAR(hit.distance, 1.0f, 0.01f);
  EXPECT_NEAR(hit.point.x, 1.5f, 0.01f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 0.01f);

  // Shifts bind tighter than |, so the mask is 256 | 512, layers 8 and 9.
  auto all = Physics::SphereCastAll({0, 0, 0}, 0.5f, {1, 0, 0}, kInfinity, 1 << 8 | 1 << 9);
  EXPECT_EQ(Names(all), (std::vector<std::string>{"B", "S"}));
  ASSERT_EQ(all.size(), 2u);
  // Two radii of 0.5 touch when the centres are 1 apart, so the centre stops at 8 - 1 = 7.
  EXPECT_NEAR(all[1].distance, 7.0f, 0.01f);

  // A sphere passing beside the boxes misses them; one wide enough touches.
  EXPECT_FALSE(Physics::SphereCast({0, 1.1f, 0}, 0.5f, {1, 0, 0}, hit, 5.0f));
  // The boxes end at y = 0.5 and the path runs at 1.1, a gap of 0.6: more than a radius of 0.5,
  // less than one of 0.7.
  EXPECT_TRUE(Physics::SphereCast({0, 1.1f, 0}, 0.7f, {1, 0, 0}, hit, 5.0f));
}

// The same rule as for rays, here for a sphere lying wholly inside a box.
TEST(SphereCast, IgnoresCollidersItStartsIn) {
  Engine engine;
  Box("Around", {0, 0, 0}, {2, 2, 2});
  Box("Ahead", {5, 0, 0}, {1, 1, 1});
  auto all = Physics::SphereCastAll({0, 0, 0}, 0.5f, {1, 0, 0});
  EXPECT_EQ(Names(all), (std::vector<std::string>{"Ahead"}));
}

// Overlap results have no distance to sort by, so they come in creation order, which keeps them
// repeatable.
TEST(Overlap, ListsCollidersInTheOrderTheyWereMade) {
  Engine engine;
  // Made in an order unlike their places.
  Box("first", {3, 0, 0}, {1, 1, 1});
  Sphere("second", {-2, 0, 0}, 0.5f);
  Box("third", {0, 0, 2}, {1, 1, 1})->sceneObject()->SetLayer(8);
  auto* fourth = Box("fourth", {0, 0, 0}, {1, 1, 1});
  fourth->SetIsTrigger(true);
  Body(Sphere("fifth", {0, 2, 0}, 0.5f), false);
  Box("far", {30, 0, 0}, {1, 1, 1});

  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 4.0f)),
            (std::vector<std::string>{"first", "second", "third", "fourth", "fifth"}));
  // The mask clears bit 8, which drops "third", and Ignore drops the trigger "fourth".
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 4.0f, ~(1 << 8), QueryTriggerInteraction::Ignore)),
            (std::vector<std::string>{"first", "second", "fifth"}));
  // The second argument is half extents. The box reaches x = 3 and so meets "first", whose near
  // face is at 2.5; taken as full edges it would end at 1.5 and miss it.
  EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, {3, 0.2f, 0.2f})),
            (std::vector<std::string>{"first", "second", "fourth"}));
  // A quarter turn about y points the long side along z, so the box now reaches "third" and no
  // longer "first" or "second".
  EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, {3, 0.2f, 0.2f}, AngleAxis(90.0f, Vec3::up))),
            (std::vector<std::string>{"third", "fourth"}));
  // The two points are the centres of the end caps. The capsule runs up the y axis from -1 to 3
  // and passes through the two colliders there.
  EXPECT_EQ(Names(Physics::OverlapCapsule({0, -1, 0}, {0, 3, 0}, 0.3f)),
            (std::vector<std::string>{"fourth", "fifth"}));
  // The side of "first" is at z = 0.5. A radius of 0.2 reaches 0.4 from 0.6, but only 0.6 from
  // 0.8.
  EXPECT_TRUE(Physics::CheckSphere({3, 0, 0.6f}, 0.2f));
  EXPECT_FALSE(Physics::CheckSphere({3, 0, 0.8f}, 0.2f));
  EXPECT_TRUE(Physics::CheckBox({30, 0, 0}, {0.1f, 0.1f, 0.1f}));
  EXPECT_TRUE(Physics::CheckCapsule({29, 0, 0}, {31, 0, 0}, 0.1f));
  EXPECT_FALSE(Physics::CheckCapsule({29, 2, 0}, {31, 2, 0}, 0.1f));
}

TEST(Overlap, SeesEachPartOfACompoundBody) {
  Engine engine;
  auto* root = Spawn("Body", {0, 0, 0});
  root->AddComponent<Rigidbody>()->SetUseGravity(false);
  Sphere("Left", {-2, 0, 0}, 0.5f, root->transform());
  Sphere("Right", {2, 0, 0}, 0.5f, root->transform());
  // Results name the collider, not the body: the other end is 4 m away and stays out, though it
  // belongs to the same body.
  EXPECT_EQ(Names(Physics::OverlapSphere({2, 0, 0}, 0.6f)), (std::vector<std::string>{"Right"}));
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 3.0f)), (std::vector<std::string>{"Left", "Right"}));
}

enum class Teleport { StaticTransform, BodyTransform, BodyPosition };

class TeleportThenQuery : public ::testing::TestWithParam<Teleport> {};

TEST_P(TeleportThenQuery, SeesTheNewPlaceInTheSameFrame) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* box = Box("Mover", {2, 0, 0}, {1, 1, 1});
  // The static case has no body, so rb is null there; only the BodyPosition case below uses it.
  Rigidbody* rb = GetParam() == Teleport::StaticTransform ? nullptr : Body(box, false);
  // One step puts the box into the world at its old place, so the queries below have something
  // outdated to get wrong.
  engine.Step();
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
  if (GetParam() == Teleport::BodyPosition)
    rb->SetPosition({-2, 0, 0});
  else
    box->transform()->SetPosition({-2, 0, 0});
  // No step lies between the move and this ray, so the query has to take in the new pose on its
  // own.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {-1, 0, 0}, hit));
  EXPECT_EQ(hit.collider.get(), box);
  EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
  EXPECT_EQ(Names(Physics::OverlapSphere({-2, 0, 0}, 0.1f)), (std::vector<std::string>{"Mover"}));
  // And the body stays there through the next step.
  engine.Step();
  // The step must neither bring back the old pose nor drift the body, which has no gravity and no
  // velocity.
  EXPECT_NEAR(box->transform()->position().x, -2.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Ways, TeleportThenQuery,
                         ::testing::Values(Teleport::StaticTransform, Teleport::BodyTransform, Teleport::BodyPosition));

TEST(Raycast, SeesAFallingBodyWhereTheLastStepLeftIt) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* ball = Sphere("Ball", {0, 10, 0}, 0.5f);
  Body(ball);
  engine.RunFrames(30);
  float y = ball->transform()->position().y;
  // 30 steps drop the ball about 1.8 m, to about 8.2; this makes sure it really fell before the
  // ray is compared with it.
  ASSERT_LT(y, 8.5f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, y + 0.5f, 1e-3f);
}

TEST(Raycast, SeesAResizedColliderAndALossyScale) {
  Engine engine;
  auto* ball = Sphere("Ball", {0, 0, 0}, 0.5f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  // A new radius counts at once: the near side moves from -0.5 to -1, so the distance goes from
  // 4.5 to 4.
  ball->SetRadius(1.0f);
  ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit));
  EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
  ball->transform()->SetLocalScale({2, 1, 1});
  ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit));
  // The scale of 2 along x doubles the radius to 2 in world units, and 5 - 2 = 3.
  EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
}

// A box under two objects, and a root far above: the same ray and overlap asked before and after
// one change to anything the queries could meet give the new answer (the world looks only at
// written transforms, and keeps answers only while nothing they could meet changed).
struct Nest {
  // Members are built in the order they are declared, and each object takes the one before it as
  // parent. Reordering them would use a pointer that isn't set yet.
  SceneObject* grand = SceneObject::Create("Grand");
  SceneObject* holder = Spawn("Holder", {2, 0, 0}, grand->transform());
  BoxCollider* box = Box("Target", {0, 0, 0}, {1, 1, 1}, holder->transform());
  SceneObject* away = Spawn("Away", {0, 50, 0});
};

struct AskAgainCase {
  const char* name;
  // Makes exactly one kind of change to the nest, between the first ask and the second.
  std::function<void(Nest&)> change;
  float distance;  // of the ray's hit afterwards; negative for none
  bool overlaps;   // whether the box is still found at its old place
};

class AskAgain : public ::testing::TestWithParam<AskAgainCase> {};

// The first ray and overlap give the world a chance to keep their answers; the same questions
// after the change must not get them back.
TEST_P(AskAgain, SeesTheChangeMadeBetweenTwoAsks) {
  Engine engine;
  Nest nest;
  auto ask = [](RaycastHit& hit) {
    return Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100.0f, Physics::DefaultRaycastLayers,
                            QueryTriggerInteraction::Ignore);
  };
  RaycastHit hit;
  ASSERT_TRUE(ask(hit));
  EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
  // A tiny box at the old centre of the target, asked with all layers, so only a move, a resize, a
  // trigger switch or a removal can matter to it, not a new layer.
  EXPECT_EQ(Names(Physics::OverlapBox({2, 0, 0}, {0.1f, 0.1f, 0.1f}, Quaternion(1, 0, 0, 0), Physics::AllLayers,
                                      QueryTriggerInteraction::Ignore)),
            (std::vector<std::string>{"Target"}));
  GetParam().change(nest);
  const bool hits = ask(hit);
  // The sign of the expected distance decides whether a hit is expected at all.
  EXPECT_EQ(hits, GetParam().distance >= 0.0f);
  if (hits) {
    EXPECT_NEAR(hit.distance, GetParam().distance, 1e-3f);
  }
  const std::vector<Collider*> overlap = Physics::OverlapBox({2, 0, 0}, {0.1f, 0.1f, 0.1f}, Quaternion(1, 0, 0, 0),
                                                             Physics::AllLayers, QueryTriggerInteraction::Ignore);
  EXPECT_EQ(overlap.size(), GetParam().overlaps ? 1u : 0u);
}

// Halving the grandparent moves the box to x = 1 and shrinks it to 0.5, so its face is at 0.75 and
// it no longer reaches x = 2. Relayered goes to layer 2, which the ray's default mask skips but
// the overlap's mask keeps. A width of 2 puts the face at 2 - 1 = 1. The front box begins at 1 -
// 0.25 = 0.75 and leaves the target where it was. SetParent with false keeps the local pose, so
// the target jumps up to the other object's height.
INSTANTIATE_TEST_SUITE_P(
    Changes, AskAgain,
    ::testing::Values(
        AskAgainCase{"GrandparentMoved", [](Nest& n) { n.grand->transform()->SetPosition({0, 10, 0}); }, -1.0f, false},
        AskAgainCase{"ParentMoved", [](Nest& n) { n.holder->transform()->SetLocalPosition({2, 10, 0}); }, -1.0f,
                     false},
        AskAgainCase{"GrandparentTurned",
                     [](Nest& n) { n.grand->transform()->SetRotation(engine::AngleAxis(90.0f, Vector3(0, 1, 0))); },
                     -1.0f, false},
        AskAgainCase{"GrandparentScaled", [](Nest& n) { n.grand->transform()->SetLocalScale({0.5f, 0.5f, 0.5f}); },
                     0.75f, false},
        AskAgainCase{"MovedUnderAnotherObject",
                     [](Nest& n) { n.box->transform()->SetParent(n.away->transform(), false); }, -1.0f, false},
        AskAgainCase{"ParentMovedUnderAnotherObject",
                     [](Nest& n) { n.holder->transform()->SetParent(n.away->transform(), false); }, -1.0f, false},
        AskAgainCase{"ObjectMovedAfterItsParentLeft",
                     [](Nest& n) {
                       // The holder becomes a root at its old place, so its later move to z = 5
                       // has to reach the box without the former parent. The move of the unrelated
                       // object in between must not hide it.
                       n.holder->transform()->SetParent(nullptr, true);
                       n.away->transform()->SetPosition({0, 60, 0});
                       n.holder->transform()->SetPosition({2, 0, 5});
                     },
                     -1.0f, false},
        AskAgainCase{"Relayered", [](Nest& n) { n.box->sceneObject()->SetLayer(2); }, -1.0f, true},
        AskAgainCase{"MadeATrigger", [](Nest& n) { n.box->SetIsTrigger(true); }, -1.0f, false},
        AskAgainCase{"Resized", [](Nest& n) { n.box->SetSize({2, 1, 1}); }, 1.0f, true},
        AskAgainCase{"Disabled", [](Nest& n) { n.box->SetEnabled(false); }, -1.0f, false},
        AskAgainCase{"ParentDeactivated", [](Nest& n) { n.holder->SetActive(false); }, -1.0f, false},
        AskAgainCase{"Destroyed", [](Nest& n) { Object::DestroyImmediate(n.box->sceneObject()); }, -1.0f, false},
        AskAgainCase{"AnotherBoxInFront", [](Nest&) { Box("Front", {1, 0, 0}, {0.5f, 1, 1}); }, 0.75f, true},
        AskAgainCase{"SomethingElseMoved", [](Nest& n) { n.away->transform()->SetPosition({0, 40, 0}); }, 1.5f, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
