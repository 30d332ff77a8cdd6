#include "level/PowerUpExtraLifeSpawner.h"

#include "engine/core/SceneObject.h"
#include "framework/core/NonPersistentSingleton.h"
#include "level/BlorinsLevel.h"
#include "level/GameState.h"
#include "level/GameSubstates.h"
#include "level/ItemBase.h"
#include "level/LevelCommon.h"
#include "level/PlayingSubstate.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(PowerUpExtraLifeSpawner)

bool PowerUpExtraLifeSpawner::CanItemSpawn() {
  if (!ItemSpawnerBase::CanItemSpawn()) return false;
  LevelCommon* common = NonPersistentSingleton<BlorinsLevel>::Get()->levelCommon();
  GameState* state = common ? common->gameState() : nullptr;
  GameSubstates* substates = state ? state->gameSubstates() : nullptr;
  PlayingSubstate* playing = substates ? substates->playingSubstate() : nullptr;
  const ItemBase* shown = GetItem();
  return playing && playing->canAddExtraLife() && !(shown && shown->sceneObject()->activeSelf());
}

}  // namespace Tolvan::Blorins::BlorinsWorld
