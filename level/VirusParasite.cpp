/*
 * Kills characters that enter a trigger volume by sending their current state a death with the
 * explode flag set. The trigger's enter event is subscribed while the behaviour is enabled, and a
 * death that took effect is answered with a visual effect and a static event for listeners. The
 * host must be set beforehand to be spared.
 */
#include "level/VirusParasite.h"

#include "creatures/CharacterCountingTrigger.h"
#include "creatures/CharacterState.h"
#include "creatures/DyingConfig.h"
#include "engine/core/SceneObject.h"
#include "framework/services/EffectsManager.h"
#include "level/BlorinInGame.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VirusParasite)

VirusParasite::VirusParasite() = default;
VirusParasite::~VirusParasite() = default;

void VirusParasite::SetHostBlorin(BlorinInGame* blorinToSet) { hostBlorin = blorinToSet; }

void VirusParasite::OnEnable() {
  engine::Behaviour::OnEnable();
  if (CharacterCountingTrigger* trigger = deathTrigger()) {
    // Removed before it is added, so enabling twice still leaves one subscription and one call per
    // entry.
    trigger->onCharacterEnterEvent.Remove(this, &VirusParasite::OnBlorinEnteredDeathTrigger);
    trigger->onCharacterEnterEvent.Add(this, &VirusParasite::OnBlorinEnteredDeathTrigger);
  }
}

void VirusParasite::OnDisable() {
  if (CharacterCountingTrigger* trigger = deathTrigger())
    trigger->onCharacterEnterEvent.Remove(this, &VirusParasite::OnBlorinEnteredDeathTrigger);
  engine::Behaviour::OnDisable();
}

BlorinInGame* VirusParasite::carrier() { return GetComponentInParent<BlorinInGame>(); }

void VirusParasite::End() {
  // Deactivated first, so the object is out of play whether or not the destruction is immediate.
  sceneObject()->SetActive(false);
  engine::Object::Destroy(sceneObject());
}

void VirusParasite::OnBlorinEnteredDeathTrigger(Character* character) {
  if (!character) return;
  auto* blorin = dynamic_cast<BlorinInGame*>(character);
  if (blorin == hostBlorin.get()) return;
  // Kept for comparison after die(): only a changed current state counts as a death here.
  CharacterState* state = character->currentState();
  if (!state) return;
  DyingConfig config;
  config.explode = true;
  state->die(config);
  // A state that cannot die (coming out of a pipe, dying already) keeps the creature: no burst.
  if (character->currentState() == state) return;
  EffectsManager::Launch("Virus_explode", transform());
  onCharacterExplodedEvent.Raise(this, character);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
