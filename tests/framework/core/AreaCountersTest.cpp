#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/framework/core/PhysicsTestSupport.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "framework/core/CollisionAreaObjectsCounter.h"
#include "framework/core/CollisionEventsDetector.h"
#include "framework/core/LookAtTrigger.h"
#include "framework/core/TriggerAreaObjectsCounter.h"
#include "framework/core/TriggerEventsDetector.h"

using namespace engine;
using namespace Tolvan;

namespace areatest {

// What the counters count.
class Passenger : public Behaviour {
  ENGINE_TYPE(Passenger, Behaviour)
};

class PassengerTriggerCounter : public TriggerAreaObjectsCounter<Passenger> {
  ENGINE_TYPE(PassengerTriggerCounter, TriggerAreaObjectsCounter<Passenger>)
};

class PassengerContactCounter : public CollisionAreaObjectsCounter<Passenger> {
  ENGINE_TYPE(PassengerContactCounter, CollisionAreaObjectsCounter<Passenger>)
};

// Moves its object by `velocity` every frame.
class Walker : public Behaviour {
  ENGINE_TYPE(Walker, Behaviour)
  Vector3 velocity{0.0f};

 protected:
  void Update() override { transform()->SetPosition(transform()->position() + velocity); }
};

}  // namespace areatest

using areatest::Passenger;
using areatest::PassengerContactCounter;
using areatest::PassengerTriggerCounter;
using areatest::Walker;

namespace {

// A 2 m trigger box at the origin.
SceneObject* MakeArea(const std::string& name = "area") {
  SceneObject* area = SceneObject::Create(name);
  auto* box = fw2test::AddCollider<BoxCollider>(area);
  box->SetSize({2, 2, 2});
  box->SetIsTrigger(true);
  return area;
}

// A small kinematic ball that walks `step` a frame from `start`.
SceneObject* MakeWalker(const std::string& name, const Vector3& start, const Vector3& step, bool passenger = true) {
  SceneObject* o = SceneObject::Create(name);
  o->transform()->SetPosition(start);
  fw2test::AddCollider<SphereCollider>(o)->SetRadius(0.2f);
  auto* body = o->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  o->AddComponent<Walker>()->velocity = step;
  if (passenger) o->AddComponent<Passenger>();
  return o;
}

// The event names each counter raises, in order.
template <class Counter>
std::vector<std::string>& Record(Counter* counter, std::vector<std::string>& log) {
  counter->onObjectCounterEnter.Add(&log, [&log](auto*) { log.push_back("counter enter"); });
  counter->onObjectEnterEvent.Add(&log, [&log](Passenger* p) { log.push_back("enter " + p->name()); });
  counter->onObjectCounterExit.Add(&log, [&log](auto*) { log.push_back("counter exit"); });
  counter->onObjectExitEvent.Add(&log, [&log](Passenger* p) { log.push_back("exit " + p->name()); });
  return log;
}

}  // namespace

TEST(TriggerAreaObjectsCounter, CountsAnObjectWalkingThroughTheVolume) {
  Engine engine;
  auto* counter = MakeArea()->AddComponent<PassengerTriggerCounter>();
  std::vector<std::string> log;
  Record(counter, log);
  SceneObject* walker = MakeWalker("blorin", {-4, 0, 0}, {0.2f, 0, 0});

  int framesInside = 0;
  for (int frame = 0; frame < 40; ++frame) {
    engine.Step();
    const float x = walker->transform()->position().x;
    if (counter->GetObjectsCount() == 1) {
      ++framesInside;
      EXPECT_EQ(counter->GetObjectsList()[0].get(), walker->GetComponent<Passenger>());
      // Only while the ball overlaps the box (give a frame of slack for the physics step).
      EXPECT_GT(x, -1.2f - 0.4f);
      EXPECT_LT(x, 1.2f + 0.4f);
    }
  }
  EXPECT_EQ(walker->transform()->position().x > 3.0f, true);
  EXPECT_GT(framesInside, 8);
  EXPECT_EQ(counter->GetObjectsCount(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"counter enter", "enter blorin", "counter exit", "exit blorin"}));
}

TEST(TriggerAreaObjectsCounter, ObjectsWithoutTheComponentAreNotCounted) {
  Engine engine;
  auto* counter = MakeArea()->AddComponent<PassengerTriggerCounter>();
  std::vector<std::string> log;
  Record(counter, log);
  MakeWalker("rock", {-3, 0, 0}, {0.2f, 0, 0}, false);
  engine.RunFrames(30);
  EXPECT_TRUE(log.empty());
}

TEST(TriggerAreaObjectsCounter, DestroyedEntriesAreDroppedOnTheNextFrameWithoutEvents) {
  Engine engine;
  auto* counter = MakeArea()->AddComponent<PassengerTriggerCounter>();
  SceneObject* a = MakeWalker("a", {-0.5f, 0, 0}, Vec3::zero);
  SceneObject* b = MakeWalker("b", {0.5f, 0, 0}, Vec3::zero);
  MakeWalker("c", {0, 0, 0.5f}, Vec3::zero);
  engine.RunFrames(2);
  ASSERT_EQ(counter->GetObjectsCount(), 3);
  std::vector<std::string> log;
  Record(counter, log);
  // Two listed one after the other, both gone.
  Object::DestroyImmediate(a);
  Object::DestroyImmediate(b);
  engine.Step();
  ASSERT_EQ(counter->GetObjectsCount(), 1);
  EXPECT_EQ(counter->GetObjectsList()[0]->name(), "c");
  EXPECT_TRUE(log.empty());
}

TEST(TriggerAreaObjectsCounter, EnablingEmptiesTheListSilently) {
  Engine engine;
  auto* counter = MakeArea()->AddComponent<PassengerTriggerCounter>();
  MakeWalker("a", {0, 0, 0}, Vec3::zero);
  engine.RunFrames(2);
  ASSERT_EQ(counter->GetObjectsCount(), 1);
  std::vector<std::string> log;
  Record(counter, log);
  counter->SetEnabled(false);
  counter->SetEnabled(true);
  EXPECT_EQ(counter->GetObjectsCount(), 0);
  EXPECT_TRUE(log.empty());
}

TEST(AreaObjectsCounter, ExitOfAnUncountedObjectStillRaisesTheExitEvents) {
  Engine engine;
  auto* counter = MakeArea()->AddComponent<PassengerTriggerCounter>();
  std::vector<std::string> log;
  Record(counter, log);
  SceneObject* stranger = SceneObject::Create("stranger");
  stranger->AddComponent<Passenger>();
  counter->OnExitEvent(stranger);
  EXPECT_EQ(log, (std::vector<std::string>{"counter exit", "exit stranger"}));
  // An entry is listed once however often it is reported.
  log.clear();
  counter->OnEnterEvent(stranger);
  counter->OnEnterEvent(stranger);
  EXPECT_EQ(counter->GetObjectsCount(), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"counter enter", "enter stranger"}));
}

TEST(CollisionAreaObjectsCounter, CountsWhatLandsOnItUntilItLeaves) {
  Engine engine;
  Physics::SetGravity({0, -10, 0});
  SceneObject* floor = SceneObject::Create("floor");
  fw2test::AddCollider<BoxCollider>(floor)->SetSize({10, 1, 10});
  auto* counter = floor->AddComponent<PassengerContactCounter>();
  std::vector<std::string> log;
  Record(counter, log);

  SceneObject* ball = SceneObject::Create("ball");
  ball->transform()->SetPosition({0, 2, 0});
  fw2test::AddCollider<SphereCollider>(ball)->SetRadius(0.25f);
  auto* body = ball->AddComponent<Rigidbody>();
  ball->AddComponent<Passenger>();
  int frames = 0;
  while (counter->GetObjectsCount() == 0 && frames < 60) {
    engine.Step();
    ++frames;
  }
  ASSERT_EQ(counter->GetObjectsCount(), 1);
  EXPECT_LT(ball->transform()->position().y, 0.8f);
  EXPECT_EQ(log, (std::vector<std::string>{"counter enter", "enter ball"}));

  // Lifted away: the contact ends.
  body->SetIsKinematic(true);
  ball->transform()->SetPosition({0, 5, 0});
  engine.RunFrames(3);
  EXPECT_EQ(counter->GetObjectsCount(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"counter enter", "enter ball", "counter exit", "exit ball"}));
}

TEST(TriggerEventsDetector, RelaysEnterStayAndExitWithTheOtherVolume) {
  Engine engine;
  auto* relay = MakeArea()->AddComponent<TriggerEventsDetector>();
  relay->_trace = true;
  SceneObject* walker = MakeWalker("blorin", {-3, 0, 0}, {0.2f, 0, 0});
  Collider* walkerCollider = walker->GetComponent<Collider>();
  std::vector<std::string> kinds;
  int wrongOther = 0;
  auto check = [&](const char* kind) {
    return [&, kind](Collider* other) {
      if (other != walkerCollider) ++wrongOther;
      if (kinds.empty() || kinds.back() != kind) kinds.push_back(kind);
    };
  };
  relay->onTriggerEnterEvent.Add(&kinds, check("enter"));
  relay->onTriggerStayEvent.Add(&kinds, check("stay"));
  relay->onTriggerExitEvent.Add(&kinds, check("exit"));
  LogCapture log;
  engine.RunFrames(40);
  EXPECT_EQ(kinds, (std::vector<std::string>{"enter", "stay", "exit"}));
  EXPECT_EQ(wrongOther, 0);
  EXPECT_EQ(log.Count("OnTriggerEnter blorin"), 1);
  EXPECT_GE(log.Count("OnTriggerStay blorin"), 1);
  EXPECT_EQ(log.Count("OnTriggerExit blorin"), 1);
}

TEST(CollisionEventsDetector, RelaysContactsWithTheContactRecord) {
  Engine engine;
  Physics::SetGravity({0, -10, 0});
  SceneObject* floor = SceneObject::Create("floor");
  fw2test::AddCollider<BoxCollider>(floor)->SetSize({10, 1, 10});
  auto* relay = floor->AddComponent<CollisionEventsDetector>();
  SceneObject* ball = SceneObject::Create("ball");
  ball->transform()->SetPosition({0, 1.5f, 0});
  fw2test::AddCollider<SphereCollider>(ball)->SetRadius(0.25f);
  auto* body = ball->AddComponent<Rigidbody>();
  int enters = 0, stays = 0, exits = 0;
  std::string enteredBy;
  relay->onCollisionEnterEvent.Add(&enters, [&](const Collision& c) {
    ++enters;
    enteredBy = c.sceneObject ? c.sceneObject->name() : "";
  });
  relay->onCollisionStayEvent.Add(&stays, [&](const Collision&) { ++stays; });
  relay->onCollisionExitEvent.Add(&exits, [&](const Collision&) { ++exits; });
  engine.RunFrames(45);
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(enteredBy, "ball");
  EXPECT_GT(stays, 5);
  EXPECT_EQ(exits, 0);

  relay->_trace = true;
  LogCapture log;
  body->SetIsKinematic(true);
  ball->transform()->SetPosition({0, 5, 0});
  engine.RunFrames(3);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(log.Count("OnCollisionExit ball"), 1);
}

namespace {

// A look-at target standing still at `at`, seen by trigger volumes through a kinematic body.
LookAtTarget* MakeTarget(const std::string& name, const Vector3& at, int priority) {
  SceneObject* o = SceneObject::Create(name);
  o->transform()->SetPosition(at);
  fw2test::AddCollider<SphereCollider>(o)->SetRadius(0.1f);
  o->AddComponent<Rigidbody>()->SetIsKinematic(true);
  auto* target = o->AddComponent<LookAtTarget>();
  target->_priority = priority;
  target->_target = o->transform();
  return target;
}

LookAtTrigger* MakeLookAtArea() {
  SceneObject* area = SceneObject::Create("head");
  auto* box = fw2test::AddCollider<BoxCollider>(area);
  box->SetSize({10, 10, 10});
  box->SetIsTrigger(true);
  return area->AddComponent<LookAtTrigger>();
}

}  // namespace

TEST(LookAtTrigger, PriorityComesBeforeDistance) {
  Engine engine;
  LookAtTrigger* trigger = MakeLookAtArea();
  LookAtTarget* nearLow = MakeTarget("near", {0.5f, 0, 0}, 1);
  LookAtTarget* farHigh = MakeTarget("far", {4, 0, 4}, 0);
  LookAtTarget* mid = MakeTarget("mid", {1, 1, 1}, 1);
  engine.RunFrames(2);
  ASSERT_EQ(trigger->GetObjectsCount(), 3);
  EXPECT_EQ(trigger->GetCloserLookAtTarget({}), farHigh);
  // The sort is kept in the list.
  EXPECT_EQ(trigger->GetObjectsList()[1].get(), nearLow);
  EXPECT_EQ(trigger->GetObjectsList()[2].get(), mid);
  EXPECT_EQ(trigger->GetCloserLookAtTarget([&](LookAtTarget* t) { return t != farHigh; }), nearLow);
  EXPECT_EQ(trigger->GetCloserLookAtTarget([](LookAtTarget*) { return false; }), nullptr);
}

TEST(LookAtTrigger, IgnoredTargetsAreNotCountedWhenTheyEnter) {
  Engine engine;
  LookAtTrigger* trigger = MakeLookAtArea();
  LookAtTarget* counted = MakeTarget("counted", {1, 0, 0}, 0);
  engine.RunFrames(2);
  ASSERT_EQ(trigger->GetObjectsCount(), 1);
  // One already counted stays.
  trigger->IgnoreLookAtTarget(counted);
  LookAtTarget* late = MakeTarget("late", {20, 0, 0}, 0);
  trigger->IgnoreLookAtTarget(late);
  trigger->IgnoreLookAtTarget(late);
  late->sceneObject()->AddComponent<Walker>()->velocity = {-1, 0, 0};
  engine.RunFrames(25);
  EXPECT_LT(late->transform()->position().x, 0.0f);
  ASSERT_EQ(trigger->GetObjectsCount(), 1);
  EXPECT_EQ(trigger->GetCloserLookAtTarget({}), counted);
}

TEST(LookAtTrigger, MissingTargetsAreDroppedBeforeSorting) {
  Engine engine;
  LookAtTrigger* trigger = MakeLookAtArea();
  std::vector<LookAtTarget*> targets;
  for (int i = 0; i < 12; ++i)
    targets.push_back(MakeTarget("t" + std::to_string(i), {float(i % 4) - 1.5f, 0, float(i / 4) - 1.0f}, i % 3));
  engine.RunFrames(2);
  ASSERT_EQ(trigger->GetObjectsCount(), 12);
  // Destroyed in the same frame, before the per-frame sweep: the sort must not see them.
  for (int i : {0, 3, 4, 5, 9}) Object::DestroyImmediate(targets[size_t(i)]->sceneObject());
  LookAtTarget* best = trigger->GetCloserLookAtTarget({});
  ASSERT_NE(best, nullptr);
  EXPECT_EQ(trigger->GetObjectsCount(), 7);
  const auto& list = trigger->GetObjectsList();
  for (size_t i = 0; i + 1 < list.size(); ++i) {
    ASSERT_TRUE(list[i]);
    EXPECT_LE(list[i]->_priority, list[i + 1]->_priority);
  }
  EXPECT_EQ(best, list[0].get());
  EXPECT_EQ(best->_priority, 0);
}
