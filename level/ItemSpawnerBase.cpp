#include "level/ItemSpawnerBase.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/physics/Collider.h"
#include "framework/core/NonPersistentSingleton.h"
#include "framework/core/Timer.h"
#include "framework/services/EffectsManager.h"
#include "level/BlorinsInGameManager.h"
#include "level/BlorinsLevel.h"
#include "level/GameState.h"
#include "level/GameSubstates.h"
#include "level/ItemBase.h"
#include "level/LevelCommon.h"
#include "level/PlayingSubstate.h"
#include "level/VirusInGameManager.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(ItemSpawnerBase)

namespace {

GameState* LevelGameState() {
  LevelCommon* common = NonPersistentSingleton<BlorinsLevel>::Get()->levelCommon();
  return common ? common->gameState() : nullptr;
}

}  // namespace

void ItemSpawnerBase::Reflect(engine::Reflector& r) {
  r.Field("item", &ItemSpawnerBase::item);
  r.Field("collider", &ItemSpawnerBase::collider);
  r.Field("itemType", &ItemSpawnerBase::itemType);
  r.Field("itemState", &ItemSpawnerBase::itemState);
  r.Field("spawnPointsParent", &ItemSpawnerBase::spawnPointsParent);
  r.Field("maxTimeToSpawn", &ItemSpawnerBase::maxTimeToSpawn);
  r.Field("respawnTime", &ItemSpawnerBase::respawnTime);
  r.Field("spawnDelay", &ItemSpawnerBase::spawnDelay);
}

ItemBase* ItemSpawnerBase::GetItem() const { return item.get(); }

void ItemSpawnerBase::FindReferences() {
  if (!item) item = GetComponentInChildren<ItemBase>(true);
  if (!collider && item) collider = item->GetComponent<engine::Collider>();
}

void ItemSpawnerBase::Start() {
  engine::Behaviour::Start();
  FindReferences();
  initialState = itemState;
  SetItemActive(false);
  switch (initialState) {
    case ItemState::Disabled:
      DisableSpawn();
      break;
    case ItemState::Ready:
      EnableSpawn();
      break;
    case ItemState::Spawning:
      ItemSpawn();
      break;
    case ItemState::Spawned:
      ItemSpawned();
      break;
    case ItemState::Catched:
      ItemCatch(nullptr);
      break;
    case ItemState::Respawning:
      ItemRespawn();
      break;
  }
}

bool ItemSpawnerBase::IsPlaying() const {
  GameState* state = LevelGameState();
  GameSubstates* substates = state ? state->gameSubstates() : nullptr;
  PlayingSubstate* playing = substates ? substates->playingSubstate() : nullptr;
  return playing && playing->isActiveAndEnabled();
}

void ItemSpawnerBase::Update() {
  engine::Behaviour::Update();
  if (!IsPlaying()) return;
  switch (itemState) {
    case ItemState::Disabled:
    case ItemState::Spawned:
      break;
    case ItemState::Ready:
      if (CanItemSpawn()) ItemSpawn();
      break;
    case ItemState::Spawning:
      if (spawnDelay <= delayedSpawnAccumulator)
        ItemSpawned();
      else
        delayedSpawnAccumulator += engine::Time::deltaTime();
      break;
    case ItemState::Catched:
      if (!IsItemCatched()) ItemRespawn();
      break;
    case ItemState::Respawning:
      if (respawnTime <= respawnAccumulator) {
        itemState = ItemState::Ready;
        SetItemActive(false);
      } else {
        respawnAccumulator += engine::Time::deltaTime();
      }
      break;
  }
}

void ItemSpawnerBase::DisableSpawn() {
  itemState = ItemState::Disabled;
  SetItemActive(false);
}

void ItemSpawnerBase::EnableSpawn() {
  itemState = ItemState::Ready;
  SetItemActive(false);
}

void ItemSpawnerBase::ItemSpawn() {
  if (itemState == ItemState::Spawned) return;
  if (spawnDelay <= 0.0f)
    ItemSpawned();
  else
    ItemSpawning();
}

void ItemSpawnerBase::ItemSpawning() { itemState = ItemState::Spawning; }

void ItemSpawnerBase::ItemSpawned() {
  itemState = ItemState::Spawned;
  engine::Transform* points = spawnPointsParent.get();
  if (points && item && points->childCount() > 0)
    item->transform()->SetParent(points->GetChild(engine::Random::Range(0, points->childCount())), true);
  SetItemActive(true);
  delayedSpawnAccumulator = 0.0f;
}

void ItemSpawnerBase::ItemCatch(BlorinInGame* grabber) {
  if (itemType == ItemType::Consume)
    ItemRespawn();
  else
    itemState = ItemState::Catched;
  SetItemActive(false);
  // The item may have gone with the respawn's listeners; it is read again, never kept.
  if (ItemBase* caught = item.get()) caught->OnItemCatched();
  onItemCatchedEvent.Raise(item.get(), grabber);
}

void ItemSpawnerBase::ItemRespawn() {
  if (itemState != ItemState::Disabled) {
    respawnAccumulator = 0.0f;
    itemState = respawnTime > 0.0f ? ItemState::Respawning : ItemState::Disabled;
    onItemConsumedEvent.Raise(item.get());
  }
  SetItemActive(false);
}

void ItemSpawnerBase::ItemExplode() {
  if (itemState == ItemState::Spawned && item) EffectsManager::Launch("Explode_Items", item->transform());
  DisableSpawn();
}

bool ItemSpawnerBase::CanItemSpawn() {
  if (maxTimeToSpawn <= 0.0f) return true;
  GameState* state = LevelGameState();
  Timer* timer = state ? state->levelTimer() : nullptr;
  return timer && timer->time <= maxTimeToSpawn;
}

bool ItemSpawnerBase::IsItemCatched() { return true; }

int ItemSpawnerBase::NumVirusesAlive() {
  GameState* state = LevelGameState();
  VirusInGameManager* viruses = state ? state->virusInGameManager() : nullptr;
  return viruses ? viruses->GetNumVirusesAlive() : 0;
}

int ItemSpawnerBase::NumBlorinsToPlay() {
  GameState* state = LevelGameState();
  BlorinsInGameManager* roster = state ? state->blorinsInGameManager() : nullptr;
  return roster ? roster->GetNumTotalBlorinsIngame() : 0;
}

void ItemSpawnerBase::SetItemActive(bool active) {
  if (ItemBase* shown = item.get()) shown->sceneObject()->SetActive(active);
  if (engine::Collider* c = collider.get()) c->SetEnabled(active);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
