#pragma once
#include "engine/core/Behaviour.h"

namespace Tolvan::Blorins {

// Marks a test scene of the evolution rules; it has no settings and does nothing.
class TestBlorinsEvolutionTree : public engine::Behaviour {
  ENGINE_TYPE(TestBlorinsEvolutionTree, engine::Behaviour)
};

}  // namespace Tolvan::Blorins
