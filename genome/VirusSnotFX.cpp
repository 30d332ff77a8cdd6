/*
 * Lets both the model's animation event and a call by name reach Shoot, which notifies the
 * subscribers.
 */
#include "genome/VirusSnotFX.h"

#include "engine/animation/AnimationClip.h"

namespace Tolvan::Blorins {

ENGINE_REGISTER(VirusSnotFX)

void VirusSnotFX::Awake() {
  VirusFX::Awake();
  // Without an animator only the route by name, registered below, remains.
  if (engine::Animator* model = animator())
    model->RegisterEvent("Shoot", [this](const engine::AnimationEvent&) { Shoot(); }, this);
  RegisterMethod("Shoot", [this] { Shoot(); });
}

}  // namespace Tolvan::Blorins
