/*
 * Adds a laugh and a set of replacement clips to the common character presentation. Each override
 * runs the base class's step first and then adds its own.
 */
#include "genome/VirusFX.h"

#include "engine/animation/Animator.h"
#include "engine/data/Reflector.h"
#include "framework/services/AnimationOverrides.h"
#include "framework/services/AudioManager.h"
#include "framework/services/ExtAnimator.h"
#include "framework/services/MainSystem.h"

namespace Tolvan::Blorins {

ENGINE_REGISTER(VirusFX)

void VirusFX::Reflect(engine::Reflector& r) {
  CharacterFX::Reflect(r);
  r.Field("laughAudioClip", &VirusFX::laughAudioClip);
  r.Field("animationOverrides", &VirusFX::animationOverrides);
}

void VirusFX::Awake() {
  CharacterFX::Awake();
  // Makes the laugh callable by its name as well as directly; the string is the key that callers
  // must match.
  RegisterMethod("PlayLaughSfx", [this] { PlayLaughSfx(); });
}

void VirusFX::OnCreation() {
  CharacterFX::OnCreation();
  // The overrides are optional: a virus without them keeps the clips of the shared controller.
  if (AnimationOverrides* overrides = animationOverrides.get())
    ExtAnimator::ApplyAnimationOverrides(animator(), overrides);
}

void VirusFX::PlayLaughSfx() {
  if (AudioManager* audio = MainSystem::audioManager()) audio->PlaySfx(laughAudioClip.get(), false);
}

}  // namespace Tolvan::Blorins
