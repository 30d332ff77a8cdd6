/*
 * Runs small physics scenes and checks which trigger messages reach the objects on either side of
 * an overlap, and in what order. Each test builds an Engine, calls OneStepPerFrame so that frames
 * and physics steps can be counted alike, places colliders and bodies, and attaches EventLog
 * recorders whose lines are compared after stepping. The scenes cover crossing a trigger,
 * switching one on around an occupant, occupants and triggers that vanish, handlers that change
 * the other object in mid-delivery, child and paired triggers, and the exact step on which an exit
 * arrives.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsScene.h"

using namespace engine;
using namespace physics_test;

namespace {

enum class Mover { DynamicVelocity, KinematicMovePosition, KinematicTransform, StaticTransform };

struct CrossingCase {
  const char* name;
  Mover mover;
  int enters;  // on each side
  int exits;
};

class TriggerCrossing : public ::testing::TestWithParam<CrossingCase> {};

// A ball of radius 0.25 crosses a trigger box of size 1 at 5 m/s, from x = -3 to x = 3: it overlaps
// the box while |x| < 0.75, i.e. for 0.3 s = about 15 steps.
TEST_P(TriggerCrossing, CountsEnterStayAndExitOnBothSides) {
  const CrossingCase& c = GetParam();
  Engine engine;
  OneStepPerFrame(engine);
  auto* trigger = Box("Gate", {0, 0, 0}, {1, 1, 1});
  trigger->SetIsTrigger(true);
  auto* gateLog = Log(trigger);
  auto* ball = Sphere("Ball", {-3, 0, 0}, 0.25f);
  auto* ballLog = Log(ball);
  auto* stepper = ball->sceneObject()->AddComponent<Stepper>();
  Rigidbody* rb = nullptr;
  // The distance covered in one 0.02 s step at 5 m/s, 0.1 m, so the movers driven by hand keep
  // pace with the one driven by velocity.
  const float dx = 5.0f * 0.02f;
  switch (c.mover) {
    case Mover::DynamicVelocity:
      rb = Body(ball, false);
      rb->SetVelocity({5, 0, 0});
      break;
    case Mover::KinematicMovePosition:
      rb = Body(ball, false, true);
      stepper->step = [rb, dx] { rb->MovePosition(rb->position() + Vector3(dx, 0, 0)); };
      break;
    case Mover::KinematicTransform:
      rb = Body(ball, false, true);
      stepper->step = [ball, dx] { ball->transform()->Translate({dx, 0, 0}, true); };
      break;
    // The ball gets no Rigidbody here and rb stays null. The motion is the same as in the case
    // above, so the missing body is the only difference.
    case Mover::StaticTransform:
      stepper->step = [ball, dx] { ball->transform()->Translate({dx, 0, 0}, true); };
      break;
  }
  // 60 steps of 0.1 m carry the ball from -3 to about 3. The check below leaves half a metre of
  // slack, yet still proves that the ball passed right through the box and out of it.
  engine.RunFrames(60);
  EXPECT_GT(ball->transform()->position().x, 2.5f);

  for (EventLog* log : {gateLog, ballLog}) {
    EXPECT_EQ(log->Count("TriggerEnter"), c.enters);
    EXPECT_EQ(log->Count("TriggerExit"), c.exits);
    if (c.enters == 0) {
      // An empty log rules out stay messages too, which the two counts above don't cover.
      EXPECT_TRUE(log->lines.empty());
      continue;
    }
    // The overlap is 1.5 m long, or 15 steps of 0.1 m. The first of them gives the enter instead
    // of a stay, which leaves about 14, and the bounds allow two either way.
    int stays = log->Count("TriggerStay");
    EXPECT_GE(stays, 12);
    EXPECT_LE(stays, 16);
    // Enter first, exit last, stays in between.
    EXPECT_EQ(log->lines.front().rfind("TriggerEnter:", 0), 0u);
    // Searching backwards from position 0 can match only at the start of the string, so a result
    // of 0 means the line has this prefix.
    EXPECT_EQ(log->lines.back().rfind("TriggerExit:", 0), 0u);
  }
  if (c.enters > 0) {
    // Each side is told about the other one: the gate's log names the ball and the ball's log
    // names the gate.
    EXPECT_EQ(gateLog->lines.front(), "TriggerEnter:Ball");
    EXPECT_EQ(ballLog->lines.front(), "TriggerEnter:Gate");
  }
}

INSTANTIATE_TEST_SUITE_P(Movers, TriggerCrossing,
                         ::testing::Values(CrossingCase{"dynamic", Mover::DynamicVelocity, 1, 1},
                                           CrossingCase{"kinematicMove", Mover::KinematicMovePosition, 1, 1},
                                           CrossingCase{"kinematicTransform", Mover::KinematicTransform, 1, 1},
                                           // Neither side has a body: no events.
                                           CrossingCase{"static", Mover::StaticTransform, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- switched on with something inside ---

enum class SwitchOn { EnableCollider, ActivateObject, BecomeTrigger };

class TriggerSwitchedOn : public ::testing::TestWithParam<SwitchOn> {};

// Runs in two halves: first the zone is made unable to report and the ball is placed inside it,
// then the zone is switched on without the ball moving. The enter must therefore come from the
// switch and not from motion.
TEST_P(TriggerSwitchedOn, GivesEnterForWhatIsAlreadyInside) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* trigger = Box("Zone", {0, 0, 0}, {2, 2, 2});
  auto* zoneLog = Log(trigger);
  switch (GetParam()) {
    case SwitchOn::EnableCollider:
      trigger->SetIsTrigger(true);
      trigger->SetEnabled(false);
      break;
    case SwitchOn::ActivateObject:
      trigger->SetIsTrigger(true);
      trigger->sceneObject()->SetActive(false);
      break;
    case SwitchOn::BecomeTrigger: break;  // solid: a kinematic ball inside reports nothing
  }
  auto* ball = Sphere("Ball", {0.2f, 0, 0}, 0.3f);
  Body(ball, false, true);
  auto* ballLog = Log(ball);
  engine.RunFrames(5);
  EXPECT_TRUE(ballLog->lines.empty());

  switch (GetParam()) {
    case SwitchOn::EnableCollider: trigger->SetEnabled(true); break;
    case SwitchOn::ActivateObject: trigger->sceneObject()->SetActive(true); break;
    case SwitchOn::BecomeTrigger: trigger->SetIsTrigger(true); break;
  }
  // One single step, so that the logs can be compared whole: exactly one enter on each side, with
  // no stay yet.
  engine.Step();
  EXPECT_EQ(ballLog->lines, (std::vector<std::string>{"TriggerEnter:Zone"}));
  EXPECT_EQ(zoneLog->lines, (std::vector<std::string>{"TriggerEnter:Ball"}));
  engine.RunFrames(3);
  // Three more frames are three steps, each giving one stay. The enter isn't repeated.
  EXPECT_EQ(ballLog->Count("TriggerStay"), 3);
  EXPECT_EQ(ballLog->Count("TriggerExit"), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, TriggerSwitchedOn,
                         ::testing::Values(SwitchOn::EnableCollider, SwitchOn::ActivateObject, SwitchOn::BecomeTrigger));

TEST(Trigger, SleepingBodyInsideAnEnabledTriggerStillEnters) {
  Engine engine;
  OneStepPerFrame(engine);
  Floor();
  auto* ball = Sphere("Ball", {0, 0.5f, 0}, 0.5f);
  auto* rb = Body(ball);
  engine.RunFrames(200);
  // An assertion that stops the test, because with a ball still awake the enter below would say
  // nothing about sleeping bodies.
  ASSERT_TRUE(rb->IsSleeping());
  auto* zone = Box("Zone", {0, 0.5f, 0}, {3, 3, 3});
  zone->SetIsTrigger(true);
  auto* log = Log(zone);
  // Nothing wakes the ball explicitly. The zone is simply created around it, and the very next
  // step has to report it.
  engine.Step();
  EXPECT_EQ(log->Count("TriggerEnter"), 1);
}

// --- leaving without exit ---

enum class Gone { Destroy, DestroyImmediate, Deactivate, DisableCollider, DestroyCollider };

class TriggerOccupantGone : public ::testing::TestWithParam<Gone> {};

TEST_P(TriggerOccupantGone, GivesNoExitAndNoMoreEvents) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* trigger = Box("Zone", {0, 0, 0}, {2, 2, 2});
  trigger->SetIsTrigger(true);
  auto* zoneLog = Log(trigger);
  auto* ball = Sphere("Ball", {0, 0, 0}, 0.3f);
  Body(ball, false);
  engine.RunFrames(3);
  ASSERT_EQ(zoneLog->Count("TriggerEnter"), 1);
  // Taken as a baseline after the enter is confirmed, so the checks below measure only what
  // happens once the occupant is gone.
  int stays = zoneLog->Count("TriggerStay");

  // The ways differ in how much disappears: the whole object, at the end of the frame or at once,
  // the object's active state, the collider's enabled state, or the collider component alone while
  // its object and body remain.
  switch (GetParam()) {
    case Gone::Destroy: Object::Destroy(ball->sceneObject()); break;
    case Gone::DestroyImmediate: Object::DestroyImmediate(ball->sceneObject()); break;
    case Gone::Deactivate: ball->sceneObject()->SetActive(false); break;
    case Gone::DisableCollider: ball->SetEnabled(false); break;
    case Gone::DestroyCollider: Object::DestroyImmediate(ball); break;
  }
  engine.RunFrames(5);
  // A deferred destroy ends the frame it was asked in, after that frame's step.
  int expectedStays = stays + (GetParam() == Gone::Destroy ? 1 : 0);
  // If the baseline were 2, a deferred destroy would end at 3 and the other ways would stay at 2,
  // however many frames follow.
  EXPECT_EQ(zoneLog->Count("TriggerStay"), expectedStays);
  EXPECT_EQ(zoneLog->Count("TriggerExit"), 0);
  EXPECT_EQ(zoneLog->Count("TriggerEnter"), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, TriggerOccupantGone,
                         ::testing::Values(Gone::Destroy, Gone::DestroyImmediate, Gone::Deactivate,
                                           Gone::DisableCollider, Gone::DestroyCollider));

// The mirror of the test above: here the trigger goes and the occupant stays, and it's the
// occupant's log that must hold no exit.
TEST(Trigger, DestroyingTheTriggerGivesTheOccupantNoExit) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* trigger = Box("Zone", {0, 0, 0}, {2, 2, 2});
  trigger->SetIsTrigger(true);
  auto* ball = Sphere("Ball", {0, 0, 0}, 0.3f);
  Body(ball, false);
  auto* ballLog = Log(ball);
  engine.RunFrames(2);
  Object::DestroyImmediate(trigger->sceneObject());
  engine.RunFrames(3);
  EXPECT_EQ(ballLog->Count("TriggerEnter"), 1);
  EXPECT_EQ(ballLog->Count("TriggerExit"), 0);
}

TEST(Trigger, HandlerDestroyingTheOtherObjectStopsItsRemainingMessages) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* trigger = Box("Zone", {0, 0, 0}, {4, 2, 2});
  trigger->SetIsTrigger(true);
  auto* killer = Log(trigger);
  auto* second = Log(trigger);  // after the killer on the same object
  // Destroys the other object while the messages of the same step are still being delivered, so
  // delivery has to notice that a target has died before calling the next receiver.
  killer->onTriggerEnter = [](EventLog&, Collider* other) { Object::DestroyImmediate(other->sceneObject()); };
  std::vector<std::string> victims;
  // The zone reaches from x = -2 to 2, so both balls lie inside it. They are 2 m apart with a
  // radius of 0.3 and don't touch each other, which keeps their enters independent.
  for (auto [name, x] : {std::pair{"A", -1.0f}, std::pair{"B", 1.0f}}) {
    auto* ball = Sphere(name, {x, 0, 0}, 0.3f);
    Body(ball, false);
    // Records a name only if a ball's own handler runs, so an empty list proves that neither
    // victim was called after its destruction.
    Log(ball)->onTriggerEnter = [&victims](EventLog& self, Collider*) { victims.push_back(self.name()); };
  }
  engine.Step();
  // The killer saw both enters; the second recorder and the victims saw none of them.
  EXPECT_EQ(killer->lines, (std::vector<std::string>{"TriggerEnter:A", "TriggerEnter:B"}));
  EXPECT_TRUE(second->lines.empty());
  EXPECT_TRUE(victims.empty());
  engine.RunFrames(3);
  // Still only the two enters: the destroyed balls lead to no stay and no exit in later steps.
  EXPECT_EQ(killer->lines.size(), 2u);
}

TEST(Trigger, HandlerThatReLayersOrMovesTheOtherIsSafeAndLaterExits) {
  Engine engine;
  OneStepPerFrame(engine);
  // Layers 0 and 9 are set to ignore each other up front, so moving the ball to layer 9 in the
  // handler is what ends the pair.
  Physics::IgnoreLayerCollision(0, 9);
  auto* trigger = Box("Zone", {0, 0, 0}, {2, 2, 2});
  trigger->SetIsTrigger(true);
  auto* log = Log(trigger);
  log->onTriggerEnter = [](EventLog&, Collider* other) {
    other->sceneObject()->SetLayer(9);
    // The shift leaves the ball spanning -0.2 to 0.4, well inside the zone's -1 to 1. The exit
    // expected below can't come from the shapes parting.
    other->transform()->Translate({0.1f, 0, 0}, true);
  };
  auto* ball = Sphere("Ball", {0, 0, 0}, 0.3f);
  Body(ball, false);
  engine.RunFrames(3);
  // The exact list also shows that no stay comes between the enter and the exit.
  EXPECT_EQ(log->lines, (std::vector<std::string>{"TriggerEnter:Ball", "TriggerExit:Ball"}));
}

TEST(Trigger, ChildTriggerOfABodyReportsToItsObjectAndToTheBodyObject) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* root = Sphere("Creature", {0, 5, 0}, 0.3f);
  Body(root, false, true);
  auto* rootLog = Log(root);
  auto* sensor = Box("Sensor", {0, 0, 0}, {1, 1, 1}, root->transform());
  sensor->SetIsTrigger(true);
  auto* sensorLog = Log(sensor);
  // The sensor has no Rigidbody of its own and resolves to the one on its parent, which is why its
  // events go to the parent's object as well.
  EXPECT_EQ(sensor->attachedRigidbody(), root->GetComponent<Rigidbody>());
  // A static wall: the sensor's body makes the pair count.
  Box("Wall", {3, 5, 0}, {1, 1, 1});
  engine.Step();
  EXPECT_TRUE(sensorLog->lines.empty());
  // The wall starts at x = 2.5 and the sensor now reaches to 3. The root's own solid sphere
  // overlaps the wall too, but the root's log must still hold just the one enter that comes from
  // the sensor.
  root->transform()->SetPosition({2.5f, 5, 0});
  engine.Step();
  EXPECT_EQ(sensorLog->lines, (std::vector<std::string>{"TriggerEnter:Wall"}));
  EXPECT_EQ(rootLog->lines, (std::vector<std::string>{"TriggerEnter:Wall"}));
}

TEST(Trigger, TwoTriggersMeetWhenOneHasABody) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* a = Box("A", {0, 0, 0}, {1, 1, 1});
  a->SetIsTrigger(true);
  auto* b = Box("B", {0.5f, 0, 0}, {1, 1, 1});
  b->SetIsTrigger(true);
  auto* log = Log(a);
  engine.Step();
  // The boxes overlap from the start, between x = 0 and 0.5, yet two triggers without a body
  // report nothing.
  EXPECT_TRUE(log->lines.empty());
  // Adding a kinematic body to one side, with neither box moved, is enough for the pair to count
  // from the next step on.
  Body(b, false, true);
  engine.Step();
  EXPECT_EQ(log->lines, (std::vector<std::string>{"TriggerEnter:B"}));
}

TEST(Trigger, DisabledBehaviourGetsNoMessages) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* trigger = Box("Zone", {0, 0, 0}, {2, 2, 2});
  trigger->SetIsTrigger(true);
  auto* log = Log(trigger);
  // Only the recorder is disabled. The trigger's collider stays enabled and the ball is inside it,
  // so the silence comes from the receiver's state.
  log->SetEnabled(false);
  auto* ball = Sphere("Ball", {0, 0, 0}, 0.3f);
  Body(ball, false);
  engine.RunFrames(2);
  EXPECT_TRUE(log->lines.empty());
}

// A capsule rests inside a trigger box near its left face, then walks out through the right one,
// beside a row of other body-trigger overlaps. The exit comes on the step after the shapes part
// (contacts are found before the step moves the bodies), however many other pairs the world holds:
// an overlap is what this step's shapes say, never a contact point kept from an earlier step.
class TriggerLeftFromInside : public ::testing::TestWithParam<int> {};

TEST_P(TriggerLeftFromInside, ExitsOnTheStepTheShapesPart) {
  Engine engine;
  OneStepPerFrame(engine);
  auto* mouth = Box("Mouth", {0, 0.5f, 0}, {1, 1, 1.6f});
  mouth->SetIsTrigger(true);
  auto* mouthLog = Log(mouth);
  auto* walker = Spawn("Walker", {-0.3f, 0, 0})->AddComponent<CapsuleCollider>();
  walker->SetRadius(0.25f);
  walker->SetHeight(1.0f);
  walker->SetCenter({0, 0.5f, 0});
  Rigidbody* rb = Body(walker, false);
  // Each pad is a trigger with a rider resting at its centre, a lasting overlap of its own. The
  // pads are 3 m apart and 10 m away in z, so they load the world without touching the walker or
  // the mouth.
  for (int i = 0; i < GetParam(); ++i) {
    auto* pad = Box("Pad" + std::to_string(i), {10.0f + 3.0f * float(i), 0, 10}, {1, 1, 1});
    pad->SetIsTrigger(true);
    Body(Sphere("Rider" + std::to_string(i), {10.0f + 3.0f * float(i), 0, 10}, 0.25f), false);
  }
  auto* stepper = walker->sceneObject()->AddComponent<Stepper>();
  int steps = 0;
  // The walker stands still for five steps, so that the overlap is well established, then moves at
  // 1.38 m/s. The velocity is set anew before each step, which keeps every move at 1.38 * 0.02 =
  // 0.0276 m.
  stepper->step = [rb, &steps] { rb->SetVelocity({++steps > 5 ? 1.38f : 0.0f, 0, 0}); };
  float exitX = -1.0f;
  // Ends at the first exit. The walker needs about 40 moves after its five idle steps, so 90
  // frames are ample. With no exit at all, exitX keeps its starting value of -1 and the lower
  // bound below fails.
  for (int frame = 0; frame < 90 && exitX < 0.0f; ++frame) {
    engine.RunFrames(1);
    if (mouthLog->Count("TriggerExit") > 0) exitX = walker->transform()->position().x;
  }
  // The capsule's side passes the box's face at x = 0.75; one step moves it 0.0276 m.
  EXPECT_GT(exitX, 0.75f + 0.0276f);
  // From -0.3, the 39th move brings the walker to 0.7764, the first position past 0.75. The next
  // step finds the shapes apart and then makes the 40th move, so the exit is seen at 0.804,
  // between the bounds 0.7776 and 0.8052. An exit one step early or late falls outside them.
  EXPECT_LT(exitX, 0.75f + 2.0f * 0.0276f);
}

// The count of unrelated pairs is the only thing that varies, and the exit window is the same for
// all of them, including the world with no other pair.
INSTANTIATE_TEST_SUITE_P(OtherPairs, TriggerLeftFromInside, ::testing::Values(0, 1, 7, 30));

}  // namespace
