#include "framework/core/LookAtTrigger.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "framework/core/ExtVector3.h"

namespace Tolvan {

void LookAtTrigger::IgnoreLookAtTarget(LookAtTarget* lookAtTarget) {
  if (!lookAtTarget) return;
  if (std::find(_ignoredLookAtTargets.begin(), _ignoredLookAtTargets.end(), engine::Ref<LookAtTarget>(lookAtTarget)) ==
      _ignoredLookAtTargets.end())
    _ignoredLookAtTargets.emplace_back(lookAtTarget);
}

void LookAtTrigger::OnEnterEvent(engine::SceneObject* obj) {
  LookAtTarget* target = obj ? obj->GetComponent<LookAtTarget>() : nullptr;
  if (target && std::find(_ignoredLookAtTargets.begin(), _ignoredLookAtTargets.end(), engine::Ref<LookAtTarget>(target)) !=
                    _ignoredLookAtTargets.end())
    return;
  TriggerAreaObjectsCounter::OnEnterEvent(obj);
}

LookAtTarget* LookAtTrigger::GetCloserLookAtTarget(const std::function<bool(LookAtTarget*)>& filter) {
  // Missing entries would compare equal to everything, which is no ordering at all: drop them
  // first (the per-frame sweep would have dropped them anyway).
  RemoveDestroyed();
  const engine::Vector3 here = transform()->position();
  struct Keyed {
    std::int32_t priority;
    float distance;
    engine::Ref<LookAtTarget> target;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(objects.size());
  for (const auto& target : objects)
    keyed.push_back({target->_priority, ExtVector3::ManhattanDistance(here, target->transform()->position()), target});
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.priority != b.priority) return a.priority < b.priority;
    return a.distance < b.distance;
  });
  for (size_t i = 0; i < keyed.size(); ++i) objects[i] = keyed[i].target;

  // Over the sorted copy: a filter may change the list.
  for (const Keyed& k : keyed)
    if (k.target && (!filter || filter(k.target.get()))) return k.target.get();
  return nullptr;
}

ENGINE_REGISTER(LookAtTrigger)

}  // namespace Tolvan
