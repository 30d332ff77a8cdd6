#include "genome/BlorinFX.h"

#include "engine/animation/AnimationClip.h"

namespace Tolvan::Blorins {

ENGINE_REGISTER(BlorinFX)

void BlorinFX::Awake() {
  CharacterFX::Awake();
  auto finished = [this](const engine::AnimationEvent&) { ExitAnimationFinished(); };
  if (engine::Animator* model = animator()) model->RegisterEvent("ExitAnimationFinished", finished, this);
}

void BlorinFX::PlayBlorinSfx(BlorinSfxType sfx, bool) {
  if (!isMuted()) _launchedSfx.push_back(sfx);
}

}  // namespace Tolvan::Blorins
