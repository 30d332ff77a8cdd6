#pragma once
#include "level/VirusOuching.h"

namespace Tolvan::Blorins::BlorinsWorld {

// The snot virus's ouching slot: should it be current, the virus does not aim meanwhile.
class VirusSnotOuch : public VirusOuching {
  ENGINE_TYPE(VirusSnotOuch, VirusOuching)

 protected:
  void OnEnable() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
