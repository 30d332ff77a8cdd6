#include "level/ItemBase.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "engine/physics/Collider.h"
#include "framework/services/AudioManager.h"
#include "framework/services/EffectsManager.h"
#include "framework/services/MainSystem.h"
#include "level/BlorinInGame.h"
#include "level/ItemSpawnerBase.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(ItemBase)

ItemBase::ItemBase() = default;
ItemBase::~ItemBase() = default;

void ItemBase::Reflect(engine::Reflector& r) { r.Field("catchedSfx", &ItemBase::catchedSfx); }

void ItemBase::Awake() {
  engine::Behaviour::Awake();
  // Looked up while the item still lies under its spawner: a spawn point may take it elsewhere.
  spawner();
}

BlorinInGame* ItemBase::BlorinOf(engine::Collider* collider) {
  return collider ? collider->sceneObject()->GetComponent<BlorinInGame>() : nullptr;
}

void ItemBase::OnTriggerEnter(engine::Collider* other) {
  engine::Behaviour::OnTriggerEnter(other);
  if (BlorinInGame* blorin = BlorinOf(other)) CatchBy(blorin);
}

bool ItemBase::CatchBy(BlorinInGame* grabber) {
  ItemSpawnerBase* owner = spawner();
  // Two creatures entering in one step: the first takes it, the item is gone for the second.
  if (!owner || owner->GetItemState() != ItemState::Spawned) return false;
  owner->ItemCatch(grabber);
  return true;
}

void ItemBase::OnItemCatched() {
  if (engine::AudioClip* clip = catchedSfx.get())
    if (AudioManager* audio = MainSystem::audioManager()) audio->PlaySfx(clip, false);
  EffectsManager::Launch("Collect_point", transform());
}

}  // namespace Tolvan::Blorins::BlorinsWorld
