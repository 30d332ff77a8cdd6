#pragma once
#include "level/ItemSpawnerBase.h"

namespace Tolvan::Blorins::BlorinsWorld {

// The extra life, offered only while a creature is dead.
class PowerUpExtraLifeSpawner : public ItemSpawnerBase {
  ENGINE_TYPE(PowerUpExtraLifeSpawner, ItemSpawnerBase)

  bool CanItemSpawn() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
