#include "level/VirusParasite.h"

#include "creatures/CharacterCountingTrigger.h"
#include "creatures/CharacterState.h"
#include "creatures/DyingConfig.h"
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
    trigger->onCharacterEnterEvent.Remove(this, &VirusParasite::OnBlorinEnteredDeathTrigger);
    trigger->onCharacterEnterEvent.Add(this, &VirusParasite::OnBlorinEnteredDeathTrigger);
  }
}

void VirusParasite::OnDisable() {
  if (CharacterCountingTrigger* trigger = deathTrigger())
    trigger->onCharacterEnterEvent.Remove(this, &VirusParasite::OnBlorinEnteredDeathTrigger);
  engine::Behaviour::OnDisable();
}

void VirusParasite::OnBlorinEnteredDeathTrigger(Character* character) {
  auto* blorin = dynamic_cast<BlorinInGame*>(character);
  if (blorin == hostBlorin.get()) return;
  if (CharacterState* state = character->currentState()) {
    DyingConfig config;
    config.explode = true;
    state->die(config);
  }
  EffectsManager::Launch("Virus_explode", transform());
}

}  // namespace Tolvan::Blorins::BlorinsWorld
