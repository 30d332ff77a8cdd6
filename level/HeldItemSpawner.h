#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "level/ItemSpawnerBase.h"

namespace Tolvan::Blorins::BlorinsWorld {

// A spawner whose item stays with the creature that took it: it is caught as long as that
// creature is in play, and comes back only once it is rescued or dead.
class HeldItemSpawner : public ItemSpawnerBase {
  ENGINE_TYPE(HeldItemSpawner, ItemSpawnerBase)

  void ItemCatch(BlorinInGame* grabber) override;
  void ItemRespawn() override;
  bool CanItemSpawn() override;
  bool IsItemCatched() override;

  // The catching creature's object.
  engine::Ref<engine::SceneObject> keeper;

 protected:
  // What the kind asks beside the base rules and the keeper being gone.
  virtual bool LevelWantsItem() = 0;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
