/*
 * Checks a state machine whose states are components on scene objects: it finds states below it by
 * type, switches their objects on and off and passes events to the current one. The fixture builds
 * one tree holding a Moods machine, its three states, and a nested machine with a state of its
 * own. Shared, Calm and Angry record what reaches them; the tests compare those records with the
 * change events raised and the log captured. Events are small interfaces, and the parameterised
 * cases at the end cover handled events, defaulted events and one event without a default.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Debug.h"
#include "level/State.h"
#include "level/StatesMachine.h"

namespace variantstest {
namespace {

using namespace Tolvan::Blorins::BlorinsWorld;

struct IOnHit {
  virtual ~IOnHit() = default;
  virtual void OnHit(int damage) = 0;
  // ProcessEvent<IOnHit>(7) names only the interface, so the method to call is made available here
  // under one name shared by the event interfaces. A call through a pointer to a virtual method
  // still reaches the override, such as Calm's.
  static constexpr auto Method = &IOnHit::OnHit;
};
struct IOnHeal {
  virtual ~IOnHeal() = default;
  virtual void OnHeal() = 0;
  static constexpr auto Method = &IOnHeal::OnHeal;
};
struct IOnShout {
  virtual ~IOnShout() = default;
  virtual void OnShout() = 0;
  static constexpr auto Method = &IOnShout::OnShout;
};

// Counts its activations; the states below share it as their base type.
class Shared : public State {
  ENGINE_TYPE(Shared, State)
 public:
  int enables = 0;
  int disables = 0;

 protected:
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
};
class Calm : public Shared, public IOnHit {
  ENGINE_TYPE(Calm, Shared)
 public:
  void OnHit(int damage) override { hits.push_back(damage); }
  // Keeps the damage of each hit, so a test can check the number of calls and that the argument
  // arrived.
  std::vector<int> hits;
};
class Angry : public Shared, public IOnHeal {
  ENGINE_TYPE(Angry, Shared)
 public:
  void OnHeal() override { ++heals; }
  int heals = 0;
};
class Hurt : public State {
  ENGINE_TYPE(Hurt, State)
};
class Unlisted : public State {
  ENGINE_TYPE(Unlisted, State)
};

// A machine whose defaults send unhandled hits to Hurt and unhandled heals to Calm.
class Moods : public StatesMachine {
  ENGINE_TYPE(Moods, StatesMachine)
 public:
  Moods() {
    // Each entry pairs an event interface with the type of the state to enter. IOnShout gets no
    // entry, and the shout cases depend on that.
    _statesByEvent.push_back({typeid(IOnHit), &Hurt::StaticType()});
    _statesByEvent.push_back({typeid(IOnHeal), &Calm::StaticType()});
  }
};

class StatesMachineTest : public ::testing::Test {
 protected:
  StatesMachineTest() {
    // Built switched off and switched on whole, as a scene file loads: every component exists
    // before the first creation step.
    root = engine::SceneObject::Create("Owner");
    root->SetActive(false);
    auto* machineObject = engine::SceneObject::Create("Machine", root->transform());
    calm = engine::SceneObject::Create("CalmState", machineObject->transform())->AddComponent<Calm>();
    // Group carries neither a state nor a machine, so finding Angry shows that the search goes
    // deeper than direct children.
    auto* group = engine::SceneObject::Create("Group", machineObject->transform());
    angry = engine::SceneObject::Create("AngryState", group->transform())->AddComponent<Angry>();
    hurt = engine::SceneObject::Create("HurtState", machineObject->transform())->AddComponent<Hurt>();
    auto* nested = engine::SceneObject::Create("Nested", machineObject->transform());
    // InnerState lies below both machines. Only the nearer one, this one, may claim it.
    nestedMachine = nested->AddComponent<StatesMachine>();
    inner = engine::SceneObject::Create("InnerState", nested->transform())->AddComponent<Unlisted>();
    machine = machineObject->AddComponent<Moods>();
    root->SetActive(true);
  }

  template <class T>
  static std::string Name(T* state) {
    return state ? state->sceneObject()->name() : std::string("none");
  }

  // Declared before the pointers, so it exists when the constructor body builds the scene. The
  // pointers below do not own their objects.
  engine::Engine engine;
  engine::SceneObject* root = nullptr;
  Calm* calm = nullptr;
  Angry* angry = nullptr;
  Hurt* hurt = nullptr;
  Unlisted* inner = nullptr;
  StatesMachine* nestedMachine = nullptr;
  Moods* machine = nullptr;
};

TEST_F(StatesMachineTest, StartsWithEveryStateOffAndNoneCurrent) {
  EXPECT_EQ(machine->currentState(), nullptr);
  EXPECT_EQ(machine->previousState(), nullptr);
  for (State* state : std::vector<State*>{calm, angry, hurt, inner}) EXPECT_FALSE(state->sceneObject()->activeSelf());
  machine->ChangeState<Calm>();
  nestedMachine->ChangeState<Unlisted>();
  // Ownership is read after each machine has made its first change; nothing is asserted about it
  // before then.
  EXPECT_EQ(calm->ownerStatesMachine(), machine);
  EXPECT_EQ(inner->ownerStatesMachine(), nestedMachine);
}

TEST_F(StatesMachineTest, StatesAreFoundByTheirOwnTypeAndTheLastOneByTheirBaseType) {
  EXPECT_EQ(machine->GetState<Calm>(), calm);
  EXPECT_EQ(machine->GetState<Angry>(), angry);
  // Calm, then Angry (below Group), registered under Shared: the last one keeps the key.
  EXPECT_EQ(machine->GetState<Shared>(), angry);
  std::vector<std::string> shared;
  for (Shared* s : machine->GetStates<Shared>()) shared.push_back(Name(s));
  // Three entries for two objects fit one entry per key: Calm holds calm, while Shared and Angry
  // both hold angry. Code that loops over GetStates must accept the same state twice.
  EXPECT_EQ(shared, (std::vector<std::string>{"CalmState", "AngryState", "AngryState"}));
}

TEST_F(StatesMachineTest, ANestedMachineKeepsItsStates) {
  engine::LogCapture log;
  EXPECT_EQ(machine->GetState<Unlisted>(), nullptr);
  // The message is matched in two pieces, which leaves open what the log prints between the quote
  // and the type's short name.
  EXPECT_TRUE(log.Contains("[StatesMachine] State '")) << log.Text();
  EXPECT_TRUE(log.Contains("Unlisted' not found")) << log.Text();
  EXPECT_EQ(nestedMachine->GetState<Unlisted>(), inner);
  // Asking for a state the machine does not have leaves it without a current state, and inner is
  // not borrowed from the nested machine.
  machine->ChangeState<Unlisted>();
  EXPECT_EQ(machine->currentState(), nullptr);
}

TEST_F(StatesMachineTest, AChangeSwitchesObjectsOneAtATimeAndRaisesOnce) {
  std::vector<std::string> changes;
  machine->onStateChangedEvent.Add(static_cast<const void*>(&changes), [&](State* previous, State* current) {
    changes.push_back(Name(previous) + ">" + Name(current));
    // By the time listeners run, the state being left must already be off. On the first change
    // previous is null, so the check is skipped.
    EXPECT_FALSE(previous && previous->sceneObject()->activeSelf());
  });
  machine->ChangeState<Calm>();
  // Changing to the state already current must do nothing: no second entry in changes, and enables
  // stays at 1.
  machine->ChangeState<Calm>();
  machine->ChangeState<Angry>();
  EXPECT_EQ(changes, (std::vector<std::string>{"none>CalmState", "CalmState>AngryState"}));
  EXPECT_TRUE(machine->IsInState<Angry>());
  EXPECT_TRUE(machine->IsInState<Shared>());
  EXPECT_FALSE(machine->IsInState<Calm>());
  EXPECT_EQ(calm->enables, 1);
  EXPECT_EQ(calm->disables, 1);
  EXPECT_FALSE(calm->sceneObject()->activeSelf());
  EXPECT_TRUE(angry->sceneObject()->activeSelf());

  machine->ChangeToPreviousState();
  EXPECT_EQ(machine->currentState(), calm);
  // Going back swaps the pair, so the state just left becomes the previous one.
  EXPECT_EQ(machine->previousState(), angry);
}

TEST_F(StatesMachineTest, AChangeAskedForByAListenerIsLoggedAndCompletesFirst) {
  std::vector<std::string> changes;
  machine->onStateChangedEvent.Add(static_cast<const void*>(&changes), [&](State* previous, State* current) {
    changes.push_back(Name(previous) + ">" + Name(current));
    // The nested change runs inside the listener of the first. It notifies with current equal to
    // hurt, so this condition is false then and the recursion ends.
    if (current == calm) machine->ChangeState<Hurt>();
  });
  engine::LogCapture log;
  machine->ChangeState<Calm>();
  EXPECT_EQ(log.Count("[StatesMachine::ChangeState] Trying to change to "), 1) << log.Text();
  EXPECT_TRUE(log.Contains("but already changing from state No State -> ")) << log.Text();
  // The listener records before it asks for Hurt, so the order is none>CalmState, then
  // CalmState>HurtState. Hurt stays current after the outer change returns.
  EXPECT_EQ(changes, (std::vector<std::string>{"none>CalmState", "CalmState>HurtState"}));
  EXPECT_EQ(machine->currentState(), hurt);
  EXPECT_FALSE(calm->sceneObject()->activeSelf());
  // The mark is clear again: a later change is no re-entry.
  log.Clear();
  machine->ChangeState<Angry>();
  EXPECT_FALSE(log.Contains("Trying to change to")) << log.Text();
}

TEST_F(StatesMachineTest, LeavingEveryStateKeepsThePreviousOneAndTracesObjectNames) {
  machine->_trace = true;
  engine::LogCapture log;
  machine->ChangeState<Calm>();
  EXPECT_TRUE(log.Contains("[StatesMachine::ChangeState] Owner No State' -> '")) << log.Text();
  machine->DeactivateAllStates();
  EXPECT_TRUE(log.Contains("[StatesMachine::DeactivateAllStates] Owner CalmState' -> 'No State'")) << log.Text();
  EXPECT_EQ(machine->currentState(), nullptr);
  // Leaving every state still moves calm to previous, and that is what lets ChangeToPreviousState
  // enter it again below.
  EXPECT_EQ(machine->previousState(), calm);
  EXPECT_FALSE(calm->sceneObject()->activeSelf());
  machine->ChangeToPreviousState();
  EXPECT_EQ(machine->currentState(), calm);
}

// An event goes to the current state when it implements it, else to the default state for it.
struct EventCase {
  // Becomes the suffix of the test's name, so it must be unique in the list and use only letters,
  // digits or underscores.
  const char* name;
  const char* start;  // state entered first, or "none"
  const char* event;
  const char* after;  // current state afterwards
  // Hits are counted on Calm and heals on Angry, wherever the machine ends up.
  int hits, heals;
};

class DefaultStateByEventTest : public StatesMachineTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(DefaultStateByEventTest, RoutesToTheCurrentStateOrEntersTheDefault) {
  const EventCase& c = GetParam();
  // Copied to a string so that == compares the text, not the pointers. The value "none" matches no
  // branch and leaves the machine without a state.
  const std::string start = c.start;
  if (start == "Calm") machine->ChangeState<Calm>();
  if (start == "Angry") machine->ChangeState<Angry>();
  if (start == "Hurt") machine->ChangeState<Hurt>();
  const std::string event = c.event;
  if (event == "hit") machine->ProcessEvent<IOnHit>(7);
  if (event == "heal") machine->ProcessEvent<IOnHeal>();
  if (event == "shout") machine->ProcessEvent<IOnShout>();
  EXPECT_EQ(Name(machine->currentState()), std::string(c.after));
  EXPECT_EQ(calm->hits.size(), size_t(c.hits));
  // front() on an empty vector is undefined, so the damage is read only when a hit is expected.
  if (c.hits) {
    EXPECT_EQ(calm->hits.front(), 7);
  }
  EXPECT_EQ(angry->heals, c.heals);
}

// HealOnHurtEntersCalm, traced: Hurt lacks IOnHeal, so the default Calm is entered; Calm lacks it
// too, and both counters stay 0. HealOnAngryIsHandled keeps Angry current and counts one heal.
INSTANTIATE_TEST_SUITE_P(
    Events, DefaultStateByEventTest,
    ::testing::Values(EventCase{"HitOnCalmIsHandled", "Calm", "hit", "CalmState", 1, 0},
                      EventCase{"HitOnAngryEntersHurt", "Angry", "hit", "HurtState", 0, 0},
                      EventCase{"HitWithNoStateEntersHurt", "none", "hit", "HurtState", 0, 0},
                      EventCase{"HealOnAngryIsHandled", "Angry", "heal", "AngryState", 0, 1},
                      EventCase{"HealOnHurtEntersCalm", "Hurt", "heal", "CalmState", 0, 0},
                      EventCase{"ShoutWithoutDefaultChangesNothing", "Angry", "shout", "AngryState", 0, 0},
                      EventCase{"ShoutWithNoStateChangesNothing", "none", "shout", "none", 0, 0}),
    [](const ::testing::TestParamInfo<EventCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace variantstest
