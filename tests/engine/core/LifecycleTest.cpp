/*
 * Checks the order in which a behaviour's steps run, from Awake to OnDestroy, and that the engine
 * stays consistent when those steps change the hierarchy. Recorders append entries such as
 * "a.Update" to a log, and their hooks switch, add or destroy objects in the middle of a step.
 * Awake and OnEnable run straight from the call that adds or activates, while Start and the
 * updates wait for Engine::Step. Clearing the log cuts off setup steps before a comparison.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"

using namespace engine;
using Log = std::vector<std::string>;

TEST(Lifecycle, AddingToActiveObjectRunsCreationAndActivationAtOnceAndStartBeforeFirstUpdate) {
  Log log;
  Engine engine;
  auto* o = SceneObject::Create("A");
  AddRecorder(o, log, "a");
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));
  engine.Step();
  // 1/30 s holds one fixed step of 0.02 s; Start runs before it.
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivationInHierarchyOrder) {
  Log log;
  Engine engine;
  auto* parent = SceneObject::Create("P");
  parent->SetActive(false);
  auto* child = SceneObject::Create("C", parent->transform());
  AddRecorder(parent, log, "p");
  AddRecorder(child, log, "c");
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  parent->SetActive(true);
  EXPECT_EQ(log, (Log{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
  log.clear();
  parent->SetActive(false);
  EXPECT_EQ(log, (Log{"p.OnDisable", "c.OnDisable"}));
  log.clear();
  parent->SetActive(true);
  // No Awake this time: it runs once in a behaviour's life, however often the object is switched.
  EXPECT_EQ(log, (Log{"p.OnEnable", "c.OnEnable"}));
}

TEST(Lifecycle, DisabledComponentWakesButIsNotEnabledNorStarted) {
  Log log;
  Engine engine;
  auto* o = SceneObject::Create("A");
  o->SetActive(false);
  auto* r = AddRecorder(o, log, "a");
  // Set while the object is still inactive, so the later activation finds the recorder off: it
  // wakes but gets no OnEnable, and no Start until it is switched on.
  r->SetEnabled(false);
  o->SetActive(true);
  EXPECT_EQ(log, (Log{"a.Awake"}));
  engine.Step();
  EXPECT_EQ(log, (Log{"a.Awake"}));
  r->SetEnabled(true);
  engine.Step();
  // 1/30 s is not a whole number of 0.02 s steps, so the count of fixed steps in the second frame
  // is left out of the comparison.
  std::erase(log, "a.FixedUpdate");
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, SetActiveReenteredFromActivationStepEndsConsistent) {
  Log log;
  Engine engine;
  auto* parent = SceneObject::Create("P");
  parent->SetActive(false);
  auto* child = SceneObject::Create("C", parent->transform());
  auto* p = AddRecorder(parent, log, "p");
  auto* second = AddRecorder(parent, log, "p2");
  AddRecorder(child, log, "c");
  p->onEnable = [&](Recorder&) { parent->SetActive(false); };
  parent->SetActive(true);
  // The inner switch-off runs inside the first activation step; the rest of the hierarchy never
  // wakes, and the first recorder is told it is disabled again.
  EXPECT_EQ(log, (Log{"p.Awake", "p.OnEnable", "p.OnDisable"}));
  EXPECT_FALSE(parent->activeSelf());
  EXPECT_FALSE(second->awake());
  EXPECT_FALSE(child->activeInHierarchy());
  // With the hook gone the activation runs to its end: p woke earlier and is only enabled, while
  // p2 and c wake for the first time.
  p->onEnable = nullptr;
  log.clear();
  parent->SetActive(true);
  EXPECT_EQ(log, (Log{"p.OnEnable", "p2.Awake", "p2.OnEnable", "c.Awake", "c.OnEnable"}));
}

TEST(Lifecycle, ActivatingFromDeactivationStepKeepsOneConsistentState) {
  Log log;
  Engine engine;
  auto* o = SceneObject::Create("A");
  auto* r = AddRecorder(o, log, "a");
  int reentries = 0;
  r->onDisable = [&](Recorder&) {
    // Only the first disable switches the object back on. The inner call is the later one, so its
    // state must win once the outer SetActive(false) returns.
    if (reentries++ == 0) o->SetActive(true);
  };
  o->SetActive(false);
  EXPECT_TRUE(o->activeSelf());
  EXPECT_TRUE(o->activeInHierarchy());
  EXPECT_TRUE(r->isActiveAndEnabled());
  EXPECT_EQ(log.back(), "a.OnEnable");
}

TEST(Lifecycle, DeferredDestroyRunsAtEndOfFrameAndRefsReadEmpty) {
  Log log;
  Engine engine;
  auto* parent = SceneObject::Create("P");
  auto* child = SceneObject::Create("C", parent->transform());
  Ref<Recorder> pr = AddRecorder(parent, log, "p");
  Ref<Recorder> cr = AddRecorder(child, log, "c");
  Ref<SceneObject> childRef = child;
  engine.Step();
  log.clear();
  // Destroy only marks the parent here; both objects finish this frame's Update and LateUpdate
  // before the disable and destroy steps run.
  pr->onUpdate = [&](Recorder&) { Object::Destroy(parent); };
  engine.Step();
  std::erase_if(log, [](auto& l) { return l.find("FixedUpdate") != std::string::npos; });
  // Still alive through the rest of the frame, gone afterwards.
  EXPECT_EQ(log, (Log{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable", "c.OnDisable",
                      "p.OnDestroy", "c.OnDestroy"}));
  EXPECT_FALSE(pr);
  EXPECT_FALSE(cr);
  EXPECT_FALSE(childRef);
  // wasSet tells a Ref whose object is gone from one that never held any.
  EXPECT_TRUE(childRef.wasSet());
  EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0);
}

TEST(Lifecycle, DestroyImmediateOfComponentAndDestroyAfterDelay) {
  Log log;
  Engine engine;
  auto* o = SceneObject::Create("A");
  Ref<Recorder> r = AddRecorder(o, log, "a");
  Object::DestroyImmediate(r.get());
  EXPECT_FALSE(r);
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);

  Ref<SceneObject> ref = o;
  Object::Destroy(o, 0.5f);
  engine.RunFrames(14);  // 0.4667 s
  EXPECT_TRUE(ref);
  // Sixteen frames make 0.5333 s, past the delay. Frame 15 lands on 0.5 s, where rounding could
  // decide either way, so it is not checked.
  engine.RunFrames(2);
  EXPECT_FALSE(ref);
}

TEST(Lifecycle, DestroyingUnwokenComponentRunsNoDestructionStep) {
  Log log;
  Engine engine;
  auto* o = SceneObject::Create("A");
  o->SetActive(false);
  AddRecorder(o, log, "a");
  Object::DestroyImmediate(o);
  EXPECT_TRUE(log.empty());
}

TEST(Lifecycle, BehaviourAddedDuringUpdateStartsNextFrameNotTwice) {
  Log log;
  Engine engine;
  auto* o = SceneObject::Create("A");
  auto* r = AddRecorder(o, log, "a");
  engine.Step();
  r->onUpdate = [&](Recorder& self) {
    AddRecorder(self.sceneObject(), log, "b");
    // Clears the hook so that a single b is ever added.
    self.onUpdate = nullptr;
  };
  log.clear();
  engine.Step();
  // b joins while the Update pass is under way, so it must not get an Update before its Start.
  EXPECT_EQ(std::count(log.begin(), log.end(), "b.Update"), 0);
  log.clear();
  engine.Step();
  EXPECT_EQ(std::count(log.begin(), log.end(), "b.Start"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "b.Update"), 1);
}

TEST(Lifecycle, DestroyDuringUpdateOfLaterBehaviourSkipsIt) {
  Log log;
  Engine engine;
  auto* a = SceneObject::Create("A");
  auto* b = SceneObject::Create("B");
  auto* ra = AddRecorder(a, log, "a");
  AddRecorder(b, log, "b");
  engine.Step();
  // a updates before b, so b goes while its turn in the same pass is still to come.
  ra->onUpdate = [&](Recorder&) { Object::DestroyImmediate(b); };
  log.clear();
  engine.Step();
  EXPECT_EQ(std::count(log.begin(), log.end(), "b.Update"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "b.OnDestroy"), 1);
}

// A disable step that destroys components at once, on every path that disables: the object being
// destroyed, the object switched off, the component switched off. Each destroyed component gets
// its destruction step once and is never reached again (AddressSanitizer would see it).
TEST(Lifecycle, DisableStepThatDestroysComponentsIsSafeOnEveryPath) {
  struct Case {
    const char* name;
    bool destroysItself;
    std::function<void(SceneObject*, Recorder*)> disable;
    Log expected;
  };
  auto destroy = [](SceneObject* o, Recorder*) { Object::DestroyImmediate(o); };
  auto switchOff = [](SceneObject* o, Recorder*) { o->SetActive(false); };
  // The hook destroys at once, so in the sibling cases b's OnDisable and OnDestroy both come
  // before c.OnDisable and neither is repeated. When the whole object goes, the survivors get
  // OnDestroy only after the last OnDisable.
  const std::vector<Case> cases = {
      {"object destroyed, sibling", false, destroy,
       {"a.OnDisable", "b.OnDisable", "b.OnDestroy", "c.OnDisable", "a.OnDestroy", "c.OnDestroy"}},
      {"object destroyed, itself", true, destroy,
       {"a.OnDisable", "a.OnDestroy", "b.OnDisable", "c.OnDisable", "b.OnDestroy", "c.OnDestroy"}},
      {"object switched off, sibling", false, switchOff, {"a.OnDisable", "b.OnDisable", "b.OnDestroy", "c.OnDisable"}},
      {"object switched off, itself", true, switchOff, {"a.OnDisable", "a.OnDestroy", "b.OnDisable", "c.OnDisable"}},
      {"component switched off, itself", true, [](SceneObject*, Recorder* a) { a->SetEnabled(false); },
       {"a.OnDisable", "a.OnDestroy"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log log;
    Engine engine;
    auto* o = SceneObject::Create("A");
    auto* a = AddRecorder(o, log, "a");
    auto* b = AddRecorder(o, log, "b");
    AddRecorder(o, log, "c");
    const bool itself = c.destroysItself;
    a->onDisable = [itself, b](Recorder& self) { Object::DestroyImmediate(itself ? &self : b); };
    engine.Step();
    log.clear();
    c.disable(o, a);
    EXPECT_EQ(log, c.expected);
    log.clear();
    engine.Step();
    // rfind with position 0 gives 0 only when the entry starts with the prefix, so this rejects an
    // entry from the destroyed component in the next frame.
    for (const std::string& line : log) EXPECT_NE(line.rfind(itself ? "a." : "b.", 0), 0u) << line;
  }
}
