#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "level/ItemEnums.h"

namespace engine {
class Collider;
class Reflector;
class Transform;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;
class ItemBase;

// Shows its item, lets a creature catch it, waits while the item is in use and brings it back
// after the respawn time. It steps only while the level is being played.
class ItemSpawnerBase : public engine::Behaviour {
  ENGINE_TYPE(ItemSpawnerBase, engine::Behaviour)

  using OnItemCatchedDelegate = engine::Event<ItemBase*, BlorinInGame*>;
  using OnItemConsumedDelegate = engine::Event<ItemBase*>;

  static void Reflect(engine::Reflector& r);

  ItemBase* GetItem() const;
  ItemState GetItemState() const { return itemState; }
  void SetMaxTimeToSpawn(float time) { maxTimeToSpawn = time; }
  void SetRespawnTime(float time) { respawnTime = time; }
  void DisableSpawn();
  void EnableSpawn();

  virtual void ItemSpawn();
  virtual void ItemSpawning();
  virtual void ItemSpawned();
  // A null grabber is the scene's own initial catch.
  virtual void ItemCatch(BlorinInGame* grabber);
  virtual void ItemRespawn();
  // The level is finishing: a shown item bursts, and the spawner stays off.
  virtual void ItemExplode();
  virtual bool CanItemSpawn();
  virtual bool IsItemCatched();

  static inline OnItemCatchedDelegate onItemCatchedEvent;
  static inline OnItemConsumedDelegate onItemConsumedEvent;

  engine::Ref<ItemBase> item;
  engine::Ref<engine::Collider> collider;
  ItemType itemType = ItemType::Consume;
  ItemState itemState = ItemState::Disabled;
  ItemState initialState = ItemState::Disabled;
  engine::Ref<engine::Transform> spawnPointsParent;
  float maxTimeToSpawn = 0.0f;
  float respawnTime = 0.0f;
  float respawnAccumulator = 0.0f;
  float spawnDelay = 0.0f;
  float delayedSpawnAccumulator = 0.0f;

 protected:
  void Start() override;
  void Update() override;

  // Both the item's object and its collider, together.
  void SetItemActive(bool active);
  bool IsPlaying() const;
  // The level's live viruses and its creatures still to come or in play.
  static int NumVirusesAlive();
  static int NumBlorinsToPlay();

 private:
  void FindReferences();
};

}  // namespace Tolvan::Blorins::BlorinsWorld
