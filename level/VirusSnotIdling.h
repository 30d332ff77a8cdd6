#pragma once
#include "creatures/Idling.h"

namespace Tolvan::Blorins::BlorinsWorld {

// A snot virus stands: asked to walk or dance, it stays.
class VirusSnotIdling : public Idling {
  ENGINE_TYPE(VirusSnotIdling, Idling)

  void walk() override {}
  void dance() override {}
};

}  // namespace Tolvan::Blorins::BlorinsWorld
