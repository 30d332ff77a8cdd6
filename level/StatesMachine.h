#pragma once
#include <cstdint>
#include <functional>
#include <source_location>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "level/State.h"

namespace engine {
class Reflector;
class SceneObject;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

// Which state to enter for an event that the current state does not handle.
struct DefaultStateByEvent {
  std::type_index _eventType = typeid(void);
  const engine::TypeInfo* _stateType = nullptr;
};

// A state machine whose states are State behaviours on the objects below it, looked up by their
// type. An event interface names its one method as `Method`:
//   struct IOnHit { virtual void OnHit(float damage) = 0; static constexpr auto Method = &IOnHit::OnHit; };
// ProcessEvent<IOnHit>(damage) calls it on the current state when that state implements it, and
// otherwise enters the default state listed for IOnHit.
class StatesMachine : public engine::Behaviour {
  ENGINE_TYPE(StatesMachine, engine::Behaviour)

  using OnStateChangedDelagte = engine::Event<State*, State*>;

  static void Reflect(engine::Reflector& r);

  State* previousState() const { return _previousState.get(); }
  State* currentState() const { return _currentState.get(); }

  template <class T>
  T* GetState() {
    return dynamic_cast<T*>(GetState(T::StaticType()));
  }
  State* GetState(const engine::TypeInfo& type);
  // Every registered entry that is a T, in the order its key was first registered: a state shows
  // under its own type and under its base type.
  template <class T>
  std::vector<T*> GetStates() {
    Init();
    std::vector<T*> states;
    for (int32_t key : _keyOrder)
      if (T* state = dynamic_cast<T*>(_allStates[key].get())) states.push_back(state);
    return states;
  }

  template <class T>
  void ChangeState() {
    ChangeState(T::StaticType());
  }
  void ChangeState(const engine::TypeInfo& type);
  void ChangeToPreviousState();

  template <class TEvent, class... Args>
  void ProcessEvent(Args&&... parameters) {
    if (auto* handler = dynamic_cast<TEvent*>(currentState())) {
      std::invoke(TEvent::Method, handler, std::forward<Args>(parameters)...);
      return;
    }
    for (const DefaultStateByEvent& entry : _statesByEvent)
      if (entry._eventType == std::type_index(typeid(TEvent))) {
        if (entry._stateType) ChangeState(*entry._stateType);
        return;
      }
  }

  void DeactivateAllStates();

  template <class T>
  bool IsInState() const {
    return dynamic_cast<T*>(currentState()) != nullptr;
  }

  bool _trace = false;
  OnStateChangedDelagte onStateChangedEvent;

 protected:
  void Awake() override;

  std::vector<DefaultStateByEvent> _statesByEvent;

 private:
  void Init();
  void Register(int32_t key, State* state);
  // States of the objects below, in child order; a child with its own machine keeps its subtree.
  static void CollectStates(const engine::SceneObject* parent, std::vector<State*>& states);
  void TraceChange(const std::string& previous, const std::string& current, std::source_location where);

  bool _initialised = false;
  std::unordered_map<int32_t, engine::Ref<State>> _allStates;
  std::vector<int32_t> _keyOrder;
  engine::Ref<State> _previousState;
  engine::Ref<State> _currentState;
  bool _changingState = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
