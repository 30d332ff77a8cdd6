/*
 * Narrows the base spawn rule so that an extra life appears only while there is a creature to
 * bring back.
 */
#include "level/PowerUpExtraLifeSpawner.h"

#include "engine/core/SceneObject.h"
#include "framework/core/NonPersistentSingleton.h"
#include "level/BlorinsLevel.h"
#include "level/ItemBase.h"
#include "level/PlayingSubstate.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(PowerUpExtraLifeSpawner)

bool PowerUpExtraLifeSpawner::CanItemSpawn() {
  if (!ItemSpawnerBase::CanItemSpawn()) return false;
  PlayingSubstate* playing = NonPersistentSingleton<BlorinsLevel>::Get()->playingSubstate();
  const ItemBase* shown = GetItem();
  // An item that is still showing blocks another spawn; having no item at all does not.
  return playing && playing->canAddExtraLife() && !(shown && shown->sceneObject()->activeSelf());
}

}  // namespace Tolvan::Blorins::BlorinsWorld
