#pragma once
#include "level/Virus.h"

namespace Tolvan::Blorins::BlorinsWorld {

// The flying virus: it never falls and always counts as on the ground, so a creature landing on
// it always stuns it.
class VirusFly : public Virus {
  ENGINE_TYPE(VirusFly, Virus)

  bool IsTouchingGround() override { return true; }
  void OnFloorLost() override;
  void OnFloorRecovererd() override;
  void OnPlatformTypeChanged(PlatformType, Platform*) override {}
  void OnBlorinDetectedByEatTrigger(BlorinInGame* blorin) override;

 private:
  void KeepFloor();
};

}  // namespace Tolvan::Blorins::BlorinsWorld
