#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

// The double-speed switch. A request is applied at the first frame at which more than
// minChangeInterval of game time has passed since the last switch.
class FastForwardHandler : public engine::Behaviour {
  ENGINE_TYPE(FastForwardHandler, engine::Behaviour)

  // Raised every frame while double speed is requested, with the real time since the request.
  static inline engine::Event<float> onFastForwardPresedDelegate;

  static void Reflect(engine::Reflector& r);

  void TimeFaster(bool requested) { run = requested; }

  bool running = false;
  bool run = false;
  float minChangeInterval = 1.0f;
  float lastChange = 0.0f;
  float fwdTimer = 0.0f;

 protected:
  void Update() override;
  // The pitch belongs to the whole game: a level left while double speed runs (from the pause
  // screen, before the switch-off was applied) gives it back.
  void OnDestroy() override;

 private:
  void Apply(bool value);
};

}  // namespace Tolvan::Blorins::BlorinsWorld
