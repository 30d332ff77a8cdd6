#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Animator;

// Code placed on a state or a sub-state machine of a controller. Each animator gets its own
// instance of each placement when it binds the controller. Callbacks run inside the animator's
// evaluation (see Animator for when each fires). A behaviour placed on a state machine also gets
// the state callbacks of every state inside that machine.
//
// Types are registered by name (ENGINE_REGISTER_STATE_BEHAVIOUR) and placed in controller files as
//   {"type": "Name", "<field>": value, ...}
// where the fields are those that the type's `static void Reflect(engine::Reflector&)` declares.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;

  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
  virtual void OnStateMachineEnter(Animator& /*animator*/, int /*stateMachinePathHash*/) {}
  virtual void OnStateMachineExit(Animator& /*animator*/, int /*stateMachinePathHash*/) {}

  // The registered name of this instance's type.
  const std::string& typeName() const { return typeName_; }

  // Builds an instance from its placement settings; reading faults go to `errors`.
  using Factory = std::unique_ptr<StateMachineBehaviour> (*)(const nlohmann::json& settings,
                                                             std::vector<std::string>& errors);
  static void RegisterType(const std::string& name, Factory factory);
  static bool IsRegistered(std::string_view name);
  // Null for a type that is not registered.
  static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name, const nlohmann::json& settings,
                                                       std::vector<std::string>& errors);

  template <class T>
  static std::unique_ptr<StateMachineBehaviour> Make(const nlohmann::json& settings, std::vector<std::string>& errors);

 private:
  static void ReadSettings(void* record, void (*reflect)(Reflector&), const nlohmann::json& settings,
                           std::vector<std::string>& errors);
  std::string typeName_;
};

template <class T>
std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Make(const nlohmann::json& settings,
                                                                   std::vector<std::string>& errors) {
  auto behaviour = std::make_unique<T>();
  if constexpr (detail::HasReflect<T>)
    ReadSettings(static_cast<T*>(behaviour.get()), &T::Reflect, settings, errors);
  else
    ReadSettings(nullptr, nullptr, settings, errors);
  return behaviour;
}

}  // namespace engine

// Makes a state behaviour type placeable in controller files under its class name. Put it in the
// type's .cpp file, outside any namespace block if the class is in the global namespace.
#define ENGINE_REGISTER_STATE_BEHAVIOUR(Class)                                        \
  extern "C" void ENGINE_REGISTRATION(state, Class)() {                               \
    ::engine::StateMachineBehaviour::RegisterType(#Class, &::engine::StateMachineBehaviour::Make<Class>); \
  }
