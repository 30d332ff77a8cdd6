#pragma once
#include "creatures/Character.h"

namespace Tolvan::Blorins::BlorinsWorld {

// An enemy character of a level. It walks the graph like a creature but is kept in its own list
// of the traffic map, so creatures and viruses never see each other there.
class Virus : public Character {
  ENGINE_TYPE(Virus, Character)
};

}  // namespace Tolvan::Blorins::BlorinsWorld
