#pragma once
#include <cstddef>
#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Asset.h"
#include "framework/services/MainSystemModule.h"

namespace Tolvan {

// A sound file, known by its name: {"kind": "AudioClip"}. The worlds' songs and the level's sound
// effects are clips; any other asset passed as a clip is taken by its name too.
class AudioClip : public engine::Asset {
 public:
  ENGINE_TYPE(AudioClip, engine::Asset)

  static std::unique_ptr<engine::Asset> Load(const std::string& path, const nlohmann::json& data, std::string& error);
};

// The sound module of the root service object. No sound device exists: it keeps what it was asked
// to play (the current music and the latest effects) and logs one line per request.
class AudioManager : public MainSystemModule<AudioManager> {
  ENGINE_TYPE(AudioManager, MainSystemModule<AudioManager>)

  // Effects beyond this many requests are forgotten, oldest first.
  static constexpr std::size_t kRecordedSfx = 50;

  struct MusicRequest {
    engine::Ref<engine::Asset> clip;
    float fadeTime = 0.0f;
    bool loop = false;
    // False: on from where the last music stood when it was switched.
    bool fromStart = true;
  };

  struct SfxRequest {
    engine::Ref<engine::Asset> clip;
    bool loop = false;
  };

  void Init() override;
  // True once the music channels exist.
  bool IsInitialized() const override;

  // Switches the music to the clip. The clip already playing changes nothing; no clip is refused
  // with a warning and the music stays as it was.
  void PlayMusic(engine::Asset* clip, float fadeTime, bool loop, bool fromStart);
  // No clip is refused with a warning.
  void PlaySfx(engine::Asset* clip, bool loop);
  // Stops the latest effect of the clip that is still kept; no clip does nothing.
  void StopSfx(const engine::Asset* clip);

  bool IsPlayingMusicClip(const engine::Asset* clip) const;
  // Empty until the first music request.
  const MusicRequest& currentMusic() const { return _music; }
  // The latest effect requests, oldest first.
  const std::deque<SfxRequest>& lastSfx() const { return _sfx; }

 private:
  bool _initialized = false;
  MusicRequest _music;
  std::deque<SfxRequest> _sfx;
};

}  // namespace Tolvan
