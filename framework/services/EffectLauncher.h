#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

namespace engine {
struct AnimationEvent;
}

namespace Tolvan {

// Launches effects at named children of a model, for animation events and scene data.
class EffectLauncher : public engine::Behaviour {
  ENGINE_TYPE(EffectLauncher, engine::Behaviour)

 public:
  // The effect defined by `effectLauncher`, anchored at this object's descendant named `child`.
  engine::SceneObject* launchEffect(engine::SceneObject* effectLauncher, const std::string& child);
  // The event's object parameter and string parameter.
  engine::SceneObject* launchEffect(const engine::AnimationEvent& event);
  void KillEffect(engine::SceneObject* effect);
  void KillParticleSystem(engine::SceneObject* effect);
  void HideEffect(const std::string& effectName);
  void UnhideEffect(const std::string& effectName);
};

}  // namespace Tolvan
