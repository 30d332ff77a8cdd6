#include "framework/services/AudioPlayer.h"

#include "framework/services/AudioManager.h"
#include "framework/services/MainSystem.h"

namespace Tolvan {

void AudioPlayer::PlayAudioClip(engine::Asset* clip) {
  if (!clip) return;
  if (AudioManager* audio = MainSystem::audioManager()) audio->PlaySfx(clip, false);
}

void AudioPlayer::StopAudioClip(engine::Asset* clip) {
  if (!clip) return;
  if (AudioManager* audio = MainSystem::audioManager()) audio->StopSfx(clip);
}

ENGINE_REGISTER(AudioPlayer)

}  // namespace Tolvan
