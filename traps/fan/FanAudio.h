#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

// A fan's looping sound: silent while the fan is idle, its pitch easing toward the tap frequency.
class FanAudio : public engine::Behaviour {
  ENGINE_TYPE(FanAudio, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  // Eases the pitch toward the frequency's share of maxPitch, in real time; audible above pitch 0.
  void AdjustAudio(float frequency);

  engine::Ref<engine::AudioClip> audioClip;
  float maxFrequency = 12.0f;
  float maxPitch = 4.0f;
  // Per second of real time.
  float pitchAdjustmentSpeed = 1.0f;
  // The pooled source that plays the loop.
  engine::Ref<engine::AudioSource> audioSource;

 protected:
  void Start() override;
  void OnDisable() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
