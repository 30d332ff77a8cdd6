#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/MethodRegistry.h"
#include "engine/data/Reflector.h"

namespace engine {

// One call of an action list: a method, registered by name with ENGINE_REGISTER_METHOD, of a
// component of the same file ("@id#Type" as other references).
struct SceneCall {
  Ref<Component> target;
  std::string method;
  MethodRegistry::Method run = nullptr;  // found when the call is read; null skips the call

  static void Reflect(Reflector& r);
};

// Calls that scene data sets up for something to run, such as the click of a button. In a file:
// [{ "target": "@pause#SimplePauseScreen", "method": "Pause" }, ...].
class ActionList {
 public:
  std::vector<SceneCall> calls;

  // Runs each call, in order, that was found when read and whose target still exists.
  void Invoke() const;
};

// A call without a target or to a method its target's type does not register is logged once, when
// the list is read, and skipped: a faulty button does nothing rather than stop the scene.
template <>
struct FieldCodec<ActionList> {
  static nlohmann::json Write(const ActionList& v, Reflector& r) {
    return FieldCodec<std::vector<SceneCall>>::Write(v.calls, r);
  }
  static void Read(const nlohmann::json& j, ActionList& v, Reflector& r);
};

}  // namespace engine
