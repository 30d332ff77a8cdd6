/*
 * Exercises Event<int>: handlers run in the order they were added, each tied to an owner, and may
 * change the list while it is being raised. Plain structs and a bare address serve as owners, but
 * engine objects also take their handlers with them when destroyed. The tests record calls as
 * numbers or hit counts, so both order and duplicates show.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"

using namespace engine;

namespace {
struct Listener {
  std::vector<int>* calls;
  int id;
  // Id and value share one number: listener 1 raised with 5 logs 105, and Other logs -105.
  void On(int v) { calls->push_back(id * 100 + v); }
  void Other(int v) { calls->push_back(-(id * 100 + v)); }
};

class Owner : public Behaviour {
 public:
  ENGINE_TYPE(Owner, Behaviour)
  int hits = 0;
  void On(int) { ++hits; }
};
}  // namespace

TEST(Events, AddAppendsRemoveTakesLastEqualHandler) {
  std::vector<int> calls;
  Listener a{&calls, 1}, b{&calls, 2};
  Event<int> ev;
  ev.Add(&a, &Listener::On);
  ev.Add(&b, &Listener::On);
  ev.Add(&a, &Listener::On);
  ev.Add(&a, &Listener::Other);
  ev.Raise(5);
  EXPECT_EQ(calls, (std::vector<int>{105, 205, 105, -105}));
  calls.clear();
  ev.Remove(&a, &Listener::On);  // the last of the two
  ev.Remove(&b, &Listener::Other);  // not there: nothing happens
  ev.Raise(1);
  EXPECT_EQ(calls, (std::vector<int>{101, 201, -101}));
  calls.clear();
  // Remove then add never doubles.
  ev.Remove(&b, &Listener::On);
  // Adding again puts b at the end, behind a's Other, which is why 202 comes last.
  ev.Add(&b, &Listener::On);
  ev.Remove(&b, &Listener::On);
  ev.Add(&b, &Listener::On);
  ev.Raise(2);
  EXPECT_EQ(calls, (std::vector<int>{102, -102, 202}));
}

TEST(Events, ChangesWhileRaisingAreSafe) {
  std::vector<int> calls;
  Listener a{&calls, 1}, b{&calls, 2}, c{&calls, 3};
  Event<int> ev;
  ev.Add(&a, &Listener::On);
  ev.Add(static_cast<const void*>(&calls), [&](int) {
    ev.Remove(&b, &Listener::On);
    ev.Add(&c, &Listener::On);
  });
  ev.Add(&b, &Listener::On);
  ev.Raise(1);
  // b was removed before its turn; c was added for the next raise.
  EXPECT_EQ(calls, (std::vector<int>{101}));
  calls.clear();
  // The lambda runs again and adds c a second time, but that one waits for a later raise, so 302
  // appears once.
  ev.Raise(2);
  EXPECT_EQ(calls, (std::vector<int>{102, 302}));
}

TEST(Events, HandlerOfDestroyedOwnerIsSkippedAndDropped) {
  Engine engine;
  Event<int> ev;
  auto* o1 = SceneObject::Create("1")->AddComponent<Owner>();
  auto* o2 = SceneObject::Create("2")->AddComponent<Owner>();
  Ref<Owner> keep = o2;
  ev.Add(o1, &Owner::On);
  ev.Add(o2, &Owner::On);
  int lambdaHits = 0;
  // Tied to o1 as owner, so the lambda must go with it, leaving o2's handler as the only one
  // counted.
  ev.Add(static_cast<const Object*>(o1), std::function<void(int)>([&](int) { ++lambdaHits; }));
  Object::DestroyImmediate(o1->sceneObject());
  EXPECT_EQ(ev.Count(), 1);
  ev.Raise(1);
  EXPECT_EQ(keep->hits, 1);
  EXPECT_EQ(lambdaHits, 0);
}
