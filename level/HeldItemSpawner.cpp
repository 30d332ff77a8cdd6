#include "level/HeldItemSpawner.h"

#include "level/BlorinInGame.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(HeldItemSpawner)

void HeldItemSpawner::ItemCatch(BlorinInGame* grabber) {
  keeper = grabber ? grabber->sceneObject() : nullptr;
  ItemSpawnerBase::ItemCatch(grabber);
}

void HeldItemSpawner::ItemRespawn() {
  ItemSpawnerBase::ItemRespawn();
  keeper = nullptr;
}

bool HeldItemSpawner::CanItemSpawn() { return ItemSpawnerBase::CanItemSpawn() && LevelWantsItem() && !IsItemCatched(); }

bool HeldItemSpawner::IsItemCatched() { return keeper && keeper->activeInHierarchy(); }

}  // namespace Tolvan::Blorins::BlorinsWorld
