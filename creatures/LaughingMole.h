#pragma once
#include "creatures/Laughing.h"

namespace Tolvan::Blorins::BlorinsWorld {

// A laughing mole: it hides as soon as a creature comes near or lands on it.
class LaughingMole : public Laughing {
  ENGINE_TYPE(LaughingMole, Laughing)

  void ouch() override { enterPipe(); }
  void enterPipe() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
