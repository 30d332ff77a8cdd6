#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Tolvan::Blorins::BlorinsWorld {

class StatesMachine;

// One state of a StatesMachine, on a child object of the machine; the active state is the one
// whose object is active. Subclasses act in their activation and deactivation steps.
class State : public engine::Behaviour {
  ENGINE_TYPE(State, engine::Behaviour)

  StatesMachine* ownerStatesMachine() const;

 protected:
  void Awake() override;

  engine::Ref<StatesMachine> _ownerStatesMachine;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
