#pragma once
#include "engine/core/Ref.h"
#include "framework/core/CompGetter.h"
#include "level/ItemBase.h"

class AnimatorControllerWrapper;

namespace Tolvan {
class GridShadingController;
class RandomSfx;
}  // namespace Tolvan

namespace Tolvan::Blorins::BlorinsWorld {

class Character;
class CharacterCountingBase;
class CharacterCountingTrigger;

// A seed lying on the way. A creature takes at most one seed in its life; the seed fades while a
// virus or a creature that already carries a seed is near.
class ItemSeed : public ItemBase {
  ENGINE_TYPE(ItemSeed, ItemBase)

  ItemSeed();
  ~ItemSeed() override;

  static void Reflect(engine::Reflector& r);

  void OnTriggerEnter(engine::Collider* other) override;
  void OnItemCatched() override;

  engine::Ref<AnimatorControllerWrapper> modelAnimatorWrapper;
  engine::Ref<RandomSfx> collectedSfx;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void OnFadeTriggerEnter(Character* character);
  void OnFadeTriggerEmpty(CharacterCountingBase* counter);
  CharacterCountingTrigger* fadeTrigger() { return _fadeTrigger.Get(this); }
  GridShadingController* gridShading() { return _gridShading.Get(this); }

  CompGetter<CharacterCountingTrigger> _fadeTrigger;
  CompGetter<GridShadingController> _gridShading;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
