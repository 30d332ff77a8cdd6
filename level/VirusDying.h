#pragma once
#include "creatures/Dying.h"

namespace Tolvan::Blorins::BlorinsWorld {

// The death of a virus: the creature death as it is, in the virus's own slot.
class VirusDying : public Dying {
  ENGINE_TYPE(VirusDying, Dying)
};

}  // namespace Tolvan::Blorins::BlorinsWorld
