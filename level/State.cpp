/*
 * Links a state to its machine: Awake looks for it among the parents, and the getter returns null
 * while none is linked.
 */
#include "level/State.h"

#include "framework/core/ExtComponent.h"
#include "level/StatesMachine.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(State)

StatesMachine* State::ownerStatesMachine() const { return _ownerStatesMachine.get(); }

void State::Awake() {
  engine::Behaviour::Awake();
  ExtComponent::InitComponentFromParent(this, _ownerStatesMachine);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
