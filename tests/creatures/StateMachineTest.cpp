/*
 * Drives a creature's state machine and checks which state ends up current, which state objects
 * are active, what the change event reports and what is logged. The Machine fixture takes a
 * creature from the template and hooks up a Changes recorder; Counted and Redirect are added as
 * extra children where a test needs to count steps or to ask for a switch in the middle of
 * another. Tests act through setState, through events on the current state, or through the
 * machine's do-calls. The jump velocity formula is checked apart from that, from a table and
 * without a creature.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/creatures/BodyScene.h"
#include "creatures/AppearingPipe.h"
#include "creatures/BlorinStates.h"
#include "creatures/CharacterState.h"
#include "creatures/Idling.h"
#include "creatures/Walking.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"

namespace bodytest {
namespace {

using Tolvan::Blorins::HashBlorins;

// A state that asks for another switch from one of its own steps.
class Redirect : public CharacterState {
 public:
  ENGINE_TYPE(Redirect, CharacterState)
  enum class From { Activation, Deactivation };
  // Left empty until the test sets it; an empty target turns the redirect off.
  engine::Ref<CharacterState> target;
  From from = From::Activation;
  int enabled = 0, disabled = 0;

 protected:
  void OnEnable() override {
    // The base step runs first, so the state is properly entered before it asks to be left again.
    CharacterState::OnEnable();
    ++enabled;
    // When setState activated this object, that outer call is still running here, so this is a
    // switch nested inside it.
    if (from == From::Activation && target) characterStates->setState(target.get());
  }
  void OnDisable() override {
    CharacterState::OnDisable();
    ++disabled;
    // Runs while the machine is leaving this state for another one, before that other state has
    // been settled.
    if (from == From::Deactivation && target) characterStates->setState(target.get());
  }
};

// Counts the steps of a state.
class Counted : public CharacterState {
 public:
  ENGINE_TYPE(Counted, CharacterState)
  int enabled = 0, disabled = 0, inits = 0;
  // Counts apart from activation, because the machine initialises states that have never been
  // active.
  void Init() override { ++inits; }

 protected:
  void OnEnable() override {
    CharacterState::OnEnable();
    ++enabled;
  }
  void OnDisable() override {
    CharacterState::OnDisable();
    ++disabled;
  }
};

// Keeps every state change in order.
class Changes : public engine::Behaviour {
 public:
  ENGINE_TYPE(Changes, engine::Behaviour)
  void Watch(CharacterStates* m) {
    // Kept because OnChanged needs the machine to ask for the nested switch; the event itself
    // passes just the two states.
    machine = m;
    m->onStateChangedEvent.Add(this, &Changes::OnChanged);
  }
  void OnChanged(CharacterState* prev, CharacterState* next) {
    // Recorded before the redirect below, so the outer change stands before the nested one in the
    // list.
    seen.emplace_back(prev, next);
    if (redirectOnce) {
      CharacterState* to = redirectOnce.get();
      // Emptied before setState, because the nested switch raises this event again. Still set, it
      // would ask for the same state over and over without end.
      redirectOnce = nullptr;
      machine->setState(to);
    }
  }
  engine::Ref<CharacterStates> machine;
  engine::Ref<CharacterState> redirectOnce;
  // Pairs of previous and next state. Tests clear the list after their preparation so that the
  // exact comparison covers the switch under test.
  std::vector<std::pair<CharacterState*, CharacterState*>> seen;
};

// A creature at the origin with its machine and a recorder. The recorder is attached after the
// creature is made, so the start state itself is not in the list.
class Machine : public BodyTest {
 protected:
  void SetUp() override {
    BodyTest::SetUp();
    c = Creature(Vector3(0, 0, 0));
    // Kinematic, so gravity does not move the creature while the states are examined; a test that
    // needs a velocity turns this off.
    c->rigidBody()->SetIsKinematic(true);
    m = c->states();
    changes = engine::SceneObject::Create("Changes")->AddComponent<Changes>();
    changes->Watch(m);
  }
  // Hangs an extra state under the machine, where the template's own states are too. It stays
  // inactive until setState picks it.
  template <class T>
  T* AddState(const std::string& name) {
    auto* o = engine::SceneObject::Create(name, m->transform());
    // Switched off before the component is added; otherwise the state would be enabled on creation
    // and the counters would not start at zero.
    o->SetActive(false);
    T* s = o->AddComponent<T>();
    // Set by hand, as no slot of the machine refers to this state; Redirect reaches the machine
    // through it.
    s->characterStates = m;
    return s;
  }
  // The state objects under the machine that are active.
  std::vector<std::string> ActiveStates() const {
    std::vector<std::string> names;
    engine::Transform* t = m->transform();
    // Looks at direct children in their order and at their own active flag, so the result does not
    // depend on whether the creature above them is active.
    for (int i = 0; i < t->childCount(); ++i)
      if (t->GetChild(i)->sceneObject()->activeSelf()) names.push_back(t->GetChild(i)->sceneObject()->name());
    return names;
  }
  Character* c = nullptr;
  CharacterStates* m = nullptr;
  Changes* changes = nullptr;
};

TEST_F(Machine, TemplateStartsWithOnlyTheAppearingStateActive) {
  EXPECT_NE(dynamic_cast<BlorinStates*>(m), nullptr);
  EXPECT_EQ(ActiveStates(), (std::vector<std::string>{"AppearingPipe"}));
  EXPECT_TRUE(m->IsInState<AppearingPipe>());
  EXPECT_EQ(m->character.get(), c);
  // Each slot must be filled and point back at this machine and this creature. The dancing slot
  // belongs to BlorinStates, hence the cast, which the first expectation has checked.
  for (CharacterState* slot : {m->appearingPipe.get(), m->idling.get(), m->walking.get(), m->ouching.get(),
                               m->jumping.get(), m->falling.get(), m->landing.get(), m->enteringTeleport.get(),
                               m->stunned.get(), m->enteringTube.get(), m->gameFinished.get(), m->dying.get(),
                               m->flyingNoGravity.get(), static_cast<BlorinStates*>(m)->dancing.get()}) {
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->characterStates.get(), m);
    EXPECT_EQ(slot->character(), c);
  }
  EXPECT_NE(c->pathFinder(), nullptr);
  EXPECT_NE(c->floorDetector(), nullptr);
  EXPECT_NE(c->animatorWrapper(), nullptr);
  EXPECT_NE(c->characterFX(), nullptr);
  EXPECT_NE(c->rotInterpolator(), nullptr);
  EXPECT_NE(c->obstacleDetector(), nullptr);
  EXPECT_NE(c->characterDetector(), nullptr);
  EXPECT_NE(c->GetHatCollider(), nullptr);
  EXPECT_NE(c->indicatorUI.get(), nullptr);
  EXPECT_FLOAT_EQ(c->_onDeathShake.duration, 0.3f);
  EXPECT_FLOAT_EQ(c->_onDeathShake.magnitude, 0.15f);
}

TEST_F(Machine, FirstFrameInitsEveryStateAndNamesAChildWithout) {
  auto* counted = AddState<Counted>("Counted");
  // A child without a state component is reported by name and does not stop the initialisation of
  // the others.
  engine::SceneObject::Create("Stray", m->transform());
  engine::LogCapture capture;
  engine.Step();
  EXPECT_EQ(counted->inits, 1) << "inactive states are initialised too";
  EXPECT_TRUE(capture.Contains("Missing state 'Stray' on Blorin"));
  // Further frames must not initialise again.
  engine.RunFrames(3);
  EXPECT_EQ(counted->inits, 1);
}

TEST_F(Machine, PlainSwitchDeactivatesThenActivatesAndReports) {
  m->setState(m->walking.get());
  // The whole list is compared, so a second report of the same switch would fail too.
  EXPECT_EQ(changes->seen, (std::vector<std::pair<CharacterState*, CharacterState*>>{{m->appearingPipe.get(), m->walking.get()}}));
  EXPECT_EQ(m->previousState.get(), m->appearingPipe.get());
  EXPECT_EQ(ActiveStates(), (std::vector<std::string>{"Walking"}));
  EXPECT_TRUE(m->walking->IsActiveState());
  EXPECT_FALSE(m->isChangingState());
}

// Asking for the state that is already current is not skipped: it is switched off and on again.
// That gives two activations and one deactivation, and the event reports the state as both ends.
TEST_F(Machine, SwitchToTheCurrentStateRunsBothSteps) {
  auto* counted = AddState<Counted>("Counted");
  m->setState(counted);
  m->setState(counted);
  EXPECT_EQ(counted->enabled, 2);
  EXPECT_EQ(counted->disabled, 1);
  EXPECT_EQ(changes->seen.back(), std::make_pair(static_cast<CharacterState*>(counted), static_cast<CharacterState*>(counted)));
}

// Walking gives way to the redirect, whose activation asks for idling while the outer call is
// still open. The inner switch completes, with the redirect as the previous state, and the outer
// call then has to notice that its own target is no longer current and keep quiet.
TEST_F(Machine, NestedSwitchFromActivationReportsTheInnerSwitch) {
  m->setState(m->walking.get());
  // Drops the report of the preparing switch to walking.
  changes->seen.clear();
  auto* redirect = AddState<Redirect>("Redirect");
  redirect->target = m->idling;
  engine::LogCapture capture;
  m->setState(redirect);
  // The nested request is carried out all the same; the warning merely tells of it.
  EXPECT_EQ(capture.Count("WARNING::: Blorin was already changing state!"), 1);
  EXPECT_EQ(m->currentState.get(), m->idling.get());
  EXPECT_EQ(m->previousState.get(), static_cast<CharacterState*>(redirect));
  // One report, of what really changed last; none with the redirect as both ends.
  EXPECT_EQ(changes->seen,
            (std::vector<std::pair<CharacterState*, CharacterState*>>{{redirect, m->idling.get()}}));
  EXPECT_EQ(ActiveStates(), (std::vector<std::string>{"Idling"}));
  EXPECT_EQ(redirect->enabled, 1);
  EXPECT_EQ(redirect->disabled, 1);
  // The flag must be down after the outer call as well, or later switches would warn too.
  EXPECT_FALSE(m->isChangingState());
  // The machine goes on normally.
  m->setState(m->walking.get());
  EXPECT_EQ(ActiveStates(), (std::vector<std::string>{"Walking"}));
  EXPECT_EQ(capture.Count("WARNING::: Blorin was already changing state!"), 1);
}

// Here walking is requested, and the redirect asks for idling while it is being switched off for
// that. The later request wins: idling becomes current, walking must not stay active beside it,
// and the single report runs from the redirect to idling.
TEST_F(Machine, NestedSwitchFromDeactivationKeepsTheLaterRequest) {
  auto* redirect = AddState<Redirect>("Redirect");
  redirect->from = Redirect::From::Deactivation;
  redirect->target = m->idling;
  // The redirect has to be current first, since its request is made on leaving. The recorder and
  // the log are reset after this step.
  m->setState(redirect);
  changes->seen.clear();
  engine::LogCapture capture;
  m->setState(m->walking.get());
  EXPECT_EQ(capture.Count("WARNING::: Blorin was already changing state!"), 1);
  EXPECT_EQ(m->currentState.get(), m->idling.get());
  EXPECT_EQ(ActiveStates(), (std::vector<std::string>{"Idling"}));
  EXPECT_EQ(changes->seen,
            (std::vector<std::pair<CharacterState*, CharacterState*>>{{redirect, m->idling.get()}}));
  EXPECT_FALSE(m->walking->IsActiveState());
}

// Unlike a request from activation, one made in the event comes after the outer change was carried
// out, so both changes are reported, in order. The machine still counts as changing while it
// raises the event, hence the warning.
TEST_F(Machine, NestedSwitchFromTheChangedEventFollowsIt) {
  changes->redirectOnce = m->idling;
  engine::LogCapture capture;
  m->setState(m->walking.get());
  EXPECT_EQ(capture.Count("WARNING::: Blorin was already changing state!"), 1);
  EXPECT_EQ(changes->seen, (std::vector<std::pair<CharacterState*, CharacterState*>>{
                               {m->appearingPipe.get(), m->walking.get()}, {m->walking.get(), m->idling.get()}}));
  EXPECT_EQ(m->previousState.get(), m->walking.get());
  EXPECT_EQ(ActiveStates(), (std::vector<std::string>{"Idling"}));
}

TEST_F(Machine, TraceNamesTheCreatureAndBothTypes) {
  // The line is written on request, so the flag has to be set before the switch.
  m->_trace = true;
  engine::LogCapture capture;
  m->setState(m->walking.get());
  EXPECT_TRUE(capture.Contains(
      "Blorin: State changed from Tolvan.Blorins.BlorinsWorld.AppearingPipe to Tolvan.Blorins.BlorinsWorld.Walking"));
}

// The events are sent one after another to the same state pointer; if one of them switched the
// machine, the checks below would find another state or a non-empty list.
TEST_F(Machine, AppearingStateAnswersOnlyWalk) {
  CharacterState* s = m->currentState.get();
  s->floorLost();
  s->floorRecovered();
  s->ouch();
  s->dance();
  s->stunt(1.0f);
  s->jump(Vector3(0, 5, 0), true);
  s->jumpTo(Vector3(1, 1, 0), 1.0f, true);
  s->idle();
  EXPECT_TRUE(m->IsInState<AppearingPipe>());
  EXPECT_TRUE(changes->seen.empty());
  // The end of the pipe animation is what lets the creature go, and it goes on to walking with the
  // animator's walk flag set.
  c->OnAppearingPipeExit();
  EXPECT_TRUE(m->IsInState<Walking>());
  EXPECT_TRUE(c->animatorWrapper()->GetBool(HashBlorins::_hashWalk));
}

TEST_F(Machine, WalkingAndIdlingEvents) {
  m->setState(m->walking.get());
  m->currentState->walk();
  EXPECT_TRUE(m->IsInState<Walking>());
  m->currentState->idle();
  EXPECT_TRUE(m->IsInState<Idling>());
  EXPECT_FALSE(c->animatorWrapper()->GetBool(HashBlorins::_hashWalk));
  // Neither a repeated idle nor a dance leaves idling; the same dance sent while walking does
  // switch.
  m->currentState->idle();
  m->currentState->dance();
  EXPECT_TRUE(m->IsInState<Idling>());
  m->currentState->walk();
  EXPECT_TRUE(m->IsInState<Walking>());
  m->currentState->dance();
  EXPECT_EQ(m->currentState.get(), static_cast<BlorinStates*>(m)->dancing.get());
}

// One chain through the shared events: walking, ouching, falling, stunned, landing. Each event
// goes to whatever state the one before it made current, so the order of the calls matters.
TEST_F(Machine, BaseEventsGoThroughTheTransitions) {
  m->setState(m->walking.get());
  m->currentState->ouch();
  EXPECT_EQ(m->currentState.get(), m->ouching.get());
  m->currentState->floorLost();
  EXPECT_EQ(m->currentState.get(), m->falling.get());
  engine::LogCapture capture;
  m->currentState->stunt(2.0f);
  EXPECT_EQ(m->currentState.get(), m->stunned.get());
  EXPECT_TRUE(capture.Contains("Forzamos state stunned"));
  // Raised by hand so that the false read after floorRecovered shows that the call cleared it.
  c->animatorWrapper()->SetBool(HashBlorins::_hashFalling, true);
  m->currentState->floorRecovered();
  EXPECT_FALSE(c->animatorWrapper()->GetBool(HashBlorins::_hashFalling));
  m->doLand();
  EXPECT_EQ(m->currentState.get(), m->landing.get());
  // From landing this request has no effect.
  m->doBeingEaten();
  EXPECT_EQ(m->currentState.get(), m->landing.get());
}

// Built by hand from the base machine type, which lacks the dancing slot that BlorinStates adds.
// The request must fall through quietly, both from the state and from the machine.
TEST_F(Machine, MachineWithoutDancingSlotIgnoresDance) {
  auto* o = engine::SceneObject::Create("Virus");
  auto* plain = o->AddComponent<CharacterStates>();
  auto* stateObject = engine::SceneObject::Create("Idling", o->transform());
  auto* idle = stateObject->AddComponent<Idling>();
  idle->characterStates = plain;
  plain->idling = idle;
  // Assigned directly, without setState, so no activation steps or reports are involved.
  plain->currentState = idle;
  idle->dance();
  plain->doDance();
  EXPECT_EQ(plain->currentState.get(), static_cast<CharacterState*>(idle));
}

struct BallisticCase {
  Vector3 from, to;
  // The flight time in seconds, and the signed gravity along y: negative pulls down.
  float time, g;
  Vector3 velocity;
};

class Ballistic : public ::testing::TestWithParam<BallisticCase> {};

TEST_P(Ballistic, Velocity) {
  const auto& b = GetParam();
  // A static function, so no creature is needed. Horizontally the speed is distance over time;
  // vertically half of gravity times the time is added against the fall.
  const Vector3 v = CharacterState::BallisticVelocity(b.from, b.to, b.time, b.g);
  EXPECT_NEAR(v.x, b.velocity.x, 1e-4f);
  EXPECT_NEAR(v.y, b.velocity.y, 1e-4f);
  EXPECT_NEAR(v.z, b.velocity.z, 1e-4f);
}

// First case: 2 across and 1 up in one second give x = 2 and y = 1 + 9.81 / 2 = 5.905. Second
// case: 3 along z in half a second gives z = 6, and y = 9.81 * 0.5 / 2 = 2.4525 to come back to
// the same height. In the third the target lies 2 lower, so y = -2 + 4.905 = 2.905. The last has y
// = 10 * 2 / 2 = 10.
INSTANTIATE_TEST_SUITE_P(Cases, Ballistic,
                         ::testing::Values(BallisticCase{{0, 0, 0}, {2, 1, 0}, 1.0f, -9.81f, {2, 5.905f, 0}},
                                           BallisticCase{{1, 0, 1}, {1, 0, 4}, 0.5f, -9.81f, {0, 2.4525f, 6}},
                                           BallisticCase{{0, 2, 0}, {0, 0, 0}, 1.0f, -9.81f, {0, 2.905f, 0}},
                                           BallisticCase{{0, 0, 0}, {3, 0, 4}, 2.0f, -10.0f, {1.5f, 10.0f, 2.0f}}));

// The velocity is found by dividing by the flight time, so a time of zero has no answer. The jump
// is dropped with a log line and the creature goes on walking.
TEST_F(Machine, JumpToWithNoTimeIsRefused) {
  m->setState(m->walking.get());
  engine::LogCapture capture;
  m->currentState->jumpTo(Vector3(2, 1, 0), 0.0f, true);
  EXPECT_TRUE(m->IsInState<Walking>());
  EXPECT_TRUE(capture.Contains("jumpTo ignored"));
}

TEST_F(Machine, JumpGoesToTheJumpingSlotWithTheVelocity) {
  // Undoes the fixture's setting, because this test reads back a velocity given to the body.
  c->rigidBody()->SetIsKinematic(false);
  m->setState(m->walking.get());
  m->currentState->jump(Vector3(1, 4, 0), true);
  EXPECT_EQ(m->currentState.get(), m->jumping.get());
  // No frame runs between the jump and this check, so gravity has not yet changed the value.
  EXPECT_NEAR(c->rigidBody()->velocity().y, 4.0f, 1e-5f);
  // The velocity (1, 4, 0) without its height leaves (1, 0, 0), already of length 1.
  EXPECT_NEAR(c->pathFinder()->_currDir.x, 1.0f, 1e-5f) << "turned to the horizontal part";
  // The way to the next way point is given up on take-off.
  EXPECT_FALSE(c->pathFinder()->_targetWayPoint);
}

}  // namespace
}  // namespace bodytest
