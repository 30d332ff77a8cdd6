/*
 * Tests components that share one instance per type, and cached component lookups, through object
 * creation, scene loads and engine shutdown. A non-persistent singleton's Get returns the known
 * instance, searches the scene when there is none, and creates a named object as a last resort; a
 * later rival destroys its whole object. Singleton differs in that its instance moves to the scene
 * that outlives loads. Hooks let the tests run code inside another object's creation or
 * destruction step, where the order of events matters most. The last tests cover lookups that keep
 * their first answer, and components that remove themselves or preserve their object.
 */
#include <gtest/gtest.h>

#include "tests/support/Hooks.h"
#include "framework/core/CompGetter.h"
#include "framework/core/DontDestroy.h"
#include "framework/core/EditorBehaviour.h"
#include "framework/core/NonPersistentSingleton.h"
#include "framework/core/Singleton.h"
#include "framework/core/TolvanBehaviour.h"

using namespace engine;
using fwtest::AddHooks;
using fwtest::Hooks;

namespace fwtest {

// A manager that counts how often its claim step runs, so the tests can tell a single claim from a
// repeated one. The override has to pass the call on to Super, or the base's own claim would be
// skipped.
class Manager : public Tolvan::NonPersistentSingleton<Manager> {
  ENGINE_TYPE(Manager, Tolvan::NonPersistentSingleton<Manager>)
  int claims = 0;

 protected:
  void ClaimInstance() override {
    Super::ClaimInstance();
    ++claims;
  }
};

// Lets the tests check that a search for Manager also accepts a derived type.
class SpecialManager : public Manager {
  ENGINE_TYPE(SpecialManager, Manager)
};

// Asks for itself from inside its own creation step, as managers that set themselves up do.
class SelfAsking : public Tolvan::NonPersistentSingleton<SelfAsking> {
  ENGINE_TYPE(SelfAsking, Tolvan::NonPersistentSingleton<SelfAsking>)
  SelfAsking* seenInside = nullptr;

 protected:
  // The base claim goes first, so the Get that follows already has this instance to return and
  // does not start another creation.
  void ClaimInstance() override {
    Super::ClaimInstance();
    seenInside = Get();
  }
};

class Service : public Tolvan::Singleton<Service> {
  ENGINE_TYPE(Service, Tolvan::Singleton<Service>)
};

// A plain component that serves as a bystander on destroyed objects and as a target for lookups.
class Part : public Behaviour {
  ENGINE_TYPE(Part, Behaviour)
};

class Authoring : public Tolvan::EditorBehaviour {
  ENGINE_TYPE(Authoring, Tolvan::EditorBehaviour)
};

class Cacher : public Tolvan::TolvanBehaviour {
  ENGINE_TYPE(Cacher, Tolvan::TolvanBehaviour)
};

}  // namespace fwtest

using fwtest::Manager;
using fwtest::Part;
using fwtest::Service;

TEST(NonPersistentSingleton, DuplicateDestroysItsWholeObject) {
  Engine engine;
  auto* first = SceneObject::Create("First");
  auto* m1 = first->AddComponent<Manager>();
  auto* second = SceneObject::Create("Second");
  Ref<Part> other(second->AddComponent<Part>());
  auto* m2 = second->AddComponent<Manager>();
  Ref<SceneObject> secondRef(second);
  // The duplicate is marked within AddComponent, before any frame has run. The object and the
  // unrelated Part on it disappear with the next Step.
  EXPECT_TRUE(m2->IsBeingDestroyed());
  EXPECT_FALSE(m1->IsBeingDestroyed());
  engine.Step();
  EXPECT_FALSE(secondRef);
  EXPECT_FALSE(other);
  EXPECT_EQ(Manager::Get(), m1);
}

TEST(NonPersistentSingleton, FirstInSceneSearchWinsOverSubclassLaterInOrder) {
  Engine engine;
  SceneManager::RegisterScene("Two", [](Scene&, std::string&) {
    auto* a = SceneObject::Create("A");
    // In depth-first order the child of A comes before B, so the derived manager is found first.
    // An exact type match further on gets no preference, and B is removed as the duplicate.
    SceneObject::Create("A child", a->transform())->AddComponent<fwtest::SpecialManager>();
    SceneObject::Create("B")->AddComponent<Manager>();
    return true;
  });
  ASSERT_TRUE(SceneManager::LoadScene("Two"));
  Manager* instance = Manager::Get();
  EXPECT_NE(dynamic_cast<fwtest::SpecialManager*>(instance), nullptr);
  engine.Step();
  EXPECT_EQ(SceneManager::GetActiveScene()->Find("B"), nullptr);
}

TEST(NonPersistentSingleton, GetFromAnotherObjectsCreationStepFindsTheSleepingComponent) {
  Engine engine;
  Manager* found = nullptr;
  Manager* sleeping = nullptr;
  SceneManager::RegisterScene("Level", [&](Scene&, std::string&) {
    // Caller is built before Holder, so its creation step runs while Holder's manager is still
    // waiting for its own. Get has to find that sleeping component and wake it instead of creating
    // a new object.
    AddHooks(SceneObject::Create("Caller"), [&](Hooks&) { found = Manager::Get(); });
    sleeping = SceneObject::Create("Holder")->AddComponent<Manager>();
    return true;
  });
  ASSERT_TRUE(SceneManager::LoadScene("Level"));
  EXPECT_EQ(found, sleeping);
  EXPECT_TRUE(sleeping->awake());
  // The manager's own turn comes later in the load and must not claim a second time.
  EXPECT_EQ(sleeping->claims, 1);
  EXPECT_FALSE(sleeping->IsBeingDestroyed());
  engine.Step();
  EXPECT_EQ(Manager::Get(), sleeping);
  EXPECT_EQ(fwtest::CountRootsNamed("(singleton) Manager"), 0);
}

TEST(NonPersistentSingleton, InactiveInstanceIsFound) {
  Engine engine;
  auto* holder = SceneObject::Create("Holder");
  // On an inactive object the manager's creation step does not run. Get returns it all the same
  // and leaves it asleep.
  holder->SetActive(false);
  auto* m = holder->AddComponent<Manager>();
  EXPECT_EQ(Manager::Get(), m);
  EXPECT_FALSE(m->awake());
  // Activation now runs the creation step. The known instance is this very component, so it must
  // not take itself for a duplicate.
  holder->SetActive(true);
  EXPECT_FALSE(m->IsBeingDestroyed());
}

TEST(NonPersistentSingleton, GetCreatesExactlyOneNamedObject) {
  Engine engine;
  // Gives the search an object without a manager to pass over before it falls back to creating
  // one.
  SceneObject::Create("Unrelated");
  Manager* a = Manager::Get();
  Manager* b = Manager::Get();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->sceneObject()->name(), "(singleton) Manager");
  EXPECT_EQ(fwtest::CountRootsNamed("(singleton) Manager"), 1);
  EXPECT_EQ(a->claims, 1);
  engine.Step();
  EXPECT_EQ(Manager::Get(), a);
  EXPECT_FALSE(a->IsBeingDestroyed());
}

TEST(NonPersistentSingleton, AfterSceneLoadFindsTheNewScenesInstanceOrCreatesOne) {
  Engine engine;
  std::vector<Manager*> built;
  auto withManager = [&](Scene&, std::string&) {
    built.push_back(SceneObject::Create("Managers")->AddComponent<Manager>());
    return true;
  };
  SceneManager::RegisterScene("One", withManager);
  SceneManager::RegisterScene("Two", withManager);
  fwtest::RegisterEmptyScene("Empty");
  ASSERT_TRUE(SceneManager::LoadScene("One"));
  EXPECT_EQ(Manager::Get(), built[0]);
  ASSERT_TRUE(SceneManager::LoadScene("Two"));
  // The load destroyed the manager of the first scene, so the earlier answer no longer holds and
  // Get has to search the new scene.
  Manager* second = Manager::Get();
  EXPECT_EQ(second, built[1]);
  EXPECT_EQ(second->sceneObject()->scene(), SceneManager::GetActiveScene());
  ASSERT_TRUE(SceneManager::LoadScene("Empty"));
  // The empty scene offers nothing to find, so the fallback creates the named object.
  Manager* fresh = Manager::Get();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->sceneObject()->name(), "(singleton) Manager");
}

TEST(NonPersistentSingleton, ReentrantGetFromTheCreationStepReturnsTheNewInstance) {
  Engine engine;
  fwtest::SelfAsking* created = fwtest::SelfAsking::Get();
  ASSERT_NE(created, nullptr);
  // The nested Get must return the component being created; a second creation would leave two
  // roots of that name.
  EXPECT_EQ(created->seenInside, created);
  EXPECT_EQ(fwtest::CountRootsNamed("(singleton) SelfAsking"), 1);
}

TEST(NonPersistentSingleton, GetKeepsReturningADyingInstanceUntilItIsGone) {
  Engine engine;
  auto* m = SceneObject::Create("Holder")->AddComponent<Manager>();
  // Destroy leaves the object in place until the frame is processed. Until then Get returns the
  // same instance, which avoids a second one living beside it.
  Object::Destroy(m->sceneObject());
  EXPECT_EQ(Manager::Get(), m);
  engine.Step();
  Manager* next = Manager::Get();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->sceneObject()->name(), "(singleton) Manager");
}

TEST(NonPersistentSingleton, GetWhileShuttingDownNeverTouchesAFreedInstance) {
  bool sawShutdown = false;
  std::string nameSeen;
  {
    // The engine ends with this inner scope while the two variables above live on, so what the
    // destruction step saw can be checked afterwards.
    Engine engine;
    SceneObject::Create("Holder")->AddComponent<Manager>();
    // Destroyed after the holder: the instance it asks for is gone by then.
    AddHooks(SceneObject::Create("Late"), {}, [&](Hooks&) {
      sawShutdown = Application::isShuttingDown();
      Manager* m = Manager::Get();
      // The name tells the two cases apart: "Holder" would be the destroyed instance, while the
      // singleton name belongs to one created during shutdown.
      nameSeen = m ? m->sceneObject()->name() : "";
    });
    engine.Step();
  }
  EXPECT_TRUE(sawShutdown);
  EXPECT_EQ(nameSeen, "(singleton) Manager");
}

TEST(Singleton, SurvivesSceneLoadsAndLaterCopiesDestroyThemselves) {
  Engine engine;
  std::vector<Ref<Service>> built;
  auto withService = [&](Scene&, std::string&) {
    auto* root = SceneObject::Create("Level content");
    // The service sits on a child and not on a root, so the test also covers persistence for an
    // object that has a parent.
    built.emplace_back(SceneObject::Create("Services", root->transform())->AddComponent<Service>());
    return true;
  };
  SceneManager::RegisterScene("One", withService);
  SceneManager::RegisterScene("Two", withService);
  ASSERT_TRUE(SceneManager::LoadScene("One"));
  engine.Step();
  Service* first = built[0].get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->sceneObject()->scene(), SceneManager::dontDestroyOnLoadScene());
  ASSERT_TRUE(SceneManager::LoadScene("Two"));
  engine.RunFrames(2);
  EXPECT_TRUE(built[0]);
  EXPECT_FALSE(built[1]);
  EXPECT_EQ(Service::Get(), first);
  // The rejected copy's scene content stays in its scene instead of joining the surviving one.
  EXPECT_NE(SceneManager::GetActiveScene()->Find("Level content"), nullptr);
  // The one root comes from the first load; the rejected copy has added nothing.
  EXPECT_EQ(SceneManager::dontDestroyOnLoadScene()->rootCount(), 1);
}

TEST(Singleton, ShutdownDestructionStepsStillReachTheSurvivingInstance) {
  Service* seen = nullptr;
  Service* original = nullptr;
  {
    Engine engine;
    original = SceneObject::Create("Service")->AddComponent<Service>();
    engine.Step();
    // This hook runs while the engine shuts down. The persistent instance must still be reachable
    // at that point, and no replacement may be created.
    AddHooks(SceneObject::Create("Scene object"), {}, [&](Hooks&) { seen = Service::Get(); });
  }
  // Both objects are gone by now, so the addresses are compared and nothing is read through them.
  EXPECT_EQ(seen, original);
}

TEST(CompGetter, FirstLookupDecidesForGood) {
  Engine engine;
  auto* owner = SceneObject::Create("Owner");
  auto* ownerPart = owner->AddComponent<Part>();
  Tolvan::CompGetter<Manager> missing;
  EXPECT_EQ(missing.Get(ownerPart), nullptr);
  // The manager arrives after a lookup that found nothing. That empty answer was stored as well,
  // so neither Get nor GetInParent sees the newcomer.
  SceneObject::Create("Child", owner->transform())->AddComponent<Manager>();
  EXPECT_EQ(missing.Get(ownerPart), nullptr);
  EXPECT_EQ(missing.GetInParent(ownerPart), nullptr);
}

TEST(CompGetter, ChildrenLookupIncludesInactiveParentLookupDoesNot) {
  Engine engine;
  auto* top = SceneObject::Create("Top");
  auto* middle = SceneObject::Create("Middle", top->transform());
  middle->AddComponent<Part>();
  auto* owner = SceneObject::Create("Owner", middle->transform());
  auto* hidden = SceneObject::Create("Hidden", owner->transform());
  auto* hiddenPart = hidden->AddComponent<Part>();
  hidden->SetActive(false);
  auto* topPart = top->AddComponent<Part>();
  auto* ownerHooks = AddHooks(owner);
  // This makes Middle and Owner inactive in the hierarchy. The parent lookup therefore passes over
  // Middle's Part and goes on to Top, while the children lookup still returns the Part on Hidden.
  middle->SetActive(false);

  Tolvan::CompGetter<Part> inChildren;
  EXPECT_EQ(inChildren.Get(ownerHooks), hiddenPart);

  Tolvan::CompGetter<Part> inParent;
  EXPECT_EQ(inParent.GetInParent(ownerHooks), topPart);
  // Once looked up, the other operation answers the same.
  EXPECT_EQ(inParent.Get(ownerHooks), topPart);
}

TEST(TolvanBehaviour, CachesLookupsAndNeverRefreshes) {
  Engine engine;
  auto* parent = SceneObject::Create("Parent");
  auto* parentPart = parent->AddComponent<Part>();
  auto* o = SceneObject::Create("Self", parent->transform());
  auto* cacher = o->AddComponent<fwtest::Cacher>();
  // The miss is remembered, so the Part added to a child below stays unseen.
  EXPECT_EQ(cacher->GetCatchedComponent<Part>(), nullptr);
  auto* child = SceneObject::Create("Child", o->transform());
  child->SetActive(false);
  child->AddComponent<Part>();
  EXPECT_EQ(cacher->GetCatchedComponent<Part>(), nullptr);
  // Lookups in parents are remembered apart from lookups in children. Unlike with CompGetter, the
  // earlier miss does not decide this answer.
  EXPECT_EQ(cacher->GetCatchedComponentInParent<Part>(), parentPart);

  // The same arrangement with a fresh component succeeds. The miss above was therefore the stored
  // answer and not a result of the child being inactive.
  auto* other = SceneObject::Create("Other")->AddComponent<fwtest::Cacher>();
  auto* hiddenChild = SceneObject::Create("Hidden", other->transform());
  hiddenChild->SetActive(false);
  auto* hiddenPart = hiddenChild->AddComponent<Part>();
  EXPECT_EQ(other->GetCatchedComponent<Part>(), hiddenPart);
}

TEST(EditorBehaviour, IsGoneAfterItsFirstFrameAndItsObjectStays) {
  Engine engine;
  auto* o = SceneObject::Create("Marker");
  Ref<fwtest::Authoring> authoring(o->AddComponent<fwtest::Authoring>());
  Ref<Part> part(o->AddComponent<Part>());
  engine.Step();
  // Only the authoring component removes itself; the Part beside it and the object remain.
  EXPECT_FALSE(authoring);
  EXPECT_TRUE(part);
  EXPECT_NE(SceneManager::GetActiveScene()->Find("Marker"), nullptr);
}

TEST(DontDestroy, KeepsItsObjectAcrossSceneLoads) {
  Engine engine;
  fwtest::RegisterEmptyScene("Next");
  auto* keeper = SceneObject::Create("Keeper");
  auto* child = SceneObject::Create("Child", keeper->transform());
  // The component is on the child, yet its root has to survive the load as well. The object named
  // Gone has no such component and shows that the load really destroys what is not kept.
  child->AddComponent<Tolvan::DontDestroy>();
  Ref<SceneObject> gone(SceneObject::Create("Gone"));
  Ref<SceneObject> kept(keeper);
  ASSERT_TRUE(SceneManager::LoadScene("Next"));
  EXPECT_TRUE(kept);
  EXPECT_FALSE(gone);
}
