#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "genome/CharacterFX.h"

namespace engine {
class Asset;
class Reflector;
}  // namespace engine

namespace Tolvan {
class AnimationOverrides;
}

namespace Tolvan::Blorins {

// A virus's presentation: its laugh, and the clips of its kind laid over the shared controller.
class VirusFX : public CharacterFX {
  ENGINE_TYPE(VirusFX, CharacterFX)

  static void Reflect(engine::Reflector& r);

  // Once, whether muted or not.
  void PlayLaughSfx();

  engine::Ref<engine::AudioClip> laughAudioClip;
  engine::Ref<AnimationOverrides> animationOverrides;

 protected:
  void Awake() override;
  // Records the layer and lays this virus kind's clips over the shared controller.
  void OnCreation() override;
};

}  // namespace Tolvan::Blorins
