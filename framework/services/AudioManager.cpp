#include "framework/services/AudioManager.h"

#include <iterator>

#include "engine/core/Debug.h"
#include "engine/data/AssetDatabase.h"

namespace Tolvan {

std::unique_ptr<engine::Asset> AudioClip::Load(const std::string& path, const nlohmann::json& data,
                                               std::string& error) {
  for (auto it = data.begin(); it != data.end(); ++it)
    if (it.key() != "kind") {
      error = path + ": unknown field '" + it.key() + "'";
      return nullptr;
    }
  return std::make_unique<AudioClip>();
}

ENGINE_REGISTER_LOADER(AudioClip, &AudioClip::Load)

void AudioManager::Init() { _initialized = true; }

bool AudioManager::IsInitialized() const { return _initialized; }

void AudioManager::PlayMusic(engine::Asset* clip, float fadeTime, bool loop, bool fromStart) {
  InitIfNeeded();
  if (!clip) {
    engine::Debug::LogWarning("PlayMusic: no clip given; the music stays as it was");
    return;
  }
  if (IsPlayingMusicClip(clip)) return;
  _music = MusicRequest{clip, fadeTime, loop, fromStart};
  engine::Debug::Log("PlayMusic: " + clip->name());
}

void AudioManager::PlaySfx(engine::Asset* clip, bool loop) {
  if (!clip) {
    engine::Debug::LogWarning("PlaySfx: no clip given");
    return;
  }
  _sfx.push_back(SfxRequest{clip, loop});
  if (_sfx.size() > kRecordedSfx) _sfx.pop_front();
  engine::Debug::Log("PlaySfx: " + clip->name());
}

void AudioManager::StopSfx(const engine::Asset* clip) {
  if (!clip) return;
  for (auto it = _sfx.rbegin(); it != _sfx.rend(); ++it) {
    if (it->clip.get() != clip) continue;
    _sfx.erase(std::next(it).base());
    engine::Debug::Log("StopSfx: " + clip->name());
    return;
  }
}

bool AudioManager::IsPlayingMusicClip(const engine::Asset* clip) const {
  return clip && _music.clip.get() == clip;
}

ENGINE_REGISTER(AudioManager)

}  // namespace Tolvan
