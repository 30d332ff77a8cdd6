/*
 * Keeps a caught antivirus in a static flag that all these spawners share, and spends it on one
 * virus. Catching sets the flag and makes the level's viruses stunnable. ConsumeItem then clears
 * the flag and stores the virus, and ItemRespawn stuns that virus and ends the stunnable state.
 * The two steps meet only in the static fields, so the virus must be stored before ItemRespawn
 * runs.
 */
#include "level/PowerUpAntivirusSpawner.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "engine/math/Math.h"
#include "framework/core/NonPersistentSingleton.h"
#include "level/BlorinsLevel.h"
#include "level/GameState.h"
#include "level/ItemPowerup.h"
#include "level/LevelCommon.h"
#include "level/Virus.h"
#include "level/VirusInGameManager.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(PowerUpAntivirusSpawner)

namespace {

// Needs an existing level singleton; does nothing while the level has no common part, game state
// or virus manager.
void SetLevelVirusesStunnable(bool stunnable) {
  LevelCommon* common = NonPersistentSingleton<BlorinsLevel>::Get()->levelCommon();
  GameState* state = common ? common->gameState() : nullptr;
  if (VirusInGameManager* viruses = state ? state->virusInGameManager() : nullptr) viruses->SetAllVirusesStunnable(stunnable);
}

}  // namespace

void PowerUpAntivirusSpawner::Reflect(engine::Reflector& r) {
  ItemSpawnerBase::Reflect(r);
  r.Field("virusStunSound", &PowerUpAntivirusSpawner::virusStunSound);
}

void PowerUpAntivirusSpawner::Start() {
  ItemSpawnerBase::Start();
  // The flag is static, so without this reset an antivirus held earlier would still count as held.
  activeInInventory = false;
}

void PowerUpAntivirusSpawner::ItemCatch(BlorinInGame* grabber) {
  // In the inventory before the caught event, which the display follows.
  activeInInventory = true;
  SetLevelVirusesStunnable(true);
  ItemSpawnerBase::ItemCatch(grabber);
}

void PowerUpAntivirusSpawner::ItemRespawn() {
  ItemSpawnerBase::ItemRespawn();
  // A virus that died or left the level since the tap is not stunned.
  if (Virus* virus = virusToStun.get(); virus && virus->sceneObject()->activeInHierarchy()) {
    auto* powerup = dynamic_cast<ItemPowerup*>(GetItem());
    virus->StunVirusByPowerup(powerup ? powerup->value : 0.0f);
  }
  // Cleared so that a later respawn does not stun the same virus again.
  virusToStun = nullptr;
  SetLevelVirusesStunnable(false);
  if (engine::AudioClip* clip = virusStunSound.get()) engine::AudioSource::PlayClipAtPoint(clip, engine::Vector3(0.0f));
}

bool PowerUpAntivirusSpawner::CanItemSpawn() {
  return ItemSpawnerBase::CanItemSpawn() && NumVirusesAlive() > 0 && !activeInInventory;
}

bool PowerUpAntivirusSpawner::IsItemCatched() { return activeInInventory; }

void PowerUpAntivirusSpawner::ConsumeItem(Virus* virus) {
  // A refused tap changes nothing, so the antivirus stays held for another virus.
  if (!activeInInventory || !virus || !virus->CanBeStunned() || !virus->IsStunEnabled()) return;
  virusToStun = virus;
  activeInInventory = false;
}

}  // namespace Tolvan::Blorins::BlorinsWorld
