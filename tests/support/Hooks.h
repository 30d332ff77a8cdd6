#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace fwtest {

// A behaviour whose lifecycle steps run callbacks the test sets before it wakes.
class Hooks : public engine::Behaviour {
 public:
  ENGINE_TYPE(Hooks, engine::Behaviour)
  std::function<void(Hooks&)> onAwake, onStart, onUpdate, onDestroy;

 protected:
  void Awake() override {
    if (onAwake) onAwake(*this);
  }
  void Start() override {
    if (onStart) onStart(*this);
  }
  void Update() override {
    if (onUpdate) onUpdate(*this);
  }
  void OnDestroy() override {
    if (onDestroy) onDestroy(*this);
  }
};

// Attaches a Hooks whose callbacks are set before its creation step can run.
inline Hooks* AddHooks(engine::SceneObject* o, std::function<void(Hooks&)> onAwake = {},
                       std::function<void(Hooks&)> onDestroy = {}) {
  auto h = std::make_unique<Hooks>();
  h->onAwake = std::move(onAwake);
  h->onDestroy = std::move(onDestroy);
  return static_cast<Hooks*>(o->Attach(std::move(h)));
}

// Roots of the active scene with that name.
inline int CountRootsNamed(const std::string& name) {
  int n = 0;
  if (auto* scene = engine::SceneManager::GetActiveScene())
    for (auto* root : scene->GetRootGameObjects())
      if (root->name() == name) ++n;
  return n;
}

// A scene that holds nothing.
inline void RegisterEmptyScene(const std::string& name) {
  engine::SceneManager::RegisterScene(name, [](engine::Scene&, std::string&) { return true; });
}

}  // namespace fwtest
