#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

// A stand-alone pause: it stops and restarts game time and tells who listens.
class SimplePauseScreen : public engine::Behaviour {
  ENGINE_TYPE(SimplePauseScreen, engine::Behaviour)

 public:
  using OnDefaultEvent = engine::Event<>;

  static void Reflect(engine::Reflector& r);

  SimplePauseScreen();

  void Pause();
  void Resume();
  // A plain pause has no screens of its own to show.
  void Show() {}
  void Hide() {}
  void TogglePausing() {}
  void CheckDisconnections() {}
  void ShowPrincipalScreen() {}
  bool IsDisconnectionScreenShowing() const { return false; }

  static inline engine::Ref<SimplePauseScreen> instance;
  OnDefaultEvent onPause;
  OnDefaultEvent onResume;
  bool isPlayingVideo = false;
  bool showing = false;

 protected:
  void Awake() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
