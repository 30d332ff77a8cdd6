/*
 * Turns live objects back into JSON and checks that nothing is lost and nothing needless is added.
 * One test writes a loaded scene, reads it again and compares; the others build objects in code
 * and look at the ids and reference strings the writer picks. Ids matter because a reference is
 * stored as text, so each referenced object needs a name that is unique in the output.
 */
#include <gmock/gmock.h>

#include "tests/engine/data/DataFixture.h"

using namespace engine;
using datatest::Mover;

TEST_F(DataTest, LoadedSceneWrittenAndLoadedAgainGivesTheSameObjectsAndFields) {
  ASSERT_TRUE(SceneManager::LoadScene("Hierarchy"));
  nlohmann::json written = WriteScene(*SceneManager::GetActiveScene());
  // The lambda keeps its own copy of the JSON, so the loader does not depend on this test's local
  // variable.
  SceneManager::RegisterScene("Again", [written](Scene& scene, std::string& error) {
    return ReadScene(written, scene, error, "again");
  });
  ASSERT_TRUE(SceneManager::LoadScene("Again"));
  // Writing the reloaded scene has to give identical JSON, which also demands that the writer
  // picks the same ids again.
  EXPECT_EQ(WriteScene(*SceneManager::GetActiveScene()), written);

  SceneObject* world = Root("World");
  ASSERT_NE(world, nullptr);
  SceneObject* door = world->transform()->Find("Door")->sceneObject();
  auto* m = world->GetComponent<Mover>();
  EXPECT_EQ(m->target.get(), door);
  EXPECT_EQ(m->partner.get(), door->GetComponent<Mover>());
  EXPECT_EQ(m->anchor.get(), door->transform());
  EXPECT_EQ(m->other.get(), Root("Second")->GetComponent<Mover>());
  // The reference must still lead to the template itself; writing it as an ordinary object would
  // break the link.
  EXPECT_EQ(m->prefab.get(), LoadTemplate("templates/Crate.json")->root());
  EXPECT_EQ(Root("Second")->GetComponent<Mover>()->prefab.get(),
            LoadTemplate("templates/Crate.json")->root()->transform()->Find("Lid")->sceneObject());
  EXPECT_FLOAT_EQ(m->settings.a, 0.5f);
  EXPECT_FALSE(door->GetComponent<Mover>()->enabled());
  EXPECT_FALSE(world->transform()->Find("Lamp")->sceneObject()->activeSelf());
  EXPECT_EQ(world->layer(), 3);
  EXPECT_TRUE(world->isStatic);
  SceneObject* placed = Root("PlacedCrate");
  // After the round trip the instance still points at its own Lid, not at the template's.
  EXPECT_EQ(placed->GetComponent<Mover>()->target.get(), placed->transform()->Find("Lid")->sceneObject());
}

TEST_F(DataTest, WrittenObjectGetsIdsOnlyWhereReferencesNeedThem) {
  SceneObject* outsider = SceneObject::Create("outsider");
  SceneObject* a = SceneObject::Create("A");
  SceneObject* b = SceneObject::Create("B", a->transform());
  SceneObject::Create("C", a->transform());
  // Two components of one type on the same object, so the type name alone can identify only the
  // first.
  auto* first = b->AddComponent<Mover>();
  auto* second = b->AddComponent<Mover>();
  auto* m = a->AddComponent<Mover>();
  m->target = b;
  m->partner = second;  // not the first Mover of B: needs an id of its own
  m->other = first;     // the first one: named through its object
  m->anchor = outsider->transform();

  nlohmann::json j = WriteObject(a);
  // Nothing refers to A, so it gets no id; B gets one because references name it, and C stays
  // without.
  EXPECT_FALSE(j.contains("id"));
  EXPECT_EQ(j["children"][0]["id"], "B");
  EXPECT_FALSE(j["children"][1].contains("id"));
  EXPECT_FALSE(j["children"][0]["components"][0].contains("id"));
  EXPECT_EQ(j["children"][0]["components"][1]["id"], "B.Mover");
  auto& fields = j["components"][0]["fields"];
  EXPECT_EQ(fields["target"], "@B");
  EXPECT_EQ(fields["partner"], "@B.Mover");
  EXPECT_EQ(fields["other"], "@B#Mover");
  // outsider is not below A, so it is absent from the output and a reference to it can only be
  // written as null.
  EXPECT_TRUE(fields["anchor"].is_null());
  EXPECT_EQ(j["components"][0]["type"], "Mover");
}

TEST_F(DataTest, WrittenSceneNamesSameNamedObjectsApart) {
  SceneObject* a = SceneObject::Create("Twin");
  SceneObject* b = SceneObject::Create("Twin");
  // The twins point at each other, so both need an id and the shared name cannot serve for both.
  a->AddComponent<Mover>()->target = b;
  b->AddComponent<Mover>()->target = a;
  nlohmann::json j = WriteScene(*SceneManager::GetActiveScene());
  EXPECT_EQ(j["version"], 1);
  EXPECT_EQ(j["objects"][0]["id"], "Twin");
  // The first object keeps the plain name and the second gets a suffix, and the references below
  // must use these final ids, even where the target is written later.
  EXPECT_EQ(j["objects"][1]["id"], "Twin_2");
  EXPECT_EQ(j["objects"][0]["components"][0]["fields"]["target"], "@Twin_2");
  EXPECT_EQ(j["objects"][1]["components"][0]["fields"]["target"], "@Twin");
}
