#include "engine/data/ActionList.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/data/SceneReader.h"

namespace engine {

namespace {
// Where the list sits: the file, object and component when a scene or template file is read (a
// copy being made has no file to name), and the field.
std::string ListLocation(const Reflector& r) {
  const auto* file = dynamic_cast<const SceneReader*>(r.refs());
  return (file ? file->Location() + ", " : std::string()) + "field '" + r.path() + "'";
}
}  // namespace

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
  const std::string where = ListLocation(r);
  for (SceneCall& call : v.calls) {
    call.run = nullptr;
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
