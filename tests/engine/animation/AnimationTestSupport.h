#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/JsonObjectReader.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Core.h"
#include "engine/data/Reflector.h"

using Log = std::vector<std::string>;

// Every RecordingBehaviour writes here: "<label>.<callback>[:<state or machine>]".
inline Log& CallbackLog() {
  static Log log;
  return log;
}

// A state behaviour for tests that records each callback with its placement's label.
class RecordingBehaviour : public engine::StateMachineBehaviour {
 public:
  std::string label;
  static void Reflect(engine::Reflector& r) { r.Field("label", &RecordingBehaviour::label); }

  void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& info, int) override { Put("enter", info); }
  void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& info, int) override { Put("update", info); }
  void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& info, int) override { Put("exit", info); }
  void OnStateMachineEnter(engine::Animator&, int) override { CallbackLog().push_back(label + ".machineEnter"); }
  void OnStateMachineExit(engine::Animator&, int) override { CallbackLog().push_back(label + ".machineExit"); }

  // States the tests name, so that a behaviour on a machine can tell its states apart.
  static std::string NameOf(int shortNameHash) {
    for (const char* n : {"A", "B", "C", "D", "S", "Hurt", "Idle", "Walk", "Loop", "Inner"})
      if (engine::StringToHash(n) == shortNameHash) return n;
    return "?";
  }

 private:
  void Put(const char* what, const engine::AnimatorStateInfo& info) {
    CallbackLog().push_back(label + "." + what + ":" + NameOf(info.shortNameHash));
  }
};

// A controller built from JSON text; the test owns it.
inline std::unique_ptr<engine::AnimatorController> MakeController(const std::string& json) {
  return engine::AnimatorController::FromJson(nlohmann::json::parse(json));
}

// An object with an animator playing `controller`.
inline engine::Animator* MakeAnimated(engine::RuntimeAnimatorController* controller, const std::string& name = "Model") {
  auto* o = engine::SceneObject::Create(name);
  auto* a = o->AddComponent<engine::Animator>();
  a->SetController(controller);
  return a;
}

inline std::string StateName(const engine::AnimatorStateInfo& info) { return RecordingBehaviour::NameOf(info.shortNameHash); }
