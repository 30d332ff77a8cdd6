#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioModule.h"

namespace engine {

ENGINE_REGISTER(AudioListener)

float AudioListener::volume() { return AudioModule::Get().masterVolume(); }

void AudioListener::SetVolume(float volume) {
  AudioModule::Get().SetMasterVolume(std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f);
}

bool AudioListener::pause() { return AudioModule::Get().paused; }

void AudioListener::SetPause(bool paused) { AudioModule::Get().paused = paused; }

}  // namespace engine
