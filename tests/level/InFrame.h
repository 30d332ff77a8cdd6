#pragma once
#include <functional>
#include <utility>

#include "engine/core/Core.h"

namespace finishtest {

// Runs an action once, inside the per-frame updates of the next frame, as a game report would.
class InFrame : public engine::Behaviour {
  ENGINE_TYPE(InFrame, engine::Behaviour)

 public:
  std::function<void()> action;

 protected:
  void Update() override {
    if (!action) return;
    auto run = std::move(action);
    action = nullptr;
    run();
  }
};

}  // namespace finishtest
