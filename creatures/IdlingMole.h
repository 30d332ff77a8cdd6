#pragma once
#include "creatures/Idling.h"

namespace Tolvan::Blorins::BlorinsWorld {

// A mole waiting above ground: a creature near its holes, or one landing on it, sends it into
// its hole.
class IdlingMole : public Idling {
  ENGINE_TYPE(IdlingMole, Idling)

  void walk() override {}
  void dance() override {}
  void enterPipe() override;
  void ouch() override { enterPipe(); }
};

}  // namespace Tolvan::Blorins::BlorinsWorld
