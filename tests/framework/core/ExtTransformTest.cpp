/*
 * Checks the transform helpers on small hierarchies built inside each test. Every test creates its
 * own Engine first, then the objects, then calls the static helpers and reads the transforms back.
 * Parents are often placed away from the origin so that a mix-up of local and world space changes
 * the numbers. Only the deferred destroy needs a frame to be run; the other helpers act at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "framework/core/ExtTransform.h"

using namespace engine;
using Tolvan::ExtTransform;

namespace {

// Compares with a tolerance and prints the whole vector on a failure, so one bad component is seen
// together with the other two.
void ExpectVec(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << ToString(actual);
  EXPECT_NEAR(actual.y, expected.y, tolerance) << ToString(actual);
  EXPECT_NEAR(actual.z, expected.z, tolerance) << ToString(actual);
}

// Keeps order and duplicates, so a comparison also checks the sibling order.
std::vector<std::string> Names(const std::vector<Transform*>& list) {
  std::vector<std::string> out;
  for (auto* t : list) out.push_back(t->name());
  return out;
}

}  // namespace

TEST(ExtTransform, CoordinateSettersKeepTheOtherComponents) {
  Engine engine;
  auto* parent = SceneObject::Create("parent");
  parent->transform()->SetPosition({10, 0, 0});
  auto* child = SceneObject::Create("child", parent->transform());
  Transform* t = child->transform();
  t->SetLocalPosition({1, 2, 3});

  // SetX and SetY work in world space. The child starts at world (11, 2, 3); moving it to world x
  // = 0 under a parent at x = 10 leaves a local x of -10.
  ExtTransform::SetY(t, 5);
  ExpectVec(t->position(), {11, 5, 3});
  ExtTransform::SetX(t, 0);
  ExpectVec(t->localPosition(), {-10, 5, 3});
  ExtTransform::SetLocalZ(t, -1);
  ExpectVec(t->position(), {0, 5, -1});
  // The single-value form sets the three axes alike, and the Y form then changes one of them: (2,
  // 2, 2) becomes (2, 3, 2).
  ExtTransform::SetScaleLocal(t, 2);
  ExtTransform::SetScaleLocalY(t, 3);
  EXPECT_EQ(t->localScale(), Vector3(2, 3, 2));
  ExtTransform::SetScaleLocal(t, 1, 2, 4);
  EXPECT_EQ(t->localScale(), Vector3(1, 2, 4));

  // Position and scale already differ from their defaults here; the rotation is changed too, so
  // that the reset has all three parts to undo.
  t->SetLocalRotation(Euler(0, 90, 0));
  ExtTransform::ResetLocal(t);
  EXPECT_EQ(t->localPosition(), Vec3::zero);
  EXPECT_TRUE(ApproxEqual(t->localRotation(), Quat::identity));
  EXPECT_EQ(t->localScale(), Vec3::one);
}

TEST(ExtTransform, CopyFromCopiesOnlyTheFlaggedParts) {
  Engine engine;
  Transform* src = SceneObject::Create("src")->transform();
  src->SetPosition({1, 2, 3});
  src->SetRotation(Euler(0, 45, 0));
  src->SetLocalScale({2, 2, 2});
  Transform* dst = SceneObject::Create("dst")->transform();
  // The flags stand for position, rotation and scale, in that order. The second call below copies
  // rotation alone.
  ExtTransform::CopyFrom(dst, src, true, false, true);
  ExpectVec(dst->position(), {1, 2, 3});
  EXPECT_TRUE(ApproxEqual(dst->rotation(), Quat::identity));
  EXPECT_EQ(dst->localScale(), Vector3(2, 2, 2));
  ExtTransform::CopyFrom(dst, src, false, true, false);
  EXPECT_TRUE(ApproxEqual(dst->rotation(), src->rotation()));
}

// The return value means that the step reached or passed the point, not that the transform now
// stands on it. With steps of 4 toward 10 the positions are 4, 8 and 12, and the last call returns
// true 2 units too far. A caller that needs the exact place must set it after arrival.
TEST(ExtTransform, MoveToStepsWithoutClippingAndReportsArrival) {
  Engine engine;
  Transform* t = SceneObject::Create("mover")->transform();
  EXPECT_FALSE(ExtTransform::MoveTo(t, {0, 0, 10}, 4));
  ExpectVec(t->position(), {0, 0, 4});
  EXPECT_FALSE(ExtTransform::MoveTo(t, {0, 0, 10}, 4));
  // The third step is longer than what is left: it passes the point and reports arrival.
  EXPECT_TRUE(ExtTransform::MoveTo(t, {0, 0, 10}, 4));
  ExpectVec(t->position(), {0, 0, 12});
  // Exactly on the point: arrived, nothing moves.
  t->SetPosition({0, 0, 10});
  EXPECT_TRUE(ExtTransform::MoveTo(t, {0, 0, 10}, 4));
  ExpectVec(t->position(), {0, 0, 10});
  // Landing exactly on the point also counts.
  t->SetPosition({0, 0, 6});
  EXPECT_TRUE(ExtTransform::MoveTo(t, {0, 0, 10}, 4));
}

// The target (3, 0, 0) is read in the parent's space, so the child goes from world x 100 to 101.
// Read as a world point it would pull the child back toward 3.
TEST(ExtTransform, MoveToLocalWorksInTheParentsSpace) {
  Engine engine;
  auto* parent = SceneObject::Create("parent");
  parent->transform()->SetPosition({100, 0, 0});
  Transform* t = SceneObject::Create("child", parent->transform())->transform();
  EXPECT_FALSE(ExtTransform::MoveToLocal(t, {3, 0, 0}, 1));
  ExpectVec(t->localPosition(), {1, 0, 0});
  ExpectVec(t->position(), {101, 0, 0});
}

// The tree is root with children a, b and a second a. The first a holds a "deep", and b holds
// another "deep" with a "leaf" below it. The repeated names show which match wins.
TEST(ExtTransform, ChildSearches) {
  Engine engine;
  Transform* root = SceneObject::Create("root")->transform();
  Transform* a = SceneObject::Create("a", root)->transform();
  Transform* b = SceneObject::Create("b", root)->transform();
  Transform* a2 = SceneObject::Create("a", root)->transform();
  Transform* deepInA = SceneObject::Create("deep", a)->transform();
  Transform* deepInB = SceneObject::Create("deep", b)->transform();
  SceneObject::Create("leaf", deepInB);
  b->sceneObject()->SetTag("Walkable");
  deepInB->sceneObject()->SetTag("Walkable");

  EXPECT_EQ(Names(ExtTransform::GetChilds(root)), (std::vector<std::string>{"a", "b", "a"}));
  auto named = ExtTransform::FindChildsWithName(root, "a");
  ASSERT_EQ(named.size(), 2u);
  EXPECT_EQ(named[0], a);
  EXPECT_EQ(named[1], a2);
  // Depth first: the "deep" under the first child wins over the one under the second.
  EXPECT_EQ(ExtTransform::FindChildRecursively(root, "deep"), deepInA);
  EXPECT_EQ(ExtTransform::FindChildRecursively(root, "leaf")->parent(), deepInB);
  // A path with a slash reaches the second "deep", which a search by plain name cannot return.
  EXPECT_EQ(ExtTransform::FindChildRecursively(root, "b/deep"), deepInB);
  EXPECT_EQ(ExtTransform::FindChildRecursively(root, "none"), nullptr);

  // Siblings follow creation order here. The ends of the list, and a root without a parent, give
  // null and do not wrap around.
  EXPECT_EQ(ExtTransform::GetPrevSibling(b), a);
  EXPECT_EQ(ExtTransform::GetNextSibling(b), a2);
  EXPECT_EQ(ExtTransform::GetPrevSibling(a), nullptr);
  EXPECT_EQ(ExtTransform::GetNextSibling(a2), nullptr);
  EXPECT_EQ(ExtTransform::GetNextSibling(root), nullptr);

  EXPECT_EQ(ExtTransform::GetChildWithTag(root, "Walkable"), b);
  EXPECT_EQ(ExtTransform::GetChildWithTag(a, "Walkable"), nullptr);
  Transform* leaf = ExtTransform::FindChildRecursively(root, "leaf");
  // The search starts above the given transform: "deep" carries the tag itself, yet the result is
  // b. For b, also tagged, only the untagged root is left, so the result is null.
  EXPECT_EQ(ExtTransform::GetParentWithTag(leaf, "Walkable"), deepInB);
  EXPECT_EQ(ExtTransform::GetParentWithTag(deepInB, "Walkable"), b);
  EXPECT_EQ(ExtTransform::GetParentWithTag(b, "Walkable"), nullptr);
}

// A child that already has the name is returned as it is, and the count stays at 1. A new one is
// not placed on its parent: with the root at x = 5 it stays at the world origin, local x -5, so a
// caller wanting it at the parent must reset its local placement.
TEST(ExtTransform, GetOrAddChildFindsOrCreatesKeepingWorldPosition) {
  Engine engine;
  Transform* root = SceneObject::Create("root")->transform();
  root->SetPosition({5, 0, 0});
  Transform* existing = SceneObject::Create("slot", root)->transform();
  EXPECT_EQ(ExtTransform::GetOrAddChild(root, "slot"), existing);
  EXPECT_EQ(root->childCount(), 1);

  Transform* made = ExtTransform::GetOrAddChild(root, "hand");
  EXPECT_EQ(made->parent(), root);
  EXPECT_EQ(made->name(), "hand");
  // Made at the world origin and kept there under the parent.
  ExpectVec(made->position(), Vec3::zero);
  ExpectVec(made->localPosition(), {-5, 0, 0});
  EXPECT_EQ(root->childCount(), 2);
}

TEST(ExtTransform, DestroyAllChildsDetachesAtOnceAndDestroysAtTheEndOfTheFrame) {
  Engine engine;
  Transform* root = SceneObject::Create("root")->transform();
  // A Ref turns false once its object is destroyed, so it can be tested afterwards, where a raw
  // pointer would dangle.
  Ref<SceneObject> c1 = SceneObject::Create("c1", root);
  Ref<SceneObject> c2 = SceneObject::Create("c2", root);
  ExtTransform::DestroyAllChilds(root);
  EXPECT_EQ(root->childCount(), 0);
  // Between the call and the end of the frame the children are still alive but have no parent, so
  // code walking the root no longer meets them.
  ASSERT_TRUE(c1);
  EXPECT_EQ(c1->transform()->parent(), nullptr);
  engine.Step();
  EXPECT_FALSE(c1);
  EXPECT_FALSE(c2);

  Ref<SceneObject> d1 = SceneObject::Create("d1", root);
  Ref<SceneObject> d2 = SceneObject::Create("d2", root);
  // The immediate form needs no frame: the references are already empty when it returns.
  ExtTransform::DestroyAllChildsImmediate(root);
  EXPECT_FALSE(d1);
  EXPECT_FALSE(d2);
  EXPECT_EQ(root->childCount(), 0);
}
