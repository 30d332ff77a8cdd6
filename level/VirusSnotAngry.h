#pragma once
#include "creatures/Angry.h"

namespace Tolvan::Blorins::BlorinsWorld {

// The snot virus's anger: it never walks, so the anger ends in idling.
class VirusSnotAngry : public Angry {
  ENGINE_TYPE(VirusSnotAngry, Angry)

  void OnStateEnterWait() override;
  void walk() override {}
};

}  // namespace Tolvan::Blorins::BlorinsWorld
