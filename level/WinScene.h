#pragma once
#include "engine/core/Behaviour.h"

namespace Tolvan::Blorins::BlorinsWorld {

// The world's win scene, on the root of its template; the win substate shows it once the level
// is won.
class WinScene : public engine::Behaviour {
  ENGINE_TYPE(WinScene, engine::Behaviour)

  virtual void Show();
  bool shown() const { return _shown; }

 private:
  bool _shown = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
