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

bool AudioSource::ChannelsAlike() const {
  if (clip_ && clip_->channels() > 1) return false;
  return std::none_of(oneShots_.begin(), oneShots_.end(),
                      [](const OneShot& s) { return s.clip && s.clip->channels() > 1; });
}

// The mix of each sample is 0 plus the clip plus each one-shot, in that order; it is summed a sound
// at a time, with the settings in locals (a clip making a tone's samples could otherwise change
// them), so that the loop over the samples tests nothing of what plays.
void AudioSource::GetOutputData(std::vector<float>& out, int channel) const {
  std::fill(out.begin(), out.end(), 0.0f);
  if (mute) return;
  const int n = int(out.size());
  float* const mix = out.data();
  const double position = position_;
  const float gain = volume;
  if (ClipSounding()) {
    const AudioClip& clip = *clip_;
    const int samples = clip.samples();
    const int clipChannel = std::min(channel, clip.channels() - 1);
    const bool wraps = loop && samples > 0;
    for (int i = 0; i < n; ++i) {
      const double frame = position - double(n - i);
      const double f = wraps ? Wrap(frame + samples, double(samples)) : frame;
      mix[i] += clip.Sample(FrameAt(f), clipChannel) * gain;
    }
  }
  for (const OneShot& s : oneShots_) {
    const AudioClip* c = s.clip.get();
    if (!c) continue;
    const int shotChannel = std::min(channel, c->channels() - 1);
    const double shotPosition = s.position;
    const float scale = s.volumeScale;
    for (int i = 0; i < n; ++i) {
      const double frame = position - double(n - i);
      const double offset = frame - position;
      mix[i] += c->Sample(FrameAt(shotPosition + offset), shotChannel) * gain * scale;
    }
  }
}

namespace {
bool SpectrumSizeOk(size_t n) { return n >= 64 && n <= 8192 && (n & (n - 1)) == 0; }
}  // namespace

void AudioSource::GetSpectrumData(std::vector<float>& out, int channel, FFTWindow window) const {
  const size_t n = out.size();
  if (!SpectrumSizeOk(n)) {
    Debug::LogError("AudioSource.GetSpectrumData: the array size must be a power of two from 64 to 8192, not " +
                    std::to_string(n));
    return;
  }
  // Nothing sounding gives only zeros, whose spectrum is zeros: an idle music channel costs nothing.
  if (mute || (!ClipSounding() && oneShots_.empty())) {
    std::fill(out.begin(), out.end(), 0.0f);
    return;
  }
  // Twice the bins' count of samples make one bin each in `out`; kept between calls, as it is
  // asked for every frame.
  thread_local std::vector<float> samples;
  samples.resize(n * 2);
  GetOutputData(samples, channel);
  SpectrumMagnitudes(samples, window, out);
}

void AudioSource::GetSpectrumData(std::vector<float>& left, std::vector<float>& right, FFTWindow window) const {
  GetSpectrumData(left, 0, window);
  if (ChannelsAlike() && right.size() == left.size() && SpectrumSizeOk(left.size()))
    std::copy(left.begin(), left.end(), right.begin());
  else
    GetSpectrumData(right, 1, window);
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
