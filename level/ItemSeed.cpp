#include "level/ItemSeed.h"

#include "creatures/CharacterCountingTrigger.h"
#include "engine/core/Random.h"
#include "engine/data/Reflector.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/AudioManager.h"
#include "framework/services/MainSystem.h"
#include "genome/GridShadingController.h"
#include "level/BlorinInGame.h"
#include "level/Virus.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(ItemSeed)

ItemSeed::ItemSeed() = default;
ItemSeed::~ItemSeed() = default;

void ItemSeed::Reflect(engine::Reflector& r) {
  ItemBase::Reflect(r);
  r.Field("modelAnimatorWrapper", &ItemSeed::modelAnimatorWrapper);
  r.Field("collectedSfx", &ItemSeed::collectedSfx);
}

void ItemSeed::OnTriggerEnter(engine::Collider* other) {
  BlorinInGame* blorin = BlorinOf(other);
  if (!blorin || blorin->seedCatched) return;
  ItemBase::OnTriggerEnter(other);
}

void ItemSeed::OnItemCatched() {
  if (AudioManager* audio = MainSystem::audioManager(); audio && collectedSfx) audio->PlayRandomSfx(collectedSfx.get(), transform());
}

void ItemSeed::Start() {
  ItemBase::Start();
  // Seeds side by side do not bob in step.
  if (AnimatorControllerWrapper* wrapper = modelAnimatorWrapper.get())
    wrapper->Play(wrapper->GetCurrentAnimationHash(), engine::Random::Range(0.0f, 1.0f));
}

void ItemSeed::OnEnable() {
  ItemBase::OnEnable();
  if (CharacterCountingTrigger* trigger = fadeTrigger()) {
    trigger->onCharacterEnterEvent.Remove(this, &ItemSeed::OnFadeTriggerEnter);
    trigger->onCharacterEnterEvent.Add(this, &ItemSeed::OnFadeTriggerEnter);
    trigger->onCharacterCounterEmpty.Remove(this, &ItemSeed::OnFadeTriggerEmpty);
    trigger->onCharacterCounterEmpty.Add(this, &ItemSeed::OnFadeTriggerEmpty);
  }
}

void ItemSeed::OnDisable() {
  if (CharacterCountingTrigger* trigger = fadeTrigger()) {
    trigger->onCharacterEnterEvent.Remove(this, &ItemSeed::OnFadeTriggerEnter);
    trigger->onCharacterCounterEmpty.Remove(this, &ItemSeed::OnFadeTriggerEmpty);
  }
  ItemBase::OnDisable();
}

void ItemSeed::OnFadeTriggerEnter(Character* character) {
  auto* blorin = dynamic_cast<BlorinInGame*>(character);
  const bool fades = dynamic_cast<Virus*>(character) != nullptr || (blorin && blorin->HasSeed());
  if (!fades) return;
  if (GridShadingController* shading = gridShading()) shading->Shade(shading->exitConfig, 0.0f);
}

void ItemSeed::OnFadeTriggerEmpty(CharacterCountingBase*) {
  if (GridShadingController* shading = gridShading()) shading->Shade(shading->appearConfig, 0.0f);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
