#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/audio/AudioModule.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"

namespace engine {

ENGINE_REGISTER(AudioSource)

void AudioSource::Reflect(Reflector& r) {
  r.Field("clip", &AudioSource::clip_);
  r.Field("volume", &AudioSource::volume);
  r.Field("pitch", &AudioSource::pitch);
  r.Field("loop", &AudioSource::loop);
  r.Field("mute", &AudioSource::mute);
  r.Field("playOnAwake", &AudioSource::playOnAwake);
  r.Field("spatialBlend", &AudioSource::spatialBlend);
  r.Field("minDistance", &AudioSource::minDistance);
  r.Field("maxDistance", &AudioSource::maxDistance);
  r.Field("panStereo", &AudioSource::panStereo);
  r.Field("priority", &AudioSource::priority);
}

void AudioSource::Awake() {
  Component::Awake();
  AudioModule::Get().Track(this);
  if (playOnAwake && clip_) Play();
}

void AudioSource::OnDestroy() {
  if (Engine::HasCurrent()) AudioModule::Get().Untrack(this);
  Component::OnDestroy();
}

void AudioSource::SetClip(AudioClip* clip) {
  if (clip != clip_.get()) {
    clip_ = clip;
    position_ = 0.0;
    playing_ = false;
    paused_ = false;
  }
}

void AudioSource::Play() { PlayDelayed(0.0f); }

void AudioSource::PlayDelayed(float seconds) {
  if (!clip_) {
    Debug::LogWarning("AudioSource on '" + name() + "': Play with no clip");
    return;
  }
  if (!playing_ && !paused_) position_ = std::clamp(position_, 0.0, double(clip_->samples()));
  if (position_ >= double(clip_->samples())) position_ = 0.0;
  playing_ = true;
  paused_ = false;
  delay_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  AudioModule::Get().CountPlay();
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
  if (!clip) {
    Debug::LogWarning("AudioSource on '" + name() + "': PlayOneShot with no clip");
    return;
  }
  oneShots_.push_back(OneShot{clip, volumeScale, 0.0});
  AudioModule::Get().CountPlay();
}

void AudioSource::Pause() {
  if (playing_ || !oneShots_.empty()) paused_ = true;
  playing_ = false;
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  playing_ = clip_ && position_ < double(clip_->samples());
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  delay_ = 0.0f;
  position_ = 0.0;
  oneShots_.clear();
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

float AudioSource::time() const { return clip_ ? float(position_ / double(clip_->frequency())) : 0.0f; }

void AudioSource::SetTime(float seconds) {
  if (!clip_ || !std::isfinite(seconds)) return;
  SetTimeSamples(int(std::lround(double(std::max(0.0f, seconds)) * clip_->frequency())));
}

void AudioSource::SetTimeSamples(int frames) {
  if (!clip_) return;
  position_ = double(std::clamp(frames, 0, std::max(0, clip_->samples() - 1)));
}

float AudioSource::audibleVolume() const {
  if (mute) return 0.0f;
  AudioModule& audio = AudioModule::Get();
  float gain = volume * audio.masterVolume();
  if (const AudioMixerGroup* g = output_.get()) gain *= g->audioMixer()->GroupGain(g);
  if (spatialBlend > 0.0f && transform()) {
    const float d = glm::length(transform()->position() - audio.listenerPosition());
    const float minD = std::max(minDistance, 1e-3f);
    const float rolloff = d <= minD ? 1.0f : (d >= maxDistance ? minD / std::max(maxDistance, minD) : minD / d);
    gain *= 1.0f - std::clamp(spatialBlend, 0.0f, 1.0f) * (1.0f - rolloff);
  }
  return std::max(0.0f, gain);
}

void AudioSource::Advance(float seconds) {
  if (paused_ || !(seconds > 0.0f)) return;
  const double rate = std::max(0.0f, pitch);
  for (OneShot& s : oneShots_)
    if (s.clip) s.position += double(seconds) * s.clip->frequency() * rate;
  std::erase_if(oneShots_, [](const OneShot& s) { return !s.clip || s.position >= double(s.clip->samples()); });
  if (!playing_ || !clip_) return;
  float left = seconds;
  if (delay_ > 0.0f) {
    const float wait = std::min(delay_, left);
    delay_ -= wait;
    left -= wait;
  }
  position_ += double(left) * clip_->frequency() * rate;
  const double frames = double(clip_->samples());
  if (position_ < frames) return;
  if (loop && frames > 0.0) {
    position_ = std::fmod(position_, frames);
  } else {
    playing_ = false;
    position_ = 0.0;
  }
}

namespace {
// std::fmod(x, m) for m > 0, without its division where x lies in [0, 2m): there the answer is x
// or x - m, both exact, so the result is the same to the bit.
double Wrap(double x, double m) {
  if (x >= 0.0 && x < m) return x;
  if (x >= m && x < 2.0 * m) return x - m;
  return std::fmod(x, m);
}

// int(std::floor(f)) without the library call where f is not negative: there it truncates the same.
int FrameAt(double f) { return f >= 0.0 && f < 2147483648.0 ? int(f) : int(std::floor(f)); }
}  // namespace

bool AudioSource::ClipSounding() const { return clip_ && (playing_ || paused_) && delay_ <= 0.0f; }

void AudioSource::GetOutputData(std::vector<float>& out, int channel) const {
  const int n = int(out.size());
  const AudioClip* clip = clip_.get();
  const bool sounding = ClipSounding();
  const int samples = clip ? clip->samples() : 0;
  const bool wraps = loop && samples > 0;
  const int clipChannel = clip ? std::min(channel, clip->channels() - 1) : 0;
  for (int i = 0; i < n; ++i) {
    const double frame = position_ - double(n - i);
    float v = 0.0f;
    if (sounding) {
      const double f = wraps ? Wrap(frame + samples, double(samples)) : frame;
      v += clip->Sample(FrameAt(f), clipChannel) * volume;
    }
    for (const OneShot& s : oneShots_) {
      const double offset = frame - position_;
      const AudioClip* c = s.clip.get();
      if (c) v += c->Sample(FrameAt(s.position + offset), std::min(channel, c->channels() - 1)) * volume * s.volumeScale;
    }
    out[size_t(i)] = mute ? 0.0f : v;
  }
}

void AudioSource::GetSpectrumData(std::vector<float>& out, int channel, FFTWindow window) const {
  const size_t n = out.size();
  if (n < 64 || n > 8192 || (n & (n - 1)) != 0) {
    Debug::LogError("AudioSource.GetSpectrumData: the array size must be a power of two from 64 to 8192, not " +
                    std::to_string(n));
    return;
  }
  // Nothing sounding gives only zeros, whose spectrum is zeros: an idle music channel costs nothing.
  if (mute || (!ClipSounding() && oneShots_.empty())) {
    std::fill(out.begin(), out.end(), 0.0f);
    return;
  }
  std::vector<float> samples(n * 2);
  GetOutputData(samples, channel);
  std::vector<float> magnitudes = SpectrumMagnitudes(samples, window);
  std::copy_n(magnitudes.begin(), std::min(n, magnitudes.size()), out.begin());
}

void AudioSource::PlayClipAtPoint(AudioClip* clip, glm::vec3 position, float volume) {
  if (!clip) {
    Debug::LogWarning("AudioSource.PlayClipAtPoint: no clip");
    return;
  }
  SceneObject* o = SceneObject::Create("One shot audio");
  o->transform()->SetPosition(position);
  auto* source = o->AddComponent<AudioSource>();
  source->SetClip(clip);
  source->spatialBlend = 1.0f;
  source->volume = volume;
  source->Play();
  Object::Destroy(o, clip->length() * std::max(Time::timeScale(), 0.01f));
}

}  // namespace engine
