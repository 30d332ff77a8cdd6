#include "engine/data/ActionList.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"

namespace engine {

void SceneCall::Reflect(Reflector& r) {
  r.Field("target", &SceneCall::target);
  r.Field("method", &SceneCall::method);
}

void ActionList::Invoke() const {
  // A copy, so that a call that changes the list does not disturb this run.
  const std::vector<SceneCall> now = calls;
  for (const SceneCall& call : now)
    if (call.run && call.target) call.run(*call.target);
}

void FieldCodec<ActionList>::Read(const nlohmann::json& j, ActionList& v, Reflector& r) {
  const size_t faults = r.faults().size();
  FieldCodec<std::vector<SceneCall>>::Read(j, v.calls, r);
  if (r.faults().size() != faults) return;
  for (SceneCall& call : v.calls) {
    call.run = nullptr;
    const std::string where = r.path().empty() ? std::string("an action list") : r.path();
    if (!call.target) {
      Debug::LogWarning(where + ": the call of \"" + call.method + "\" has no target; it is skipped");
      continue;
    }
    call.run = MethodRegistry::Find(call.target->GetType(), call.method);
    if (!call.run) {
      const SceneObject* object = call.target->sceneObject();
      Debug::LogWarning(where + ": " + call.target->GetType().shortName + " on '" +
                        (object ? object->name() : std::string()) + "' has no method \"" + call.method +
                        "\" that scene data can call; the call is skipped");
    }
  }
}

}  // namespace engine
