/*
 * Runs small scene behaviours inside a real Engine and checks what they do to objects as frames
 * pass: a notifier for enabling, polled value watchers, a timed prop switcher and a keeper of
 * object layers. Each test creates its Engine first and scene objects after it, then drives the
 * components by switching objects on and off or by advancing frames with Step and RunFrames.
 * Results are read from captured variables, object state or a LogCapture opened before the frames
 * that write to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "framework/core/EnableNotifier.h"
#include "framework/core/Layers.h"
#include "framework/core/ObjectActivator.h"
#include "framework/core/PermanentLayer.h"
#include "framework/core/ValueModifiedTriggers.h"

using namespace engine;
using namespace Tolvan;

TEST(EnableNotifier, RaisesOnEachActivationAndDeactivation) {
  Engine engine;
  SceneObject* o = SceneObject::Create("o");
  // The object is off while the component is added, so both handlers are in place before the first
  // enable is raised.
  o->SetActive(false);
  auto* notifier = o->AddComponent<EnableNotifier>();
  std::vector<std::string> seen;
  notifier->onEnableEvent.Add(&seen, [&] { seen.push_back("enable"); });
  notifier->onDisableEvent.Add(&seen, [&] { seen.push_back("disable"); });
  o->SetActive(true);
  // Switching the component itself raises the same events as switching its object, so the four
  // changes give four entries.
  notifier->SetEnabled(false);
  notifier->SetEnabled(true);
  o->SetActive(false);
  EXPECT_EQ(seen, (std::vector<std::string>{"enable", "disable", "enable", "disable"}));
}

TEST(ValueModifiedTriggers, FiresOnTheFirstFrameWhenTheValueDiffersFromTheDefaultThenOnChanges) {
  Engine engine;
  int watched = 5;
  int calls = 0;
  // The watched value is never -1, so a 5 here proves that the callback ran and could already read
  // the new value.
  int seenAtCall = -1;
  ValueModifiedTriggers::Get()->Register<int>([&] { return watched; }, [&] {
    ++calls;
    seenAtCall = watched;
  });
  std::string name;
  int nameCalls = 0;
  // A value that starts at its default does not fire until it changes.
  ValueModifiedTriggers::Get()->Register<std::string>([&] { return name; }, [&] { ++nameCalls; });

  engine.Step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seenAtCall, 5);
  EXPECT_EQ(nameCalls, 0);
  // With watched still 5 these frames add no call: the comparison is now with the last value seen,
  // no longer with the int default of 0.
  engine.RunFrames(3);
  EXPECT_EQ(calls, 1);
  watched = 6;
  name = "blorin";
  engine.Step();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(nameCalls, 1);
  // Back to the previous value is a change too.
  watched = 5;
  engine.Step();
  EXPECT_EQ(calls, 3);
  engine.Step();
  EXPECT_EQ(calls, 3);
}

TEST(ValueModifiedTriggers, AWatcherRegisteredFromACallbackIsCheckedInTheSamePass) {
  Engine engine;
  int outer = 1;
  int innerCalls = 0;
  auto* triggers = ValueModifiedTriggers::Get();
  // The outer getter returns 1, not the default 0, so its callback runs in the first pass and
  // registers a second watcher while that pass is under way. The inner getter returns 9, so it has
  // to fire before the same Step returns.
  triggers->Register<int>([&] { return outer; }, [&] {
    triggers->Register<int>([] { return 9; }, [&] { ++innerCalls; });
  });
  engine.Step();
  EXPECT_EQ(innerCalls, 1);
}

TEST(ObjectActivator, ShowsTheNextPropAfterOneIntervalAndStaysThere) {
  Engine engine;
  std::vector<SceneObject*> props;
  for (int i = 0; i < 3; ++i) props.push_back(SceneObject::Create("prop" + std::to_string(i)));
  props[1]->SetActive(false);
  props[2]->SetActive(false);
  SceneObject* holder = SceneObject::Create("activator");
  // The holder stays off until interval and props are filled in, so the activator starts with its
  // settings complete.
  holder->SetActive(false);
  auto* activator = holder->AddComponent<ObjectActivator>();
  activator->interval = 0.3f;
  for (SceneObject* p : props) activator->props.emplace_back(p);
  holder->SetActive(true);

  // Started on the first frame; 0.3 s later (9 frames of 1/30 s, plus the first) the switch is made.
  engine.RunFrames(9);
  EXPECT_TRUE(props[0]->activeSelf());
  engine.RunFrames(2);
  EXPECT_FALSE(props[0]->activeSelf());
  EXPECT_TRUE(props[1]->activeSelf());
  EXPECT_FALSE(props[2]->activeSelf());
  engine.RunFrames(60);
  EXPECT_FALSE(props[0]->activeSelf());
  EXPECT_TRUE(props[1]->activeSelf());
  EXPECT_FALSE(props[2]->activeSelf());
}

TEST(ObjectActivator, TheLastPropWrapsToTheFirst) {
  Engine engine;
  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b");
  a->SetActive(false);
  auto* activator = SceneObject::Create("activator")->AddComponent<ObjectActivator>();
  activator->interval = 0.1f;
  activator->props = {Ref<SceneObject>(b), Ref<SceneObject>(a)};
  engine.RunFrames(10);
  EXPECT_FALSE(b->activeSelf());
  EXPECT_TRUE(a->activeSelf());
}

TEST(ObjectActivator, NoPropsLogsAnErrorInsteadOfDividingByZero) {
  Engine engine;
  auto* activator = SceneObject::Create("activator")->AddComponent<ObjectActivator>();
  activator->interval = 0.1f;
  LogCapture log;
  engine.RunFrames(10);
  // Ten frames of 1/30 s span about three intervals of 0.1 s, yet one error is expected: the empty
  // list is not reported again at each interval.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
  EXPECT_TRUE(log.Contains("no props to switch between"));
}

TEST(PermanentLayer, PutsTheHierarchyBackWhenItsOwnLayerChanges) {
  Engine engine;
  const int virus = Layers::NameToLayer("Virus");
  const int ghost = Layers::NameToLayer("VirusGhost");
  SceneObject* root = SceneObject::Create("virus");
  SceneObject* child = SceneObject::Create("eye", root->transform());
  // The layer name is assigned after AddComponent has returned, so it is the following Step that
  // applies it.
  root->AddComponent<PermanentLayer>()->myLayer = "Virus";
  engine.Step();
  EXPECT_EQ(root->layer(), virus);
  EXPECT_EQ(child->layer(), virus);

  // Only the object's own layer is tested: a child moved elsewhere stays there.
  child->SetLayer(ghost);
  engine.RunFrames(3);
  EXPECT_EQ(child->layer(), ghost);

  // A change on the root triggers the restore, and the restore covers the whole hierarchy, so it
  // also brings back the child left on the ghost layer above.
  root->SetLayer(ghost);
  engine.Step();
  EXPECT_EQ(root->layer(), virus);
  EXPECT_EQ(child->layer(), virus);
}
