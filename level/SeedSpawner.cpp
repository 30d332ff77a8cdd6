/*
 * Refuses a catch by a creature that already holds a seed, and swaps the seed lying here for a
 * copy of a given template.
 */
#include "level/SeedSpawner.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "level/BlorinInGame.h"
#include "level/ItemBase.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(SeedSpawner)

void SeedSpawner::ItemCatch(BlorinInGame* grabber) {
  if (grabber && grabber->HasSeed()) return;
  ItemSpawnerBase::ItemCatch(grabber);
}

void SeedSpawner::InstantiateSeedTemplate(engine::SceneObject* seedTemplate) {
  // Without a template the seed placed in the scene stays: a spawner left empty has nothing to show.
  if (!seedTemplate) {
    engine::Debug::LogWarning("[SeedSpawner::InstantiateSeedTemplate] No seed template for '" + sceneObject()->name() +
                              "'. The seed placed here stays");
    return;
  }
  // Removed at once rather than later, so the old seed is gone before the copy arrives and a
  // search for the item cannot find it.
  if (ItemBase* old = GetComponentInChildren<ItemBase>(true)) engine::Object::DestroyImmediate(old->sceneObject());
  engine::SceneObject* seed = engine::Instantiate(seedTemplate, transform());
  // The copy goes first among the children, ahead of anything else placed under the spawner.
  if (seed) seed->transform()->SetAsFirstSibling();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
