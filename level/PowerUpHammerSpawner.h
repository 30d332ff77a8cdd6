#pragma once
#include "level/HeldItemSpawner.h"

namespace Tolvan::Blorins::BlorinsWorld {

// The hammer, offered while a virus lives.
class PowerUpHammerSpawner : public HeldItemSpawner {
  ENGINE_TYPE(PowerUpHammerSpawner, HeldItemSpawner)

 protected:
  bool LevelWantsItem() override { return NumVirusesAlive() > 0; }
};

}  // namespace Tolvan::Blorins::BlorinsWorld
