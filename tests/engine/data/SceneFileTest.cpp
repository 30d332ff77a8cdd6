/*
 * Loads scene files and inline scene data, then checks the live objects that come out: hierarchy,
 * placements, component fields, references and template instances. The order of loading matters
 * throughout, since objects are built first, references are resolved next, and only then do
 * components wake. The broken cases check the reverse side, that a failed load reports one error
 * and leaves the active scene and the instance counters as they were. Most tests start from
 * SceneManager::LoadScene; the last two call the lower-level readers with a scene they supply.
 */
#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>

#include "tests/support/TempFolder.h"
#include "tests/engine/data/DataFixture.h"
#include "engine/math/Rotation.h"
#include "tests/support/OddFiles.h"

using namespace engine;
using datatest::Marker;
using datatest::Mover;
using datatest::Tracked;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {
std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
  std::vector<std::string> out;
  for (auto* o : objects) out.push_back(o->name());
  return out;
}
std::vector<std::string> ChildNames(const SceneObject* o) {
  std::vector<std::string> out;
  for (auto& c : o->children()) out.push_back(c->name());
  return out;
}
// Compares with a small tolerance, because positions that pass through rotation and scale pick up
// float rounding.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}
}  // namespace

TEST_F(DataTest, SceneFileExistsWhenItsFileDoes) {
  EXPECT_TRUE(SceneManager::SceneExists("Hierarchy"));
  EXPECT_FALSE(SceneManager::SceneExists("NoSuchScene"));
}

TEST_F(DataTest, HierarchyLoadsInFileOrderWithSettingsAndPlacements) {
  ASSERT_TRUE(SceneManager::LoadScene("Hierarchy"));
  Scene* scene = SceneManager::GetActiveScene();
  EXPECT_EQ(scene->name(), "Hierarchy");
  // ElementsAre also checks order, so roots must come out in the order of the file, with the
  // placed template instance taking its turn among the plain objects.
  EXPECT_THAT(Names(scene->GetRootGameObjects()), ElementsAre("World", "Second", "PlacedCrate"));
  SceneObject* world = Root("World");
  EXPECT_THAT(ChildNames(world), ElementsAre("Door", "Lamp"));
  SceneObject* lamp = world->transform()->Find("Lamp")->sceneObject();
  EXPECT_THAT(ChildNames(lamp), ElementsAre("Bulb"));

  EXPECT_EQ(world->tag(), "Respawn");
  EXPECT_EQ(world->layer(), 3);
  EXPECT_TRUE(world->isStatic);
  ExpectNear(world->transform()->localPosition(), {1, 2, 3});
  ExpectNear(world->transform()->localScale(), {2, 2, 2});
  EXPECT_TRUE(ApproxEqual(world->transform()->localRotation(), Euler(10, 20, 30)));
  EXPECT_TRUE(ApproxEqual(lamp->transform()->localRotation(), AngleAxis(90, {0, 1, 0})));
  // The child's world position must include the parent's rotation and its scale of 2, not just the
  // sum of the two positions.
  ExpectNear(world->transform()->Find("Door")->position(), world->transform()->TransformPoint({0, 0, 5}));

  EXPECT_TRUE(world->activeInHierarchy());
  EXPECT_FALSE(lamp->activeSelf());
  // Lamp is inactive, so the load builds its component but must not run its creation step.
  EXPECT_FALSE(lamp->GetComponent<Tracked>()->awake());
  EXPECT_NE(world->GetComponent<Marker>(), nullptr);

  auto* m = world->GetComponent<Mover>();
  ASSERT_NE(m, nullptr);
  EXPECT_FLOAT_EQ(m->speed, 2.5f);
  EXPECT_EQ(m->count, 7);
  EXPECT_TRUE(m->flag);
  EXPECT_EQ(m->label, "hello");
  ExpectNear(m->offset, {1, 0, -1});
  EXPECT_THAT(m->list, ElementsAre(3, 1, 2));
  EXPECT_FLOAT_EQ(m->settings.a, 0.5f);
  EXPECT_EQ(m->settings.b, 4);
  // The mode is compared as an enumeration value, so this also shows that the enum field is filled
  // and not left at its default, Idle.
  EXPECT_EQ(m->mode, datatest::Mode::Run);
}

TEST_F(DataTest, ReferencesResolveToObjectsComponentsTransformsAndTemplates) {
  ASSERT_TRUE(SceneManager::LoadScene("Hierarchy"));
  SceneObject* world = Root("World");
  SceneObject* door = world->transform()->Find("Door")->sceneObject();
  auto* worldMover = world->GetComponent<Mover>();
  auto* doorMover = door->GetComponent<Mover>();
  auto* secondMover = Root("Second")->GetComponent<Mover>();
  Template* crate = LoadTemplate("templates/Crate.json");
  ASSERT_NE(crate, nullptr);

  EXPECT_EQ(worldMover->target.get(), door);
  EXPECT_EQ(worldMover->partner.get(), doorMover);
  EXPECT_EQ(worldMover->other.get(), secondMover);
  EXPECT_EQ(worldMover->anchor.get(), door->transform());
  // A reference to a template yields the template's own root, not a fresh copy, so comparing
  // pointers with a separately loaded handle works only if both loads share one template.
  EXPECT_EQ(worldMover->prefab.get(), crate->root());
  EXPECT_EQ(doorMover->partner.get(), worldMover);
  EXPECT_EQ(doorMover->target.get(), world);
  EXPECT_FALSE(doorMover->enabled());
  EXPECT_EQ(secondMover->partner.get(), doorMover);
  // A reference may also point at a part inside a template, here the Lid below its root.
  EXPECT_EQ(secondMover->prefab.get(), crate->root()->transform()->Find("Lid")->sceneObject());
}

TEST_F(DataTest, TemplateInstanceInSceneIsACopyWithOverridesAndItsOwnInsideReferences) {
  ASSERT_TRUE(SceneManager::LoadScene("Hierarchy"));
  Template* crate = LoadTemplate("templates/Crate.json");
  SceneObject* placed = Root("PlacedCrate");
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->tag(), "Finish");
  EXPECT_EQ(placed->layer(), 2);
  ExpectNear(placed->transform()->localPosition(), {9, 0, 0});
  EXPECT_THAT(ChildNames(placed), ElementsAre("Lid", "Sticker"));
  // An override has to change the Mover that came with the template. Adding a second one would
  // make this count 2.
  ASSERT_EQ(placed->GetComponents<Mover>().size(), 1u);
  auto* mover = placed->GetComponent<Mover>();
  EXPECT_FLOAT_EQ(mover->speed, 42.0f);
  // An override can point out of the instance, at a component of the surrounding scene.
  EXPECT_EQ(mover->other.get(), Root("World")->GetComponent<Mover>());
  SceneObject* lid = placed->transform()->Find("Lid")->sceneObject();
  // References between parts of the template must be redirected to the same parts of the copy. If
  // they were copied as plain pointers, the instance would act on the template's Lid.
  EXPECT_EQ(mover->target.get(), lid);
  EXPECT_EQ(mover->partner.get(), lid->GetComponent<Mover>());
  EXPECT_EQ(lid->GetComponent<Mover>()->partner.get(), mover);
  EXPECT_TRUE(mover->woke);

  // The template itself is untouched and asleep.
  auto* original = crate->root()->GetComponent<Mover>();
  EXPECT_FLOAT_EQ(original->speed, 1.0f);
  EXPECT_FALSE(original->awake());
  // The template's object is not listed among the roots of its store, although crate->root()
  // reaches it.
  EXPECT_EQ(crate->store().rootCount(), 0);
}

// A template may hold instances of other templates and name their parts by "@instance/id", and so
// may a scene, through as many templates as are nested: each name reaches that copy's part.
TEST_F(DataTest, InstancesLendTheirTemplatesIdsToTheFileThatHoldsThem) {
  ASSERT_TRUE(SceneManager::LoadScene("InnerIds"));
  SceneObject* shelf = Root("PlacedShelf");
  ASSERT_NE(shelf, nullptr);
  // TopCrate is an instance inside the Shelf template, so this Lid is two templates deep: scene,
  // Shelf, then the crate within it.
  SceneObject* lid = shelf->transform()->Find("TopCrate/Lid")->sceneObject();
  auto* shelfMover = shelf->GetComponent<Mover>();
  // These three references belong to the Shelf template itself and name a part of the crate it
  // holds, as an object, a component and a transform. In the placed copy they have to reach the
  // copy's Lid.
  EXPECT_EQ(shelfMover->target.get(), lid);
  EXPECT_EQ(shelfMover->partner.get(), lid->GetComponent<Mover>());
  EXPECT_EQ(shelfMover->anchor.get(), lid->transform());
  auto* watcher = Root("Watcher")->GetComponent<Mover>();
  // Watcher stands in the scene outside the shelf, so its reference has to pass through both
  // levels of nesting.
  EXPECT_EQ(watcher->target.get(), lid);
  EXPECT_EQ(watcher->partner.get(), shelf->transform()->Find("TopCrate")->sceneObject()->GetComponent<Mover>());
  // The templates keep their own parts.
  Template* shelfTemplate = LoadTemplate("templates/Shelf.json");
  EXPECT_EQ(shelfTemplate->root()->GetComponent<Mover>()->target.get(),
            shelfTemplate->root()->transform()->Find("TopCrate/Lid")->sceneObject());
}

TEST_F(DataTest, CreationStepsOfLoadedObjectsSeeEveryReferenceSet) {
  ASSERT_TRUE(SceneManager::LoadScene("Hierarchy"));
  SceneObject* world = Root("World");
  auto* worldMover = world->GetComponent<Mover>();
  auto* secondMover = Root("Second")->GetComponent<Mover>();
  ASSERT_TRUE(worldMover->woke);
  // Its target is a child and its "other" a later root: both were set before it woke.
  EXPECT_EQ(worldMover->targetAtAwake, world->transform()->Find("Door")->sceneObject());
  EXPECT_EQ(worldMover->otherAtAwake, secondMover);
  // Second refers back to a component under an earlier root, so the check covers both directions
  // through the file.
  EXPECT_EQ(secondMover->partnerAtAwake, world->transform()->Find("Door")->sceneObject()->GetComponent<Mover>());
}

// One scene that must fail to load, with the pieces of text its error has to contain. The scene
// name serves as the file name and as the name of the test case.
struct BrokenCase {
  const char* scene;
  std::vector<const char*> fragments;
  // GoogleTest finds this by argument lookup and prints the scene name for a failing case, instead
  // of the raw bytes of the struct.
  friend void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.scene; }
};

// Joins the data fixture with a parameter, so each case runs as a test of its own with its own
// setup.
class BrokenSceneTest : public DataTest, public testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenSceneTest, GivesOneErrorNamingTheSpotAndKeepsThePreviousScene) {
  ASSERT_TRUE(SceneManager::LoadScene("Small"));
  Scene* before = SceneManager::GetActiveScene();
  // Taken after the good scene is loaded, so that its own Tracked objects are part of the
  // baseline.
  int alive = Tracked::alive;
  int awakened = Tracked::awakened;
  LogCapture logs;
  EXPECT_FALSE(SceneManager::LoadScene(GetParam().scene));
  // Exactly one error is wanted: a fault must not set off follow-up messages, and text from a
  // nested template has to be folded into the same line.
  ASSERT_EQ(ErrorCount(logs), 1) << logs.Text();
  std::string error = logs.lines().back().text;
  EXPECT_THAT(error, HasSubstr(std::string("scenes/") + GetParam().scene + ".json"));
  for (const char* f : GetParam().fragments) EXPECT_THAT(error, HasSubstr(f));
  // The same pointer, not merely a scene with the same name: the failed load must not rebuild or
  // replace the old scene.
  EXPECT_EQ(SceneManager::GetActiveScene(), before);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_THAT(Names(before->GetRootGameObjects()), ElementsAre("Keeper"));
  // Equal counts mean that Tracked objects built before the fault was found are destroyed again,
  // and that none of them was woken on the way.
  EXPECT_EQ(Tracked::alive, alive);
  EXPECT_EQ(Tracked::awakened, awakened);
}

// Each case expects the object path and the field, so the message leads to the spot in the file.
// The number cases guard against silent conversion: 4294967302 is 2^32 + 6 and would wrap to 6 in
// 32 bits, 4294967297 would wrap to 1, a valid Mode, and -2147483649 is one below the smallest
// int. 1e+300 fits a double but not a float. BrokenTemplate must name both the field that asks for
// the template and the faulty field within it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSceneTest,
    testing::Values(
        BrokenCase{"BadJson", {"bad JSON", "line 1"}},
        BrokenCase{"FutureVersion", {"field 'version'", "version 7"}},
        BrokenCase{"UnknownType", {"object 'Root/Second'", "field 'type'", "NoSuchThing"}},
        BrokenCase{"UnknownField", {"object 'Root/Second'", "component 'Mover'", "field 'sped'"}},
        BrokenCase{"WrongFieldType", {"object 'Root/Second'", "component 'Mover'", "field 'speed'", "number"}},
        BrokenCase{"DanglingReference", {"object 'Root/Second'", "component 'Mover'", "field 'target'", "nowhere"}},
        BrokenCase{"MissingInnerId", {"object 'Root/Second'", "field 'target'", "'plank/nowhere'"}},
        BrokenCase{"WrongReferenceType", {"object 'Root/Second'", "field 'partner'", "@holder"}},
        BrokenCase{"BadNestedField", {"object 'Root/Second'", "field 'settings.b'", "expected a whole number", "not \"many\""}},
        BrokenCase{"DuplicateId", {"object 'Root/Second'", "field 'id'", "'holder'"}},
        BrokenCase{"MissingTemplate", {"object 'Root/Second'", "field 'template'", "templates/Missing.json"}},
        BrokenCase{"BrokenTemplate", {"object 'Root/Second'", "field 'template'", "templates/Broken.json",
                                      "field 'speed'"}},
        BrokenCase{"UnknownObjectKey", {"object 'Root/Second'", "field 'postion'"}},
        BrokenCase{"MissingAsset", {"object 'Root/Second'", "field 'prefab'", "templates/Missing.json"}},
        // Whole numbers are neither rounded nor wrapped into their field.
        BrokenCase{"FractionalCount", {"object 'Root/Second'", "field 'count'",
                                       "expected a whole number from -2147483648 to 2147483647, not 2.7"}},
        BrokenCase{"WrappedCount", {"object 'Root/Second'", "field 'count'",
                                    "expected a whole number from -2147483648 to 2147483647, not 4294967302"}},
        BrokenCase{"HugeCount", {"object 'Root/Second'", "field 'count'", "not 1e+30"}},
        BrokenCase{"NegativeCountEntry", {"object 'Root/Second'", "field 'list'", "not -2147483649"}},
        BrokenCase{"EnumBeyondItsType", {"object 'Root/Second'", "field 'mode'", "enumeration value", "not 4294967297"}},
        BrokenCase{"HugeSpeed", {"object 'Root/Second'", "field 'speed'", "1e+300 is too large"}}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.scene); });

// A folder or a pipe named like a scene or an asset file is refused with its path, instead of the
// reader allocating the folder's size or waiting on the pipe for a writer.
TEST_F(DataTest, SomethingOtherThanAFileIsNoSceneAndNoAsset) {
  for (const OddFile kind : OddFiles()) {
    const testsupport::TempFolder folder("blorins-data-odd");
    const std::filesystem::path file = folder / "Odd.json";
    MakeOddFile(file, kind);
    const std::string expected = file.string() + " is not a regular file but " + OddFileWords(kind);
    std::string error;
    // LoadSceneFile fills a scene it is given, so the scene of a newly created object is borrowed.
    Scene* scene = SceneObject::Create("first")->scene();
    EXPECT_FALSE(LoadSceneFile(file.string(), *scene, error)) << OddFileName(kind);
    EXPECT_THAT(error, HasSubstr(expected));
    // Cleared so that the second check cannot pass on text left by the first.
    error.clear();
    EXPECT_EQ(AssetDatabase::Get().Load(file.string(), error), nullptr);
    EXPECT_THAT(error, HasSubstr(expected));
  }
}

TEST_F(DataTest, ReadSceneIntoALiveSceneWakesObjectsOnlyAfterResolving) {
  Scene* scene = SceneObject::Create("first")->scene();
  // A names a component that appears later in the data, and by the component's own id, not the
  // object's. It can be resolved only after B has been built.
  auto data = nlohmann::json::parse(R"({"version": 1, "objects": [
      {"name": "A", "components": [{"type": "Mover", "fields": {"other": "@b"}}]},
      {"name": "B", "components": [{"id": "b", "type": "Mover"}]}]})");
  std::string error;
  ASSERT_TRUE(ReadScene(data, *scene, error, "inline")) << error;
  auto* a = Root("A")->GetComponent<Mover>();
  EXPECT_TRUE(a->woke);
  // Pointing at B's Mover here proves the order even in a scene that is already live, where waking
  // each object as it is added would have left this null.
  EXPECT_EQ(a->otherAtAwake, Root("B")->GetComponent<Mover>());
}
