#include "traps/fan/FanAudio.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "framework/core/HDebug.h"
#include "framework/services/AudioManager.h"
#include "framework/services/MainSystem.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(FanAudio)

void FanAudio::Reflect(engine::Reflector& r) {
  r.Field("audioClip", &FanAudio::audioClip);
  r.Field("maxFrequency", &FanAudio::maxFrequency);
  r.Field("maxPitch", &FanAudio::maxPitch);
  r.Field("pitchAdjustmentSpeed", &FanAudio::pitchAdjustmentSpeed);
}

void FanAudio::Start() {
  engine::Behaviour::Start();
  if (!audioClip) {
    HDebug::LogError("[FanAudio] AudioClip is null so we are not reproducing anything.");
    return;
  }
  AudioManager* audio = MainSystem::audioManager();
  audioSource = audio ? audio->PlaySfx(audioClip.get(), true) : nullptr;
  if (audioSource) audioSource->volume = 0.0f;
}

void FanAudio::AdjustAudio(float frequency) {
  if (!audioSource) return;
  const float f = std::clamp(frequency, 0.0f, maxFrequency);
  const float target = f * maxPitch / maxFrequency;
  audioSource->pitch += (target - audioSource->pitch) * pitchAdjustmentSpeed * engine::Time::unscaledDeltaTime();
  audioSource->volume = audioSource->pitch > 0.0f ? 1.0f : 0.0f;
}

void FanAudio::OnDisable() {
  if (audioSource) audioSource->Stop();
  engine::Behaviour::OnDisable();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
