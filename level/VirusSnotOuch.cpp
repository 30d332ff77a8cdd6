/*
 * Runs the inherited enabling first, then switches the aiming object off if the character is a
 * snot virus.
 */
#include "level/VirusSnotOuch.h"

#include "level/VirusSnot.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VirusSnotOuch)

void VirusSnotOuch::OnEnable() {
  VirusOuching::OnEnable();
  if (auto* snot = dynamic_cast<VirusSnot*>(character())) snot->SetAimingActive(false);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
