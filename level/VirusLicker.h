#pragma once
#include "level/Virus.h"

namespace Tolvan::Blorins::BlorinsWorld {

// The walking virus that licks up every creature it meets.
class VirusLicker : public Virus {
  ENGINE_TYPE(VirusLicker, Virus)

  void OnBlorinDetectedByEatTrigger(BlorinInGame* blorin) override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
