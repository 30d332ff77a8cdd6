/*
 * Tests what Instantiate carries over into a copy: references, placement, active state and the
 * moment of waking. The rule behind most checks is that a reference to something inside the copied
 * hierarchy moves to its counterpart in the copy, while one that leads outside stays as it is.
 * Mover notes what its references held when it woke, which lets the tests show that they were
 * mapped before Awake. Copies are made from templates and from live objects alike.
 */
#include <gmock/gmock.h>

#include "tests/engine/data/DataFixture.h"
#include "engine/math/Rotation.h"

using namespace engine;
using datatest::Mover;
using datatest::Tracked;

namespace {
SceneObject* Child(SceneObject* o, const char* path) {
  Transform* t = o->transform()->Find(path);
  // Null for an unknown path, so a missing child fails a check instead of being dereferenced here.
  return t ? t->sceneObject() : nullptr;
}
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}
}  // namespace

TEST_F(DataTest, TemplateCopyMapsInsideReferencesAndKeepsOutsideOnes) {
  SceneObject::Create("ground");
  Template* crate = LoadTemplate("templates/Crate.json");
  Template* sleeper = LoadTemplate("templates/Sleeper.json");
  ASSERT_NE(crate, nullptr);
  SceneObject* copy = Instantiate(crate->root());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Crate(Clone)");
  EXPECT_EQ(copy->scene(), SceneManager::GetActiveScene());
  EXPECT_EQ(copy->tag(), "Finish");
  EXPECT_EQ(copy->layer(), 2);

  SceneObject* lid = Child(copy, "Lid");
  ASSERT_NE(lid, nullptr);
  auto* mover = copy->GetComponent<Mover>();
  auto* lidMover = lid->GetComponent<Mover>();
  EXPECT_FLOAT_EQ(mover->speed, 1.0f);
  EXPECT_EQ(mover->target.get(), lid);
  EXPECT_EQ(mover->partner.get(), lidMover);
  EXPECT_EQ(mover->anchor.get(), lid->transform());
  EXPECT_EQ(lidMover->partner.get(), mover);
  EXPECT_EQ(lidMover->target.get(), lid);
  // Outside the hierarchy: still the other template.
  EXPECT_EQ(mover->prefab.get(), sleeper->root());
  ExpectNear(lid->transform()->localPosition(), {0, 1, 0});

  // The copy woke inside Instantiate, with its references already in place.
  EXPECT_TRUE(mover->woke);
  EXPECT_EQ(mover->targetAtAwake, lid);
  EXPECT_EQ(lidMover->partnerAtAwake, mover);
  // The template did not.
  EXPECT_FALSE(crate->root()->GetComponent<Mover>()->awake());
  // Copying must leave the template's own references on its own lid.
  EXPECT_EQ(crate->root()->GetComponent<Mover>()->target.get(), Child(crate->root(), "Lid"));
}

TEST_F(DataTest, InactiveTemplateGivesAnInactiveCopyThatHasNotWoken) {
  SceneObject::Create("ground");
  Template* sleeper = LoadTemplate("templates/Sleeper.json");
  // The counter is static and may already hold wakes from earlier tests, so the checks compare
  // against this starting value.
  int awakened = Tracked::awakened;
  SceneObject* copy = Instantiate(sleeper->root());
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_FALSE(copy->activeInHierarchy());
  EXPECT_EQ(Tracked::awakened, awakened);
  EXPECT_FALSE(copy->GetComponent<Mover>()->woke);
  // References are mapped although the copy has not woken.
  EXPECT_EQ(copy->GetComponent<Mover>()->target.get(), Child(copy, "Pillow"));

  copy->SetActive(true);
  // Activation wakes what was held back: two tracked components in this copy.
  EXPECT_EQ(Tracked::awakened, awakened + 2);
  EXPECT_EQ(copy->GetComponent<Mover>()->targetAtAwake, Child(copy, "Pillow"));
}

TEST_F(DataTest, SceneObjectCopyUnderParentKeepsLocalPlacementAndOutsideReferences) {
  SceneObject* outsider = SceneObject::Create("outsider");
  SceneObject* original = SceneObject::Create("original");
  original->transform()->SetLocalPosition({1, 2, 3});
  original->SetTag("Player");
  SceneObject* child = SceneObject::Create("child", original->transform());
  auto* childMover = child->AddComponent<Mover>();
  // A second component of the same type, so that the mapping has to pick the right one and keep
  // the order and the enabled state.
  child->AddComponent<Mover>()->SetEnabled(false);
  auto* mover = original->AddComponent<Mover>();
  mover->target = outsider;
  mover->partner = childMover;
  // A reference to itself must lead to the copy, not back to the original.
  mover->other = mover;
  mover->label = "copied";
  mover->list = {4, 5};
  // Closes a circle between the two movers; copying has to map both directions.
  childMover->partner = mover;

  SceneObject* parent = SceneObject::Create("parent");
  parent->transform()->SetLocalPosition({10, 0, 0});
  SceneObject* copy = Instantiate(original, parent->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform()->parent(), parent->transform());
  // With a parent alone the local position is kept, so the world position becomes 10 + 1 = 11
  // along x.
  ExpectNear(copy->transform()->localPosition(), {1, 2, 3});
  ExpectNear(copy->transform()->position(), {11, 2, 3});
  EXPECT_EQ(copy->tag(), "Player");

  auto* copied = copy->GetComponent<Mover>();
  SceneObject* copiedChild = Child(copy, "child");
  ASSERT_NE(copiedChild, nullptr);
  auto childMovers = copiedChild->GetComponents<Mover>();
  ASSERT_EQ(childMovers.size(), 2u);
  EXPECT_TRUE(childMovers[0]->enabled());
  EXPECT_FALSE(childMovers[1]->enabled());
  EXPECT_EQ(copied->target.get(), outsider);
  EXPECT_EQ(copied->partner.get(), childMovers[0]);
  EXPECT_EQ(copied->other.get(), copied);
  EXPECT_EQ(childMovers[0]->partner.get(), copied);
  EXPECT_EQ(copied->label, "copied");
  EXPECT_THAT(copied->list, testing::ElementsAre(4, 5));
  // The original is untouched.
  EXPECT_EQ(mover->partner.get(), childMover);
  EXPECT_EQ(childMover->partner.get(), mover);
}

TEST_F(DataTest, CopyPlacementFollowsTheOverloadUsed) {
  SceneObject* parent = SceneObject::Create("parent");
  parent->transform()->SetLocalPosition({0, 10, 0});
  // The parent is both moved and turned, so a copy that kept local values instead of world ones
  // would end up elsewhere.
  parent->transform()->SetLocalRotation(AngleAxis(90, {0, 1, 0}));
  SceneObject* original = SceneObject::Create("original", parent->transform());
  original->transform()->SetLocalPosition({0, 0, 1});

  // Without a parent argument the copy becomes a root but stays where the original stands in the
  // world.
  SceneObject* atWorld = Instantiate(original);
  EXPECT_EQ(atWorld->transform()->parent(), nullptr);
  ExpectNear(atWorld->transform()->position(), original->transform()->position());
  EXPECT_TRUE(ApproxEqual(atWorld->transform()->rotation(), original->transform()->rotation()));

  SceneObject* other = SceneObject::Create("other");
  other->transform()->SetLocalPosition({5, 0, 0});
  // The final true keeps the world position under the new parent, unlike the two-argument form,
  // which keeps the local one.
  SceneObject* worldKept = Instantiate(original, other->transform(), true);
  EXPECT_EQ(worldKept->transform()->parent(), other->transform());
  ExpectNear(worldKept->transform()->position(), original->transform()->position());

  SceneObject* posed = Instantiate(original, glm::vec3(1, 2, 3), AngleAxis(45, {0, 0, 1}), other->transform());
  EXPECT_EQ(posed->transform()->parent(), other->transform());
  // The given pose is in world space even with a parent: under a parent at x = 5 the local x has
  // to be -4.
  ExpectNear(posed->transform()->position(), {1, 2, 3});
  EXPECT_TRUE(ApproxEqual(posed->transform()->rotation(), AngleAxis(45, {0, 0, 1})));
}

TEST_F(DataTest, ComponentCopyReturnsTheMatchingComponentOfTheCopy) {
  SceneObject::Create("ground");
  Template* crate = LoadTemplate("templates/Crate.json");
  auto* lidMover = Child(crate->root(), "Lid")->GetComponent<Mover>();
  // Copying a component copies the object it sits on with its children and returns the
  // counterpart. The quaternion takes w first, so this is no rotation.
  Mover* copy = Instantiate(lidMover, glm::vec3(0, 5, 0), glm::quat(1, 0, 0, 0));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, lidMover);
  EXPECT_EQ(copy->sceneObject()->name(), "Lid(Clone)");
  ExpectNear(copy->transform()->position(), {0, 5, 0});
  // The lid referred to itself, which is inside the copied part, so the reference moves along.
  EXPECT_EQ(copy->target.get(), copy->sceneObject());
  // Its partner, the crate's root mover, lies outside the copied hierarchy.
  EXPECT_EQ(copy->partner.get(), crate->root()->GetComponent<Mover>());
  Mover* viaRef = Instantiate(Ref<Mover>(lidMover));
  ASSERT_NE(viaRef, nullptr);
  EXPECT_NE(viaRef, copy);
}

TEST_F(DataTest, InstantiatingNothingLogsAndGivesNull) {
  LogCapture logs;
  // The casts choose between the object and the component form; a bare nullptr has no type to
  // choose by.
  EXPECT_EQ(Instantiate(static_cast<SceneObject*>(nullptr)), nullptr);
  EXPECT_EQ(Instantiate(static_cast<Mover*>(nullptr)), nullptr);
  EXPECT_EQ(logs.Count("The Object you want to instantiate is null."), 2);
}

TEST_F(DataTest, CopyMadeWhileASceneIsBuiltWakesWithThatScene) {
  Template* crate = LoadTemplate("templates/Crate.json");
  SceneObject* made = nullptr;
  SceneManager::RegisterScene("Built", [&](Scene&, std::string&) {
    made = Instantiate(crate->root());
    // While the builder is still running, the copy exists but has not woken; that follows once the
    // scene is built.
    EXPECT_FALSE(made->GetComponent<Mover>()->woke);
    return true;
  });
  ASSERT_TRUE(SceneManager::LoadScene("Built"));
  // The copy belongs to the scene that was being built, which has since become the active one.
  EXPECT_EQ(made->scene(), SceneManager::GetActiveScene());
  EXPECT_TRUE(made->GetComponent<Mover>()->woke);
}
