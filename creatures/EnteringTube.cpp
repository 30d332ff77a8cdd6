#include "creatures/EnteringTube.h"

#include "creatures/Character.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"
#include "genome/CharacterFX.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(EnteringTube)

void EnteringTube::OnEnable() {
  CharacterState::OnEnable();
  Character* c = character();
  auto* wrapper = c ? c->animatorWrapper() : nullptr;
  if (!wrapper) return;
  wrapper->ResubscribeBehaviourEvent("DisappearPipe", BehaviourEvent::StateEnter, this, &EnteringTube::OnStateEnter);
  wrapper->SetTrigger(HashBlorins::_hashExit);
}

void EnteringTube::OnStateEnter() {
  Character* c = character();
  if (!c) return;
  CharacterFX* fx = c->characterFX();
  GridShadingController* shading = fx ? fx->gridShadingController() : nullptr;
  // Without grid shading the creature's own exit steps still run, with a run of defaults.
  c->ShadeExit(shading ? shading->enterTubeConfig : GridShadingConfig());
}

}  // namespace Tolvan::Blorins::BlorinsWorld
