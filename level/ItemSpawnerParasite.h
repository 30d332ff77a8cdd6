#pragma once
#include "level/HeldItemSpawner.h"

namespace Tolvan::Blorins::BlorinsWorld {

// The parasite, never offered while only one creature is left to play.
class ItemSpawnerParasite : public HeldItemSpawner {
  ENGINE_TYPE(ItemSpawnerParasite, HeldItemSpawner)

 protected:
  bool LevelWantsItem() override { return NumBlorinsToPlay() > 1; }
};

}  // namespace Tolvan::Blorins::BlorinsWorld
