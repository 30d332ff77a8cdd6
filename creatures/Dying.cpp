#include "creatures/Dying.h"

#include "creatures/Character.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "genome/CharacterFX.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(Dying)

namespace {
// The shade-out wait of a creature that has no grid shading.
constexpr float kPlainShadeOutSeconds = 0.5f;
}  // namespace

void Dying::OnEnable() {
  CharacterState::OnEnable();
  StartRoutine(CoDying());
}

engine::Routine Dying::CoDying() {
  Character* c = character();
  if (!c) co_return;
  const DyingConfig config = dyingConfig;
  c->OnGoingToBeRemoved(config.makeItKinematic, config.enableCollisions, config.bChangeLayer, config.stopIt);
  if (config.explode) {
    OnExplode();
    c->OnDeath();
    co_return;
  }
  // A death without an animation of its own keeps the current one.
  if (config.animTriggerHash != 0)
    if (auto* wrapper = c->animatorWrapper()) wrapper->SetTrigger(config.animTriggerHash);
  co_await engine::Wait::Seconds{config.timeToShadeOut};
  CharacterFX* fx = c->characterFX();
  if (GridShadingController* shading = fx ? fx->gridShadingController() : nullptr) {
    shading->Shade(shading->deathConfig, 0.0f);
    co_await engine::Wait::Seconds{shading->deathConfig.loopTime};
  } else {
    co_await engine::Wait::Seconds{kPlainShadeOutSeconds};
  }
  c->OnDeath();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
