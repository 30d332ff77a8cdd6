#pragma once
#include "creatures/Ouching.h"

// The player creatures' hurt state; it behaves as Ouching.
class BlorinOuching : public Tolvan::Blorins::BlorinsWorld::Ouching {
  ENGINE_TYPE(BlorinOuching, Tolvan::Blorins::BlorinsWorld::Ouching)
};
