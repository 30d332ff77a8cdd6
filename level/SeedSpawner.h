#pragma once
#include "level/ItemSpawnerBase.h"

namespace engine {
class SceneObject;
}

namespace Tolvan::Blorins::BlorinsWorld {

// A seed's place. The level's seed kind replaces the seed lying here when the level loads.
class SeedSpawner : public ItemSpawnerBase {
  ENGINE_TYPE(SeedSpawner, ItemSpawnerBase)

  // A creature carrying a seed already leaves it lying.
  void ItemCatch(BlorinInGame* grabber) override;
  // The seed item here becomes a copy of the template, as the first child.
  void InstantiateSeedTemplate(engine::SceneObject* seedTemplate);
};

}  // namespace Tolvan::Blorins::BlorinsWorld
