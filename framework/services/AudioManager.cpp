#include "framework/services/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/MathCodecs.h"
#include "engine/data/Reflector.h"
#include "framework/core/DataAssetReader.h"
#include "framework/core/HAnimationCurve.h"
#include "framework/core/HDebug.h"
#include "framework/services/GetAverageAmplitude.h"
#include "framework/services/MainSystem.h"

namespace Tolvan {

namespace {
// A mixer fade advances at most this much per frame, so slow frames stretch it.
constexpr float kMaxFadeStep = 0.033f;
}  // namespace

Sfx::SfxProps::SfxProps()
    : _loop(false),
      _randomPitched(false),
      _spatialBlended(false),
      _checkConsecutiveSfx(false),
      _maxVolume(1.0f),
      _minPitch(1.0f),
      _maxPitch(1.0f),
      _minDistance(1.0f, 1.0f, 1.0f),
      _maxDistance(100.0f, 100.0f, 200.0f),
      _attenuationCurveXY(HAnimationCurve::Linear01()),
      _attenuationCurveZ(HAnimationCurve::Linear01()),
      _maxSameSfx(2),
      _sameSfxTimeThrehold(0.2f) {}

void Sfx::SfxProps::Reflect(engine::Reflector& r) {
  r.Field("_loop", &SfxProps::_loop);
  r.Field("_randomPitched", &SfxProps::_randomPitched);
  r.Field("_spatialBlended", &SfxProps::_spatialBlended);
  r.Field("_checkConsecutiveSfx", &SfxProps::_checkConsecutiveSfx);
  r.Field("_maxVolume", &SfxProps::_maxVolume);
  r.Field("_minPitch", &SfxProps::_minPitch);
  r.Field("_maxPitch", &SfxProps::_maxPitch);
  r.Field("_minDistance", &SfxProps::_minDistance);
  r.Field("_maxDistance", &SfxProps::_maxDistance);
  r.Field("_attenuationCurveXY", &SfxProps::_attenuationCurveXY);
  r.Field("_attenuationCurveZ", &SfxProps::_attenuationCurveZ);
  r.Field("_maxSameSfx", &SfxProps::_maxSameSfx);
  r.Field("_sameSfxTimeThrehold", &SfxProps::_sameSfxTimeThrehold);
}

void Sfx::Reflect(engine::Reflector& r) {
  r.Field("_audioClip", &Sfx::_audioClip);
  r.Field("_props", &Sfx::_props);
}

ENGINE_REGISTER_LOADER(Sfx, &DataAssetReader::Load<Sfx>)

void RandomSfx::Reflect(engine::Reflector& r) {
  r.Field("_audioClips", &RandomSfx::_audioClips);
  r.Field("_canRepeat", &RandomSfx::_canRepeat);
}

ENGINE_REGISTER_LOADER(RandomSfx, &DataAssetReader::Load<RandomSfx>)

engine::AudioClip* RandomSfx::Pick() {
  if (_audioClips.empty()) {
    engine::Debug::LogError("RandomSfx '" + name() + "' has no clips");
    return nullptr;
  }
  lastClip = _audioClips[size_t(engine::Random::Range(0, int(_audioClips.size())))];
  return lastClip.get();
}

void AudioManager::Reflect(engine::Reflector& r) {
  r.Field("_mixer", &AudioManager::_mixer);
  r.Field("_defaultFadeTime", &AudioManager::_defaultFadeTime);
  r.Field("_traceSfx", &AudioManager::_traceSfx);
  r.Field("_traceMusic", &AudioManager::_traceMusic);
  r.Field("calculateAmplitude", &AudioManager::calculateAmplitude);
  r.Field("valueMin", &AudioManager::valueMin);
  r.Field("valueMax", &AudioManager::valueMax);
  r.Field("lerpSpeed", &AudioManager::lerpSpeed);
}

ENGINE_REGISTER(AudioManager)

float AudioManager::LinearToDecibels(float linear) {
  if (!(linear > 0.001f)) return kMinVolumeDB;
  return std::clamp(20.0f * std::log10(linear), kMinVolumeDB, kMaxVolumeDB);
}

float AudioManager::DecibelsToLinear(float decibels) {
  return std::clamp(std::pow(10.0f, decibels / 20.0f), 0.0f, 1.0f);
}

void AudioManager::ResolveGroups() {
  if (!_mixer) return;
  const std::vector<engine::AudioMixerGroup*> all = _mixer->FindMatchingGroups("");
  if (!_masterMixerGroup && !all.empty()) _masterMixerGroup = all.front();
  if (_musicsMixerGroup.empty())
    for (const char* name : {"Music0", "Music1"})
      if (engine::AudioMixerGroup* g = _mixer->group(name)) _musicsMixerGroup.emplace_back(g);
  if (!_sfxMixerGroup) _sfxMixerGroup = _mixer->group("Sfx");
}

void AudioManager::SetExposed(engine::AudioMixerGroup* group, const std::string& name, float decibels) {
  engine::AudioMixer* mixer = group ? group->audioMixer() : nullptr;
  if (!mixer || !mixer->SetFloat(name, decibels))
    engine::Debug::LogError("Error setting volume on exposed param " + name);
}

void AudioManager::Init() {
  ResolveGroups();
  if (_musicsMixerGroup.size() < 2)
    engine::Debug::LogError("AudioManager: two music mixer groups are needed; the channels play unmixed");
  engine::SceneObject* musicRoot = engine::SceneObject::Create("MusicAudioSources", transform());
  for (int i = 0; i < 2; ++i) {
    engine::SceneObject* channel = engine::SceneObject::Create("MusicChannel " + std::to_string(i), musicRoot->transform());
    auto* source = channel->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = true;
    engine::AudioMixerGroup* group = size_t(i) < _musicsMixerGroup.size() ? _musicsMixerGroup[size_t(i)].get() : nullptr;
    source->SetOutputAudioMixerGroup(group);
    SetExposed(group, (group ? group->name() : std::string("Music") + std::to_string(i)) + "Volume", kMinVolumeDB);
    _musicAudioSource[size_t(i)] = source;
    if (calculateAmplitude) channel->AddComponent<GetAverageAmplitude>()->_audioSource = source;
  }
  engine::SceneObject* sfxRoot = engine::SceneObject::Create("SfxAudioSources", transform());
  engine::SceneObject* templ = engine::SceneObject::Create("AudioSourceTemplate", transform());
  templ->AddComponent<engine::AudioSource>()->playOnAwake = false;
  templ->SetActive(false);
  _audioSourceObjs.emplace(templ, _kNumSfxChannels, sfxRoot->transform());
  engine::Object::Destroy(templ);
  const std::vector<engine::SceneObject*> objects = _audioSourceObjs->GetObjects();
  for (size_t i = 0; i < _sfxAudioSource.size() && i < objects.size(); ++i) {
    auto* source = objects[i] ? objects[i]->GetComponent<engine::AudioSource>() : nullptr;
    if (source) source->SetOutputAudioMixerGroup(_sfxMixerGroup.get());
    _sfxAudioSource[i] = source;
  }
}

bool AudioManager::IsInitialized() const { return _musicAudioSource[0] != nullptr; }

void AudioManager::Trace(bool on, const std::string& text) const {
  if (on) HDebug::LogWithClassFuncionHeader(text);
}

// --- music ---

int AudioManager::CurrentChannel() const {
  return _musicAudioSource[0] && _musicAudioSource[0]->isPlaying() ? 0 : 1;
}

engine::Routine AudioManager::CoFadeGroup(int channel, float target, float fadeTime, bool stopAfter) {
  engine::AudioSource* source = _musicAudioSource[size_t(channel)].get();
  engine::AudioMixerGroup* group = source ? source->outputAudioMixerGroup() : nullptr;
  const std::string param = (group ? group->name() : std::string("Music") + std::to_string(channel)) + "Volume";
  float startDb = kMinVolumeDB;
  if (group && group->audioMixer()) group->audioMixer()->GetFloat(param, startDb);
  const float start = DecibelsToLinear(startDb);
  float timer = 0.0f;
  do {
    timer = std::min(timer + std::min(engine::Time::unscaledDeltaTime(), kMaxFadeStep), fadeTime);
    const float t = fadeTime > 0.0f ? std::clamp(timer / fadeTime, 0.0f, 1.0f) : 1.0f;
    SetExposed(group, param, LinearToDecibels(start + (target - start) * t));
    if (timer >= fadeTime || !(fadeTime > 0.0f)) break;
    co_await engine::Wait::NextFrame{};
  } while (true);
  SetExposed(group, param, LinearToDecibels(target));
  if (stopAfter && _musicAudioSource[size_t(channel)]) _musicAudioSource[size_t(channel)]->Stop();
}

void AudioManager::FadeChannel(int channel, float target, float fadeTime, bool stopAfter) {
  if (fadeRoutines[size_t(channel)].valid()) StopRoutine(fadeRoutines[size_t(channel)]);
  fadeRoutines[size_t(channel)] = StartRoutine(CoFadeGroup(channel, target, fadeTime, stopAfter));
}

engine::AudioSource* AudioManager::PlayMusic(engine::AudioClip* audioClip, float fadeTime, bool loop, float offset,
                                             bool resumeLastTime) {
  InitIfNeeded();
  const int c = CurrentChannel();
  const int n = 1 - c;
  engine::AudioSource* current = _musicAudioSource[size_t(c)].get();
  engine::AudioSource* next = _musicAudioSource[size_t(n)].get();
  if (current->clip() == audioClip && current->isPlaying()) return current;
  next->SetClip(audioClip);
  next->SetTime(resumeLastTime ? _lastMusicTime : offset);
  next->loop = loop;
  next->Play();
  // Read before the fade-out starts: a fade of 0 s stops the channel at once, losing its place.
  const float currentTime = current->time();
  FadeChannel(n, 1.0f, fadeTime, false);
  FadeChannel(c, 0.0f, fadeTime, true);
  _musicPlaying = next;
  _lastMusicTime = currentTime;
  if (_stingerRoutine.valid()) StopRoutine(_stingerRoutine);
  _stingerRoutine = {};
  if (audioClip) _musicPlayed.push_back(audioClip->name());
  Trace(_traceMusic, audioClip ? audioClip->name() : "null");
  return next;
}

engine::Routine AudioManager::CoStingerReturn(engine::Ref<engine::AudioClip> clip, bool loop, float wait,
                                              float fadeTime) {
  co_await engine::Wait::Seconds{wait};
  // Clear the handle first: this PlayMusic must not cancel the routine running it.
  _stingerRoutine = {};
  PlayMusic(clip.get(), fadeTime, loop, 0.0f, true);
}

engine::AudioSource* AudioManager::PlayStinger(engine::AudioClip* stingerClip, float fadeTime, float offset,
                                               bool resumeLastTime) {
  engine::Ref<engine::AudioClip> previous = _musicPlaying ? _musicPlaying->clip() : nullptr;
  const bool previousLoop = _musicPlaying && _musicPlaying->loop;
  engine::AudioSource* channel = PlayMusic(stingerClip, fadeTime, false, offset, resumeLastTime);
  if (previous) {
    const float wait = (stingerClip ? stingerClip->length() : 0.0f) - offset;
    _stingerRoutine = StartRoutine(CoStingerReturn(previous, previousLoop, wait, fadeTime));
  }
  return channel;
}

void AudioManager::StopMusic(float fadeTime) {
  if (!(fadeTime >= 0.0f)) fadeTime = _defaultFadeTime;
  for (int i = 0; i < 2; ++i) {
    engine::AudioSource* source = _musicAudioSource[size_t(i)].get();
    if (!source || !source->isPlaying()) continue;
    _lastMusicTime = source->time();
    FadeChannel(i, 0.0f, fadeTime, true);
  }
  Trace(_traceMusic, "");
}

void AudioManager::PauseMusic() {
  for (int i = 0; i < 2; ++i)
    if (_musicAudioSource[size_t(i)]) FadeChannel(i, 0.0f, _defaultFadeTime, false);
}

void AudioManager::ResumeMusic() {
  for (int i = 0; i < 2; ++i)
    if (_musicAudioSource[size_t(i)] && _musicAudioSource[size_t(i)]->isPlaying()) {
      FadeChannel(i, 1.0f, _defaultFadeTime, false);
      return;
    }
}

float AudioManager::GetMusicCurrentTime() const {
  for (const auto& source : _musicAudioSource)
    if (source && source->isPlaying()) return source->time();
  return 0.0f;
}

bool AudioManager::IsPlayingMusicClip(const engine::AudioClip* audioClip) const {
  const engine::AudioSource* current = _musicAudioSource[size_t(CurrentChannel())].get();
  return current && current->clip() == audioClip;
}

bool AudioManager::AnyMusicIsBeingPlayed() const {
  return std::any_of(_musicAudioSource.begin(), _musicAudioSource.end(),
                     [](const auto& s) { return s && s->isPlaying(); });
}

// --- effects ---

void AudioManager::ResetSource(engine::AudioSource* source) {
  source->sceneObject()->SetActive(true);
  source->loop = false;
  source->pitch = 1.0f;
  source->volume = 1.0f;
  source->panStereo = 0.0f;
}

engine::AudioSource* AudioManager::FindFreeSource(const engine::AudioClip* clip, const Sfx::SfxProps* props,
                                                  int& sameCount) {
  sameCount = 0;
  engine::AudioSource* candidate = nullptr;
  for (const auto& ref : _sfxAudioSource) {
    engine::AudioSource* source = ref.get();
    if (!source) continue;
    if (source->isPlaying()) {
      if (props && source->clip() == clip && source->time() < props->_sameSfxTimeThrehold) ++sameCount;
    } else if (!candidate) {
      candidate = source;
    }
  }
  if (!candidate) {
    engine::Debug::LogError("PlaySfx: not enough sfx channels");
    return nullptr;
  }
  ResetSource(candidate);
  return candidate;
}

engine::AudioSource* AudioManager::PlaySfx(engine::AudioClip* audioClip, bool loop) {
  const std::string clipName = audioClip ? audioClip->name() : "null";
  int same = 0;
  engine::AudioSource* source = FindFreeSource(audioClip, nullptr, same);
  if (!source) {
    Trace(_traceSfx, clipName + "' will not be played");
    return nullptr;
  }
  source->SetClip(audioClip);
  source->loop = loop;
  source->volume = 1.0f;
  source->Play();
  if (audioClip) ++_sfxPlayed;
  Trace(_traceSfx, clipName);
  return source;
}

void AudioManager::PlaySfxOneShot(engine::AudioClip* audioClip, float volumeScale) {
  engine::AudioSource* source = _sfxAudioSource[0].get();
  if (!source || !audioClip) return;
  if (!source->sceneObject()->activeSelf()) ResetSource(source);
  source->volume = 1.0f;
  source->PlayOneShot(audioClip, volumeScale);
  ++_sfxPlayed;
  Trace(_traceSfx, audioClip->name());
}

engine::AudioSource* AudioManager::PlayCustomSfx(Sfx* sfx, const Sfx::SfxProps* customProps, engine::Transform*) {
  if (!sfx) return nullptr;
  const Sfx::SfxProps& p = customProps ? *customProps : sfx->_props;
  engine::AudioClip* clip = sfx->_audioClip.get();
  const std::string clipName = clip ? clip->name() : "null";
  int same = 0;
  engine::AudioSource* source = FindFreeSource(clip, &p, same);
  if (!source || (p._checkConsecutiveSfx && same >= p._maxSameSfx)) {
    Trace(_traceSfx, clipName + "' will not be played");
    return source;
  }
  source->SetClip(clip);
  source->loop = p._loop;
  if (p._randomPitched) source->pitch = engine::Random::Range(p._minPitch, p._maxPitch);
  source->volume = p._maxVolume;
  if (source->volume > 0.0f) {
    source->Play();
    if (clip) ++_sfxPlayed;
    Trace(_traceSfx, clipName);
  }
  return source;
}

engine::AudioSource* AudioManager::PlayRandomSfx(RandomSfx* randomSfx, engine::Transform*) {
  if (!randomSfx) return nullptr;
  return PlaySfx(randomSfx->Pick(), false);
}

engine::AudioSource* AudioManager::StopSfx(engine::AudioClip* audioClip, float fadeTime, engine::AudioSource*) {
  Trace(_traceSfx, "audioClip: " + (audioClip ? audioClip->name() : std::string("null")));
  for (const auto& ref : _sfxAudioSource) {
    engine::AudioSource* source = ref.get();
    if (!source || !source->isPlaying() || source->clip() != audioClip) continue;
    if (fadeTime >= 0.0f)
      _sfxFades.push_back({source, fadeTime, 0.0f});
    else
      source->Stop();
    return source;
  }
  return nullptr;
}

void AudioManager::StopAllSfx() {
  for (const auto& s : _sfxAudioSource)
    if (s) s->Stop();
  _sfxFades.clear();
}

void AudioManager::PauseAllSfx() {
  for (const auto& s : _sfxAudioSource)
    if (s) s->Pause();
}

void AudioManager::UnpauseAllSfx() {
  for (const auto& s : _sfxAudioSource)
    if (s) s->UnPause();
}

bool AudioManager::IsPoolSource(const engine::AudioSource* source) const {
  return source && std::any_of(_sfxAudioSource.begin(), _sfxAudioSource.end(),
                               [source](const auto& s) { return s.get() == source; });
}

void AudioManager::ModifyPitchSfx(engine::AudioClip* audioClip, float pitch, engine::AudioSource* channel) {
  if (IsPoolSource(channel) && channel->clip() == audioClip && channel->isPlaying()) channel->pitch = pitch;
}

void AudioManager::ModifyVolumeSfx(engine::AudioClip* audioClip, float volume, engine::AudioSource* channel) {
  if (IsPoolSource(channel) && channel->clip() == audioClip && channel->isPlaying()) channel->volume = volume;
}

bool AudioManager::IsPlayingSfx(const engine::AudioClip* audioClip) const {
  for (const AudioSourceFade& fade : _sfxFades)
    if (fade._audioSource && fade._audioSource->clip() == audioClip) return false;
  return std::any_of(_sfxAudioSource.begin(), _sfxAudioSource.end(),
                     [audioClip](const auto& s) { return s && s->isPlaying() && s->clip() == audioClip; });
}

float AudioManager::GetSfxTime(const engine::AudioClip* audioClip) const {
  for (const auto& s : _sfxAudioSource)
    if (s && s->isPlaying() && s->clip() == audioClip) return s->time();
  return -1.0f;
}

void AudioManager::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  for (size_t i = 0; i < _sfxFades.size();) {
    AudioSourceFade& fade = _sfxFades[i];
    fade._timer += dt;
    engine::AudioSource* faded = fade._audioSource.get();
    const float t = fade._fadeTime > 0.0f ? fade._timer / fade._fadeTime : 1.0f;
    if (faded) faded->volume = 1.0f - std::clamp(t, 0.0f, 1.0f);
    if (fade._timer < fade._fadeTime && faded) {
      ++i;
      continue;
    }
    if (faded)
      for (const auto& s : _sfxAudioSource)
        if (s && s->isPlaying() && s->clip() == faded->clip()) {
          s->Stop();
          break;
        }
    _sfxFades.erase(_sfxFades.begin() + std::ptrdiff_t(i));
  }
  UpdateBands(engine::Time::deltaTime());
}

void AudioManager::UpdateBands(float deltaTime) {
  if (!calculateAmplitude || !_musicPlaying) return;
  const GetAverageAmplitude* analyser = _musicPlaying->sceneObject()->GetComponent<GetAverageAmplitude>();
  if (!analyser) return;
  struct Smoothed {
    const GetAverageAmplitude::Value& source;
    float AudioManager::*value;
    float AudioManager::*previous;
  };
  const auto& v = GetAverageAmplitude::kValues;
  const Smoothed groups[] = {{v[0], &AudioManager::valueL, &AudioManager::prevValueL},
                             {v[1], &AudioManager::valueM, &AudioManager::prevValueM},
                             {v[2], &AudioManager::valueH, &AudioManager::prevValueH}};
  const Smoothed bands[] = {{v[3], &AudioManager::value1, &AudioManager::prevValue1},
                            {v[4], &AudioManager::value2, &AudioManager::prevValue2},
                            {v[5], &AudioManager::value3, &AudioManager::prevValue3},
                            {v[6], &AudioManager::value4, &AudioManager::prevValue4},
                            {v[7], &AudioManager::value5, &AudioManager::prevValue5},
                            {v[8], &AudioManager::value6, &AudioManager::prevValue6},
                            {v[9], &AudioManager::value7, &AudioManager::prevValue7},
                            {v[10], &AudioManager::value8, &AudioManager::prevValue8}};
  const float t = std::clamp(deltaTime * lerpSpeed, 0.0f, 1.0f);
  const auto smooth = [&](const Smoothed& s) {
    const float read = analyser->*(bBuffer ? s.source.slow : s.source.direct);
    const float raw = valueMin + read * (valueMax - valueMin);
    this->*s.value = this->*s.previous + (raw - this->*s.previous) * t;
    this->*s.previous = this->*s.value;
  };
  for (const Smoothed& s : groups) smooth(s);
  valueT = valueL * weightL + valueM * weightM + valueH * weightH;
  for (const Smoothed& s : bands) smooth(s);
}

// --- mixer ---

float AudioManager::GetGlobalFXVolume() const {
  float db = kMinVolumeDB;
  if (_sfxMixerGroup && _sfxMixerGroup->audioMixer()) _sfxMixerGroup->audioMixer()->GetFloat("SfxVolume", db);
  return DecibelsToLinear(db);
}

void AudioManager::SetGlobalFXVolume(float volume) {
  SetExposed(_sfxMixerGroup.get(), "SfxVolume", LinearToDecibels(volume));
}

float AudioManager::GetGlobalMusicVolume() const {
  float db = kMinVolumeDB;
  engine::AudioMixerGroup* group = _musicsMixerGroup.empty() ? nullptr : _musicsMixerGroup[0].get();
  if (group && group->audioMixer()) group->audioMixer()->GetFloat("MusicVolume", db);
  return DecibelsToLinear(db);
}

void AudioManager::SetGlobalMusicVolume(float volume) {
  SetExposed(_musicsMixerGroup.empty() ? nullptr : _musicsMixerGroup[0].get(), "MusicVolume",
             LinearToDecibels(volume));
}

void AudioManager::SetGeneralPitch(float newPitch) {
  engine::AudioMixer* mixer = _masterMixerGroup ? _masterMixerGroup->audioMixer() : nullptr;
  if (!mixer || !mixer->SetFloat("MasterPitch", newPitch))
    engine::Debug::LogError("Error setting pitch on exposed param MasterPitch");
}

// --- AudioPlayer ---

ENGINE_REGISTER(AudioPlayer)

void AudioPlayer::PlayAudioClip(engine::AudioClip* audioClip) {
  if (AudioManager* audio = MainSystem::audioManager(); audio && audioClip) audio->PlaySfx(audioClip, false);
}

void AudioPlayer::StopAudioClip(engine::AudioClip* audioClip) {
  if (AudioManager* audio = MainSystem::audioManager(); audio && audioClip) audio->StopSfx(audioClip, -1.0f, nullptr);
}

void AudioPlayer::PlayAudioClipOverrided(engine::AudioClip* audioClip) {
  StopAudioClip(audioClip);
  PlayAudioClip(audioClip);
}

void AudioPlayer::PlayAudioClipOneShot(engine::AudioClip* audioClip, float volumeScale) {
  if (AudioManager* audio = MainSystem::audioManager(); audio && audioClip)
    audio->PlaySfxOneShot(audioClip, volumeScale);
}

void AudioPlayer::PlayAudioClipOneShotAnimationEvent(const engine::AnimationEvent& event) {
  PlayAudioClipOneShot(dynamic_cast<engine::AudioClip*>(event.objectReferenceParameter.get()), event.floatParameter);
}

void AudioPlayer::PlayCustomSfx(Sfx* sfx) {
  if (AudioManager* audio = MainSystem::audioManager(); audio && sfx) audio->PlayCustomSfx(sfx, nullptr, nullptr);
}

void AudioPlayer::PlayRandomSfx(RandomSfx* randSfx) {
  if (AudioManager* audio = MainSystem::audioManager(); audio && randSfx) audio->PlayRandomSfx(randSfx, nullptr);
}

}  // namespace Tolvan
