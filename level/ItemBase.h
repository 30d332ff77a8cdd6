#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/core/CompGetter.h"

namespace engine {
class Collider;
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;
class ItemSpawnerBase;

// The object a creature touches to catch an item; it lies under its spawner.
class ItemBase : public engine::Behaviour {
  ENGINE_TYPE(ItemBase, engine::Behaviour)

  ItemBase();
  ~ItemBase() override;

  static void Reflect(engine::Reflector& r);

  void OnTriggerEnter(engine::Collider* other) override;
  // The catch feedback: its sound and the collect effect.
  virtual void OnItemCatched();

  ItemSpawnerBase* spawner() { return _itemActivation.GetInParent(this); }

  engine::Ref<engine::AudioClip> catchedSfx;

 protected:
  void Awake() override;
  // The creature whose own collider this is, or null.
  static BlorinInGame* BlorinOf(engine::Collider* collider);
  // The spawner's catch, while the item is out; whether it was made.
  bool CatchBy(BlorinInGame* grabber);

 private:
  CompGetter<ItemSpawnerBase> _itemActivation;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
