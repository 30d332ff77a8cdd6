#include "level/VirusSnotAngry.h"

#include "creatures/CharacterStates.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VirusSnotAngry)

void VirusSnotAngry::OnStateEnterWait() {
  Angry::OnStateEnterWait();
  // An angry state ignores idle(): the anger itself hands over to idling, or it would never end.
  if (IsActiveState() && characterStates) characterStates->doIdle();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
