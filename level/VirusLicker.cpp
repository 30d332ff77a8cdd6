/*
 * Answers the eat trigger by eating the creature with the kill flag set.
 */
#include "level/VirusLicker.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VirusLicker)

void VirusLicker::OnBlorinDetectedByEatTrigger(BlorinInGame* blorin) {
  EatBlorin(blorin, true);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
