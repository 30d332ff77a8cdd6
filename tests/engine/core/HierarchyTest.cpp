/*
 * Pins down the object tree: world placement derived through parents, sibling order, path lookup,
 * activation passed down from parents, and component search by type. The tests build a small tree
 * under a fresh Engine, change it through its transforms or SetActive, and read the result back.
 * Activity matters to the searches: those through the scene, children or parents pass over
 * inactive objects by default, while a transform's Find does not.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "tests/engine/core/Recorder.h"

using namespace engine;

namespace {
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
glm::quat Yaw(float deg) { return glm::angleAxis(glm::radians(deg), glm::vec3(0, 1, 0)); }
}  // namespace

TEST(Hierarchy, WorldPlacementThroughParentsAndReparentingKeepsIt) {
  Engine engine;
  auto* a = SceneObject::Create("A");
  a->transform()->SetPosition({10, 0, 0});
  a->transform()->SetRotation(Yaw(90));
  a->transform()->SetLocalScale({2, 2, 2});
  auto* b = SceneObject::Create("B", a->transform());
  // Scaled by 2 this is (0, 0, 2), turned by A's yaw (2, 0, 0), and moved by A's position (12, 0,
  // 0).
  b->transform()->SetLocalPosition({0, 0, 1});
  // +z of A points along world +x (left-handed, y up), scaled by 2.
  ExpectNear(b->transform()->position(), {12, 0, 0});
  ExpectNear(b->transform()->forward(), {1, 0, 0});

  auto* c = SceneObject::Create("C");
  c->transform()->SetPosition({0, 5, 0});
  // With true the world placement stays and the local values are worked out anew: C sits at (0, 5,
  // 0), so (12, 0, 0) becomes (12, -5, 0) locally.
  b->transform()->SetParent(c->transform(), true);
  ExpectNear(b->transform()->position(), {12, 0, 0});
  ExpectNear(b->transform()->localPosition(), {12, -5, 0});
  ExpectNear(b->transform()->lossyScale(), {2, 2, 2});
  // With false the local numbers are kept as they are and the world placement follows the new
  // parent.
  b->transform()->SetParent(a->transform(), false);
  ExpectNear(b->transform()->localPosition(), {12, -5, 0});

  ExpectNear(a->transform()->InverseTransformPoint(a->transform()->TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST(Hierarchy, ChildOrderSiblingIndexAndPathLookup) {
  Engine engine;
  auto* root = SceneObject::Create("root");
  auto* a = SceneObject::Create("a", root->transform());
  auto* b = SceneObject::Create("b", root->transform());
  auto* c = SceneObject::Create("c", b->transform());
  SceneObject::Create("d", c->transform());
  EXPECT_EQ(root->transform()->Find("b/c/d")->sceneObject()->name(), "d");
  EXPECT_EQ(root->transform()->Find("a"), a->transform());
  EXPECT_EQ(root->transform()->Find("c"), nullptr);  // only direct children by name
  EXPECT_EQ(root->transform()->Find("b/x"), nullptr);
  b->transform()->SetSiblingIndex(0);
  EXPECT_EQ(root->transform()->GetChild(0), b->transform());
  EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
  a->transform()->SetAsFirstSibling();
  EXPECT_EQ(root->transform()->GetChild(0), a->transform());
  EXPECT_EQ(c->transform()->root(), root->transform());
  // Inactive objects are still found by path.
  b->SetActive(false);
  EXPECT_NE(root->transform()->Find("b/c"), nullptr);
  // Unlike the lookup from a transform, the scene's lookup does not reach objects under an
  // inactive one.
  EXPECT_EQ(SceneManager::GetActiveScene()->Find("root/b/c"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->Find("a"), a);
  // No cycles.
  root->transform()->SetParent(c->transform());
  EXPECT_EQ(root->transform()->parent(), nullptr);
}

TEST(Hierarchy, ReparentingUnderInactiveParentDeactivates) {
  std::vector<std::string> log;
  Engine engine;
  auto* off = SceneObject::Create("off");
  off->SetActive(false);
  auto* o = SceneObject::Create("o");
  AddRecorder(o, log, "o");
  // o's own switch is still on; the parent alone turns it off, which is why detaching it below
  // brings it back.
  o->transform()->SetParent(off->transform());
  EXPECT_FALSE(o->activeInHierarchy());
  EXPECT_EQ(log.back(), "o.OnDisable");
  o->transform()->SetParent(nullptr);
  EXPECT_TRUE(o->activeInHierarchy());
  EXPECT_EQ(log.back(), "o.OnEnable");
}

namespace {
class Base : public Behaviour {
 public:
  ENGINE_TYPE(Base, Behaviour)
};
class Derived : public Base {
 public:
  ENGINE_TYPE(Derived, Base)
};
namespace inner {
class Named : public Behaviour {
 public:
  ENGINE_TYPE(Named, Behaviour)
};
}  // namespace inner
}  // namespace

TEST(Hierarchy, ComponentLookupsByTypeExactTypeChildrenAndParents) {
  Engine engine;
  auto* root = SceneObject::Create("root");
  auto* mid = SceneObject::Create("mid", root->transform());
  auto* leaf = SceneObject::Create("leaf", mid->transform());
  auto* d = leaf->AddComponent<Derived>();
  auto* b = root->AddComponent<Base>();
  // A plain lookup also accepts subclasses, so Derived answers for Base; the exact form, or true
  // as second argument, does not.
  EXPECT_EQ(leaf->GetComponent<Base>(), d);
  EXPECT_EQ(leaf->GetComponentExact<Base>(), nullptr);
  EXPECT_EQ(leaf->GetComponent(Base::StaticType()), d);
  EXPECT_EQ(leaf->GetComponent(Base::StaticType(), true), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Derived>(), d);
  // The search upwards begins at the object itself: leaf finds its own d, while mid has none and
  // goes on to root's b.
  EXPECT_EQ(leaf->GetComponentInParent<Base>(), d);
  EXPECT_EQ(mid->GetComponentInParent<Base>(), b);
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Derived>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Derived>(true), d);
  EXPECT_EQ(root->GetComponentsInChildren<Base>(true), (std::vector<Base*>{b, d}));
  // The parent search skips inactive objects and goes on to the active root.
  EXPECT_EQ(leaf->GetComponentInParent<Base>(), b);
  EXPECT_EQ(leaf->GetComponentInParent<Base>(true), d);

  auto scene = SceneManager::GetActiveScene()->FindComponents<Base>(true);
  EXPECT_EQ(scene, (std::vector<Base*>{b, d}));
  EXPECT_EQ(SceneManager::GetActiveScene()->FindComponents<Base>(false), (std::vector<Base*>{b}));
}

TEST(Hierarchy, TypeNames) {
  EXPECT_EQ(inner::Named::StaticType().shortName, "Named");
  // Searches for a part only, since the class sits in an unnamed namespace whose spelling in the
  // full name is left open.
  EXPECT_NE(inner::Named::StaticType().fullName.find("inner.Named"), std::string::npos);
  EXPECT_TRUE(Derived::StaticType().IsA(Base::StaticType()));
  EXPECT_FALSE(Base::StaticType().IsA(Derived::StaticType()));
  EXPECT_TRUE(Derived::StaticType().IsA(Behaviour::StaticType()));
}
