#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/Asset.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Math.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/services/MainSystemModule.h"

namespace engine {
class Reflector;
struct AnimationEvent;
}  // namespace engine

namespace Tolvan {

// A sound effect with how it is played:
// {"kind": "Sfx", "_audioClip": "asset:audio/Pop.json", "_props": {"_loop": false, ...}}.
class Sfx : public engine::Asset {
 public:
  ENGINE_TYPE(Sfx, engine::Asset)

  struct SfxProps {
    SfxProps();
    static void Reflect(engine::Reflector& r);

    bool _loop;
    bool _randomPitched;
    // The four placement settings below are carried for the content; no source applies them.
    bool _spatialBlended;
    bool _checkConsecutiveSfx;
    float _maxVolume;
    float _minPitch;
    float _maxPitch;
    engine::Vector3 _minDistance;
    engine::Vector3 _maxDistance;
    engine::AnimationCurve _attenuationCurveXY;
    engine::AnimationCurve _attenuationCurveZ;
    int _maxSameSfx;
    float _sameSfxTimeThrehold;
  };

  static void Reflect(engine::Reflector& r);

  engine::Ref<engine::AudioClip> _audioClip;
  SfxProps _props;
};

// Clips of which one is drawn per play: {"kind": "RandomSfx", "_audioClips": [...]}.
class RandomSfx : public engine::Asset {
 public:
  ENGINE_TYPE(RandomSfx, engine::Asset)

  static void Reflect(engine::Reflector& r);

  // A uniform draw; the same clip may come twice in a row. Null for an empty list.
  engine::AudioClip* Pick();

  std::vector<engine::Ref<engine::AudioClip>> _audioClips;
  bool _canRepeat = false;
  engine::Ref<engine::AudioClip> lastClip;
};

// The sound module of the root service object: two music channels that cross-fade through their
// mixer groups, a pool of effect sources and the mixer's global volumes and pitch. Without mixer
// groups set in scene data they are taken from `_mixer` by name: the first group is the master,
// "Music0" and "Music1" the music channels, "Sfx" the effects.
class AudioManager : public MainSystemModule<AudioManager> {
  ENGINE_TYPE(AudioManager, MainSystemModule<AudioManager>)

 public:
  static constexpr int _kNumSfxChannels = 50;
  static constexpr float kMinVolumeDB = -80.0f;
  static constexpr float kMaxVolumeDB = 0.0f;

  struct AudioSourceFade {
    engine::Ref<engine::AudioSource> _audioSource;
    float _fadeTime = 0.0f;
    float _timer = 0.0f;
  };

  static void Reflect(engine::Reflector& r);

  void Init() override;
  // True once the music channels exist.
  bool IsInitialized() const override;

  // Music.
  engine::AudioSource* PlayMusic(engine::AudioClip* audioClip, float fadeTime, bool loop, float offset,
                                 bool resumeLastTime);
  engine::AudioSource* PlayStinger(engine::AudioClip* stingerClip, float fadeTime, float offset, bool resumeLastTime);
  // A negative time fades over `_defaultFadeTime`.
  void StopMusic(float fadeTime);
  void PauseMusic();
  void ResumeMusic();
  float GetMusicCurrentTime() const;
  bool IsPlayingMusicClip(const engine::AudioClip* audioClip) const;
  bool AnyMusicIsBeingPlayed() const;

  // Effects; a null result means every effect source was busy or the request was refused.
  engine::AudioSource* PlaySfx(engine::AudioClip* audioClip, bool loop);
  void PlaySfxOneShot(engine::AudioClip* audioClip, float volumeScale);
  engine::AudioSource* PlayCustomSfx(Sfx* sfx, const Sfx::SfxProps* customProps, engine::Transform* trans);
  engine::AudioSource* PlayRandomSfx(RandomSfx* randomSfx, engine::Transform* trans);
  // A fade time >= 0 fades the source out and then stops it; a negative one stops it at once.
  engine::AudioSource* StopSfx(engine::AudioClip* audioClip, float fadeTime, engine::AudioSource* channel);
  void StopAllSfx();
  void PauseAllSfx();
  void UnpauseAllSfx();
  void ModifyPitchSfx(engine::AudioClip* audioClip, float pitch, engine::AudioSource* channel);
  void ModifyVolumeSfx(engine::AudioClip* audioClip, float volume, engine::AudioSource* channel);
  bool IsPlayingSfx(const engine::AudioClip* audioClip) const;
  float GetSfxTime(const engine::AudioClip* audioClip) const;

  // Mixer; volumes are linear, 0..1.
  float GetGlobalFXVolume() const;
  void SetGlobalFXVolume(float volume);
  float GetGlobalMusicVolume() const;
  void SetGlobalMusicVolume(float volume);
  void SetGeneralPitch(float newPitch);

  // -80 for 0.001 or less, else 20 log10, within [-80, 0]; and back, within [0, 1].
  static float LinearToDecibels(float linear);
  static float DecibelsToLinear(float decibels);

  engine::AudioSource* musicChannel(int i) const { return _musicAudioSource[size_t(i)].get(); }
  engine::AudioSource* musicPlaying() const { return _musicPlaying.get(); }
  // The clip of the channel the last music request started; null before any.
  engine::AudioClip* musicClip() const { return _musicPlaying ? _musicPlaying->clip() : nullptr; }
  engine::AudioSource* sfxChannel(int i) const { return _sfxAudioSource[size_t(i)].get(); }
  // Music clips started, in order, and effect plays started, since creation.
  const std::vector<std::string>& musicPlayed() const { return _musicPlayed; }
  int sfxPlayed() const { return _sfxPlayed; }

  // Settings.
  engine::Ref<engine::AudioMixer> _mixer;
  engine::Ref<engine::AudioMixerGroup> _masterMixerGroup;
  std::vector<engine::Ref<engine::AudioMixerGroup>> _musicsMixerGroup;
  engine::Ref<engine::AudioMixerGroup> _sfxMixerGroup;
  float _defaultFadeTime = 1.0f;
  bool _traceSfx = false;
  bool _traceMusic = false;

  // Music bands: analysers on the channels and smoothed values in [valueMin, valueMax].
  bool calculateAmplitude = true;
  float valueMin = 0.1f;
  float valueMax = 1.0f;
  float lerpSpeed = 10.0f;
  float weightL = 0.6f, weightM = 0.3f, weightH = 0.1f;
  // Reads the analysers' slowly falling values instead of the direct ones.
  bool bBuffer = true;
  float valueL = 0, valueM = 0, valueH = 0, valueT = 0;
  float value1 = 0, value2 = 0, value3 = 0, value4 = 0, value5 = 0, value6 = 0, value7 = 0, value8 = 0;
  float prevValueL = 0, prevValueM = 0, prevValueH = 0;
  float prevValue1 = 0, prevValue2 = 0, prevValue3 = 0, prevValue4 = 0;
  float prevValue5 = 0, prevValue6 = 0, prevValue7 = 0, prevValue8 = 0;

  // The smoothing of one frame, after the effect fade-outs.
  void UpdateBands(float deltaTime);

 protected:
  void Update() override;

 private:
  // The first free source in pool order, reset; null with the refusal line when all play.
  // With props, `sameCount` gets the copies of `clip` playing for less than the threshold.
  engine::AudioSource* FindFreeSource(const engine::AudioClip* clip, const Sfx::SfxProps* props, int& sameCount);
  static void ResetSource(engine::AudioSource* source);
  int CurrentChannel() const;
  void ResolveGroups();
  void FadeChannel(int channel, float target, float fadeTime, bool stopAfter);
  engine::Routine CoFadeGroup(int channel, float target, float fadeTime, bool stopAfter);
  engine::Routine CoStingerReturn(engine::Ref<engine::AudioClip> clip, bool loop, float wait, float fadeTime);
  void SetExposed(engine::AudioMixerGroup* group, const std::string& name, float decibels);
  bool IsPoolSource(const engine::AudioSource* source) const;
  void Trace(bool on, const std::string& text) const;

  std::array<engine::Ref<engine::AudioSource>, 2> _musicAudioSource;
  std::array<engine::RoutineHandle, 2> fadeRoutines;
  engine::Ref<engine::AudioSource> _musicPlaying;
  float _lastMusicTime = 0.0f;
  engine::RoutineHandle _stingerRoutine;
  std::optional<SceneObjectPool> _audioSourceObjs;
  std::array<engine::Ref<engine::AudioSource>, _kNumSfxChannels> _sfxAudioSource;
  std::vector<AudioSourceFade> _sfxFades;
  std::vector<std::string> _musicPlayed;
  int _sfxPlayed = 0;
};

// Sounds started from scene data (buttons, animation events); null clips are ignored.
class AudioPlayer : public engine::Behaviour {
  ENGINE_TYPE(AudioPlayer, engine::Behaviour)

 public:
  void PlayAudioClip(engine::AudioClip* audioClip);
  void StopAudioClip(engine::AudioClip* audioClip);
  void PlayAudioClipOverrided(engine::AudioClip* audioClip);
  void PlayAudioClipOneShot(engine::AudioClip* audioClip, float volumeScale);
  void PlayAudioClipOneShotAnimationEvent(const engine::AnimationEvent& event);
  void PlayCustomSfx(Sfx* sfx);
  void PlayRandomSfx(RandomSfx* randSfx);
};

}  // namespace Tolvan
