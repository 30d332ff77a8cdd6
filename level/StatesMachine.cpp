/*
 * Finds the states below the machine, files them under keys made from their types, and switches
 * their objects on and off as the machine moves between them. Init does the filing once, from
 * Awake or from an earlier lookup, and leaves the states inactive. Changes by type, to the
 * previous state or by a default event entry all pass through ChangeState.
 */
#include "level/StatesMachine.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "framework/core/HDebug.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(StatesMachine)

namespace {

// The standard lets a type's hash differ from one program run to the next, so these keys serve
// only in memory and must not be saved.
int32_t TypeKey(const engine::TypeInfo& type) {
  return static_cast<int32_t>(std::hash<std::type_index>{}(type.index));
}

std::string TypeName(const State* state) { return state ? state->GetType().fullName : std::string("No State"); }
std::string ObjectName(const State* state) { return state ? state->sceneObject()->name() : std::string("No State"); }

}  // namespace

void StatesMachine::Reflect(engine::Reflector& r) { r.Field("_trace", &StatesMachine::_trace); }

void StatesMachine::Awake() {
  engine::Behaviour::Awake();
  Init();
}

void StatesMachine::Init() {
  if (_initialised) return;
  _initialised = true;
  std::vector<State*> states;
  CollectStates(sceneObject(), states);
  for (State* state : states) {
    Register(TypeKey(state->GetType()), state);
    // Only the direct base is added. If A and B both derive from State, the keys are A, State and
    // B, and State ends up pointing to B, because the later state replaces the earlier one.
    if (const engine::TypeInfo* base = state->GetType().base) Register(TypeKey(*base), state);
  }
  for (State* state : states) state->sceneObject()->SetActive(false);
}

void StatesMachine::Register(int32_t key, State* state) {
  auto [it, added] = _allStates.insert_or_assign(key, state);
  // A replaced entry keeps its first place in the order, so GetStates lists each key once.
  if (added) _keyOrder.push_back(key);
}

void StatesMachine::CollectStates(const engine::SceneObject* parent, std::vector<State*>& states) {
  for (const auto& child : parent->children()) {
    if (child->GetComponent<StatesMachine>()) continue;
    if (State* state = child->GetComponent<State>()) states.push_back(state);
    CollectStates(child.get(), states);
  }
}

State* StatesMachine::GetState(const engine::TypeInfo& type) {
  Init();
  auto it = _allStates.find(TypeKey(type));
  if (it == _allStates.end() || !it->second) {
    engine::Debug::LogError("[StatesMachine] State '" + type.fullName + "' not found");
    return nullptr;
  }
  return it->second.get();
}

void StatesMachine::ChangeState(const engine::TypeInfo& type) {
  State* next = GetState(type);
  // Asking for the current state is not a restart: its object is not toggled and no event is
  // raised.
  if (!next || next == currentState()) return;
  if (_changingState)
    HDebug::LogErrorWithClassFuncionHeader("Trying to change to " + type.fullName + " but already changing from state " +
                                           TypeName(previousState()) + " -> " + TypeName(currentState()));
  _changingState = true;
  // The order matters to code that runs during the switch: while the old object is deactivated it
  // is still the current state, and when the new one is activated it is already current.
  _previousState = _currentState;
  if (State* previous = previousState()) previous->sceneObject()->SetActive(false);
  _currentState = next;
  next->sceneObject()->SetActive(true);
  onStateChangedEvent.Raise(previousState(), currentState());
  _changingState = false;
  if (_trace) TraceChange(TypeName(previousState()), TypeName(currentState()), std::source_location::current());
}

void StatesMachine::ChangeToPreviousState() {
  // Calling this twice returns to the start: after A then B, the first call enters A with B as
  // previous, and the second enters B.
  if (State* previous = previousState()) ChangeState(previous->GetType());
}

void StatesMachine::DeactivateAllStates() {
  Init();
  for (const auto& [key, state] : _allStates)
    if (state) state->sceneObject()->SetActive(false);
  // The state left is remembered, so ChangeToPreviousState can enter it again. Listeners of
  // onStateChangedEvent are not told.
  _previousState = _currentState;
  _currentState = nullptr;
  if (_trace) TraceChange(ObjectName(previousState()), ObjectName(currentState()), std::source_location::current());
}

void StatesMachine::TraceChange(const std::string& previous, const std::string& current,
                                std::source_location where) {
  const engine::Transform* parent = transform()->parent();
  // A machine at the top of its scene has no parent to name.
  const std::string owner = parent ? parent->sceneObject()->name() : std::string();
  HDebug::LogWithClassFuncionHeader(owner + " " + previous + "' -> '" + current + "'", where);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
