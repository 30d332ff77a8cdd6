#pragma once
#include "engine/core/Behaviour.h"

namespace Tolvan::Blorins::BlorinsWorld {

// A left-over marker of the toggles' sides; the component removes itself when its object is
// created.
class ToggleSides : public engine::Behaviour {
  ENGINE_TYPE(ToggleSides, engine::Behaviour)

 protected:
  void Awake() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
