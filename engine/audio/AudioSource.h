#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Spectrum.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Reflector;

// Plays a clip into a mixer group. There is no sound device: playback advances with the engine's
// unscaled frame time, so the position, the end of a clip and looping follow the stepped clock.
class AudioSource : public Component {
 public:
  ENGINE_TYPE(AudioSource, Component)

  static void Reflect(Reflector& r);

  AudioClip* clip() const { return clip_.get(); }
  void SetClip(AudioClip* clip);
  AudioMixerGroup* outputAudioMixerGroup() const { return output_.get(); }
  void SetOutputAudioMixerGroup(AudioMixerGroup* group) { output_ = group; }

  // From the current position (the start after a stop); ignored without a clip.
  void Play();
  void PlayDelayed(float seconds);
  // Plays the clip once on top of whatever plays, at volume × scale; not affected by Stop's
  // position, but stopped by it.
  void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
  void Pause();
  void UnPause();
  void Stop();

  // Playing, waiting for a delayed start, or with a one-shot under way; not while paused.
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  float time() const;
  void SetTime(float seconds);
  int timeSamples() const { return int(position_); }
  void SetTimeSamples(int frames);

  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;
  // 0: heard the same everywhere; 1: fully by distance from the listener.
  float spatialBlend = 0.0f;
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
  float panStereo = 0.0f;
  // 0 is the most important, 256 the least.
  int priority = 128;

  // How loud the source is heard now: volume, mute, mixer group, master volume and distance to
  // the listener (inverse distance rolloff between the two distances).
  float audibleVolume() const;

  // `out` (its size, a power of two from 64 to 8192) gets the magnitudes of the spectrum of the
  // samples of `channel` just before the play position, one-shots included.
  void GetSpectrumData(std::vector<float>& out, int channel, FFTWindow window) const;
  // The same for channels 0 and 1; worked out once when every clip heard has one channel.
  void GetSpectrumData(std::vector<float>& left, std::vector<float>& right, FFTWindow window) const;
  // `out` gets the samples of `channel` just before the play position.
  void GetOutputData(std::vector<float>& out, int channel) const;

  // A clip played once at a world point by a new object "One shot audio", removed when it ends.
  static void PlayClipAtPoint(AudioClip* clip, glm::vec3 position, float volume = 1.0f);

  // Advances playback; called by the audio layer each frame.
  void Advance(float seconds);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct OneShot {
    Ref<AudioClip> clip;
    float volumeScale;
    double position;
  };
  // The clip is heard at the play position (it may be paused there).
  bool ClipSounding() const;
  // Every clip that plays has one channel, so that every channel's output is the same.
  bool ChannelsAlike() const;
  Ref<AudioClip> clip_;
  Ref<AudioMixerGroup> output_;
  bool playing_ = false;
  bool paused_ = false;
  float delay_ = 0.0f;
  double position_ = 0.0;  // frames into the clip
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
