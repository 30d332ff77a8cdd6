/*
 * Tests helpers that search, build and change object hierarchies: component search over a scene,
 * creation of objects from a slash-separated path, lookups that log an error when they find
 * nothing, and changes to transforms, layers, activity and components. The tests build tiny trees,
 * attach marker components and compare names, positions or pointers afterwards. ExtSceneObject
 * helpers start from an object, while ExtComponent helpers start from a component and work on the
 * object it sits on. Targets that get destroyed are watched through a Ref, which turns false when
 * they are gone.
 */
#include <gtest/gtest.h>

#include "tests/support/Hooks.h"
#include "engine/math/Rotation.h"
#include "framework/core/ExtComponent.h"
#include "framework/core/ExtSceneObject.h"
#include "framework/core/HScene.h"
#include "framework/core/HSceneObject.h"

using namespace engine;
using Tolvan::ExtSceneObject;

namespace fwtest {
// A marker without behaviour, there so that lookups by type have something to find.
class Seed : public Behaviour {
  ENGINE_TYPE(Seed, Behaviour)
};
// A second marker type, which shows that a lookup or removal by type leaves other types alone.
class Hammer : public Behaviour {
  ENGINE_TYPE(Hammer, Behaviour)
};
// Counts how often the component is enabled. This makes a switch off and on visible even when the
// object ends in the state it began in.
class EnableCounter : public Behaviour {
  ENGINE_TYPE(EnableCounter, Behaviour)
  int enables = 0;

 protected:
  void OnEnable() override { ++enables; }
};
}  // namespace fwtest

using fwtest::Hammer;
using fwtest::Seed;

namespace {
// Comparing names instead of pointers keeps the order testable and makes a failed comparison
// readable.
std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
  std::vector<std::string> out;
  for (auto* o : objects) out.push_back(o->name());
  return out;
}
}  // namespace

TEST(HScene, SearchesRootsInOrderDepthFirstInactiveIncluded) {
  Engine engine;
  auto* a = SceneObject::Create("A");
  auto* a1 = SceneObject::Create("A1", a->transform());
  auto* a11 = SceneObject::Create("A11", a1->transform());
  auto* a2 = SceneObject::Create("A2", a->transform());
  auto* b = SceneObject::Create("B");
  // The components are added in the reverse of the tree order, so a search in order of creation
  // would start with B. The expected A, A1, A11, A2, B can only come from walking the tree.
  for (auto* o : {b, a2, a11, a1, a}) o->AddComponent<Seed>();
  // Switching A1 off makes A11 inactive in the hierarchy as well, and both must still be found.
  a1->SetActive(false);
  std::vector<SceneObject*> found;
  for (auto* s : Tolvan::HScene::GetAllComponentsOnScene<Seed>()) found.push_back(s->sceneObject());
  EXPECT_EQ(Names(found), (std::vector<std::string>{"A", "A1", "A11", "A2", "B"}));

  // The entry already in the vector has to survive: 1 + 5 found gives 6, so this overload appends
  // and does not clear.
  std::vector<Seed*> appended{nullptr};
  Tolvan::HScene::GetAllComponentsOnScene<Seed>(appended);
  EXPECT_EQ(appended.size(), 6u);
  EXPECT_EQ(Tolvan::HScene::GetAllComponentsOnScene(Seed::StaticType()).size(), 5u);
}

TEST(HSceneObject, CreateFullHierachyOnTwiceCreatesEachElementOnce) {
  Engine engine;
  // Without a parent the first path element becomes a root of the active scene.
  SceneObject* c1 = Tolvan::HSceneObject::CreateFullHierachyOn(nullptr, "A/B/C");
  SceneObject* c2 = Tolvan::HSceneObject::CreateFullHierachyOn(nullptr, "A/B/C");
  EXPECT_EQ(c1, c2);
  EXPECT_EQ(ExtSceneObject::GetFullName(c1), "A/B/C");
  EXPECT_EQ(fwtest::CountRootsNamed("A"), 1);
  SceneObject* a = SceneManager::GetActiveScene()->Find("A");
  ASSERT_NE(a, nullptr);
  // One child at each level shows that the second call reused B and C as well, not just the root
  // A.
  EXPECT_EQ(a->children().size(), 1u);
  EXPECT_EQ(a->children()[0]->children().size(), 1u);
}

TEST(HSceneObject, WithAParentTheFirstElementStandsForIt) {
  Engine engine;
  auto* parent = SceneObject::Create("Canvas");
  // The first element is dropped whatever its name is, and Panel/Button is built under Canvas.
  SceneObject* leaf = Tolvan::HSceneObject::CreateFullHierachyOn(parent, "Ignored/Panel/Button");
  EXPECT_EQ(ExtSceneObject::GetFullName(leaf), "Canvas/Panel/Button");
  EXPECT_EQ(fwtest::CountRootsNamed("Ignored"), 0);
}

TEST(ExtSceneObject, GetComponentInParentWithAssertionStartsAtTheParent) {
  Engine engine;
  auto* top = SceneObject::Create("Top");
  auto* middle = SceneObject::Create("Middle", top->transform());
  auto* self = SceneObject::Create("Self", middle->transform());
  // This Seed is a decoy: a lookup that began at the object itself would return it.
  self->AddComponent<Seed>();
  LogCapture log;
  EXPECT_EQ(ExtSceneObject::GetComponentInParentWithAssertion<Seed>(self), nullptr);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
  // The message names Top, the topmost ancestor, and not Self, the object the lookup was called
  // with.
  EXPECT_EQ(log.lines()[0].text,
            "Getting Component with assertion returned null-> SceneObject: Top Component type: fwtest.Seed");
  auto* topSeed = top->AddComponent<Seed>();
  EXPECT_EQ(ExtSceneObject::GetComponentInParentWithAssertion<Seed>(self), topSeed);
  auto* selfHooks = self->AddComponent<fwtest::Hooks>();
  EXPECT_EQ(Tolvan::ExtComponent::GetComponentInParentWithAssertion<Seed>(selfHooks), topSeed);
  // The two successful lookups added nothing, so the earlier failure is still the only line.
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(ExtSceneObject, AssertedLookupsOnTheObjectAndItsChildren) {
  Engine engine;
  auto* o = SceneObject::Create("Blorin");
  auto* hidden = SceneObject::Create("Hand", o->transform());
  auto* hammer = hidden->AddComponent<Hammer>();
  hidden->SetActive(false);
  LogCapture log;
  EXPECT_EQ(ExtSceneObject::GetComponentWithAssertion<Hammer>(o), nullptr);
  // With false the switched-off Hand is skipped, so this lookup fails and logs just like the one
  // on the object itself. The same call with true finds the hammer and stays silent, which leaves
  // two errors in total.
  EXPECT_EQ(ExtSceneObject::GetComponentInChildrenWithAssertion<Hammer>(o, false), nullptr);
  EXPECT_EQ(ExtSceneObject::GetComponentInChildrenWithAssertion<Hammer>(o, true), hammer);
  EXPECT_EQ(log.Count("SceneObject: Blorin Component type: fwtest.Hammer"), 2);
}

TEST(ExtComponent, InitialisersFillTheCallersReference) {
  Engine engine;
  auto* o = SceneObject::Create("Blorin");
  auto* self = o->AddComponent<fwtest::Hooks>();
  auto* hand = SceneObject::Create("Hand", o->transform());
  auto* hammer = hand->AddComponent<Hammer>();
  hand->SetActive(false);

  Ref<Hammer> fromChildren;
  // Hand is inactive, so this lookup reaches inactive children too. It both stores the hammer in
  // the reference and returns it.
  EXPECT_EQ(Tolvan::ExtComponent::InitializedAndGetComp(self, fromChildren), hammer);
  // A Hammer on the object itself now exists, yet the second call returns the stored one: a
  // reference that is already filled is not looked up again.
  auto* other = o->AddComponent<Hammer>();
  EXPECT_EQ(Tolvan::ExtComponent::InitializedAndGetComp(self, fromChildren), hammer);
  Ref<Hammer> own;
  // An empty reference is filled from the component's own object, so the result is the Hammer
  // added last and not the one on Hand.
  Tolvan::ExtComponent::InitComponent(self, own);
  EXPECT_EQ(own.get(), other);
  Ref<Seed> fromParent;
  LogCapture log;
  // The object has no parent to search, so the reference stays empty and the failure is logged
  // once.
  Tolvan::ExtComponent::InitComponentFromParent(self, fromParent);
  EXPECT_FALSE(fromParent);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(ExtSceneObject, PositionsAndScales) {
  Engine engine;
  auto* parent = SceneObject::Create("Parent");
  parent->transform()->SetPosition({10.0f, 0.0f, 0.0f});
  auto* o = SceneObject::Create("Child", parent->transform());
  o->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
  // SetX works in world space. The parent stands at x = 10, so a world x of 5 becomes a local x of
  // -5, as the check after SetLocalY shows.
  ExtSceneObject::SetX(o, 5.0f);
  EXPECT_EQ(o->transform()->position(), glm::vec3(5.0f, 2.0f, 3.0f));
  ExtSceneObject::SetLocalY(o, -1.0f);
  EXPECT_EQ(o->transform()->localPosition(), glm::vec3(-5.0f, -1.0f, 3.0f));
  ExtSceneObject::SetZ(o, 7.0f);
  EXPECT_EQ(o->transform()->position(), glm::vec3(5.0f, -1.0f, 7.0f));
  ExtSceneObject::SetScaleLocal(o, 2.0f);
  // A single-axis setter keeps the other two axes: the uniform (2, 2, 2) becomes (2, 3, 2).
  ExtSceneObject::SetScaleLocalY(o, 3.0f);
  EXPECT_EQ(o->transform()->localScale(), glm::vec3(2.0f, 3.0f, 2.0f));
  ExtSceneObject::SetScaleLocal(o, 1.0f, 2.0f, 4.0f);
  ExtSceneObject::SetScaleLocalX(o, 0.5f);
  EXPECT_EQ(o->transform()->localScale(), glm::vec3(0.5f, 2.0f, 4.0f));
}

TEST(ExtSceneObject, LookAtXYPointsTheXAxisAtThePoint) {
  Engine engine;
  auto* o = SceneObject::Create("Arrow");
  o->transform()->SetPosition({1.0f, 1.0f, 5.0f});
  // From (1, 1) to (1, 3) the direction is (0, 2), so the right axis becomes (0, 1). The target
  // has no z, and the object's own z of 5 must not tilt the result.
  ExtSceneObject::LookAtXY(o, {1.0f, 3.0f});
  glm::vec3 right = o->transform()->right();
  EXPECT_NEAR(right.x, 0.0f, 1e-5f);
  EXPECT_NEAR(right.y, 1.0f, 1e-5f);
  // From (1, 1) to (0, 0) the direction is (-1, -1). Divided by its length, the square root of 2,
  // it gives -0.7071 on both axes.
  ExtSceneObject::LookAtXY(o, {0.0f, 0.0f});
  right = o->transform()->right();
  EXPECT_NEAR(right.x, -0.70710678f, 1e-5f);
  EXPECT_NEAR(right.y, -0.70710678f, 1e-5f);
  EXPECT_NEAR(right.z, 0.0f, 1e-5f);
}

TEST(ExtSceneObject, LayersAndHierarchyWalks) {
  Engine engine;
  auto* root = SceneObject::Create("Root");
  auto* a = SceneObject::Create("A", root->transform());
  auto* a1 = SceneObject::Create("A1", a->transform());
  auto* b = SceneObject::Create("B", root->transform());
  a->SetLayer(3);
  a1->SetLayer(3);
  b->SetLayer(3);
  // With true the walk goes depth first, so A1 comes between A and B; with false it stops at the
  // direct children.
  EXPECT_EQ(Names(ExtSceneObject::GetChildsOnLayer(root, 3, true)), (std::vector<std::string>{"A", "A1", "B"}));
  EXPECT_EQ(Names(ExtSceneObject::GetChildsOnLayer(root, 3, false)), (std::vector<std::string>{"A", "B"}));
  ExtSceneObject::SetLayerRecursively(root, 9);
  for (auto* o : {root, a, a1, b}) EXPECT_EQ(o->layer(), 9);
  ExtSceneObject::SetStaticRecursively(root, true);
  for (auto* o : {root, a, a1, b}) EXPECT_TRUE(o->isStatic);
  EXPECT_EQ(ExtSceneObject::GetFullName(a1), "Root/A/A1");
  EXPECT_FALSE(ExtSceneObject::IsTemplate(a1));
  // An object counts as a template because of the scene it lives in, not because of anything on
  // the object. The store is declared after the engine, so it is destroyed before it.
  Scene store("Templates", true);
  auto* templateObject = SceneObject::Create("Template", &store);
  EXPECT_TRUE(ExtSceneObject::IsTemplate(templateObject));
}

TEST(ExtSceneObject, SetOnlySiblingActiveAndReactivate) {
  Engine engine;
  auto* root = SceneObject::Create("Screens");
  std::vector<SceneObject*> screens;
  for (const char* n : {"Intro", "Welcome", "Worlds"}) screens.push_back(SceneObject::Create(n, root->transform()));
  screens[1]->SetActive(false);
  // The call is made on a screen that is off: it has to switch that screen on as well as switch
  // its siblings off.
  ExtSceneObject::SetOnlySiblingActive(screens[1]);
  EXPECT_FALSE(screens[0]->activeSelf());
  EXPECT_TRUE(screens[1]->activeSelf());
  EXPECT_FALSE(screens[2]->activeSelf());
  // A root has no parent whose children could be walked, and it must simply stay active.
  ExtSceneObject::SetOnlySiblingActive(root);
  EXPECT_TRUE(root->activeSelf());

  auto* counter = screens[1]->AddComponent<fwtest::EnableCounter>();
  // The screen is active at this point, so adding the component has already enabled it once.
  EXPECT_EQ(counter->enables, 1);
  // Reactivate goes through off and on again, which takes the count from 1 to 2 and leaves the
  // screen active.
  ExtSceneObject::Reactivate(screens[1]);
  EXPECT_EQ(counter->enables, 2);
  EXPECT_TRUE(screens[1]->activeSelf());
}

TEST(ExtSceneObject, ComponentSwitchesAndRemovals) {
  Engine engine;
  auto* o = SceneObject::Create("Creature");
  auto* own = o->AddComponent<Seed>();
  auto* inactiveChild = SceneObject::Create("Inactive", o->transform());
  auto* hiddenSeed = inactiveChild->AddComponent<Seed>();
  inactiveChild->SetActive(false);
  auto* activeChild = SceneObject::Create("Active", o->transform());
  Ref<Seed> childSeed(activeChild->AddComponent<Seed>());

  // This reaches the object's own component and the one on the inactive child, not just those on
  // active children.
  ExtSceneObject::DeactivateAllComponentsInChildren<Seed>(o);
  EXPECT_FALSE(own->enabled());
  EXPECT_FALSE(hiddenSeed->enabled());
  EXPECT_FALSE(childSeed->enabled());
  // The single-object form changes the component on the object itself and leaves the child's
  // switched off.
  ExtSceneObject::EnableComponentIfHasIt<Seed>(o, true);
  EXPECT_TRUE(own->enabled());
  EXPECT_FALSE(childSeed->enabled());
  ExtSceneObject::ActivateAllComponentsInChildren<Seed>(o);
  EXPECT_TRUE(hiddenSeed->enabled());

  Ref<Seed> ownRef(own), hiddenRef(hiddenSeed);
  // No frame runs before the checks, so the components are destroyed within this call. The search
  // skips the inactive child, whose Seed survives.
  ExtSceneObject::DestroyComponentOfTypeInChildren<Seed>(o, true);
  EXPECT_FALSE(ownRef);
  EXPECT_FALSE(childSeed);
  EXPECT_TRUE(hiddenRef);

  auto* hammer = ExtSceneObject::GetOrAddComponent<Hammer>(o);
  EXPECT_EQ(ExtSceneObject::GetOrAddComponent<Hammer>(o), hammer);
  Ref<Hammer> hammerRef(hammer);
  ExtSceneObject::RemoveComponentIfHasIt<Hammer>(o);
  // This child has no Hammer, and the call must then do nothing.
  ExtSceneObject::RemoveComponentIfHasIt<Hammer>(activeChild);
  engine.Step();
  EXPECT_FALSE(hammerRef);
}

TEST(ExtSceneObject, RemoveAllBehavioursKeepsTheExceptions) {
  Engine engine;
  auto* o = SceneObject::Create("Template");
  Ref<Seed> seed(o->AddComponent<Seed>());
  Ref<Hammer> hammer(o->AddComponent<Hammer>());
  // Exceptions are given by type, so Hammer stays and Seed goes once the next frame has run.
  ExtSceneObject::RemoveAllBehaviours(o, {&Hammer::StaticType()});
  engine.Step();
  EXPECT_FALSE(seed);
  EXPECT_TRUE(hammer);
  ExtSceneObject::RemoveAllBehaviours(o);
  engine.Step();
  EXPECT_FALSE(hammer);
  // Even the call without exceptions leaves the transform, which is not a behaviour.
  EXPECT_NE(o->transform(), nullptr);
}
