#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/data/Asset.h"

namespace engine {

// Sound samples in memory: interleaved frames of `channels` floats in [-1, 1] at `frequency`
// frames a second.
class AudioClip : public Asset {
 public:
  ENGINE_TYPE(AudioClip, Asset)

  AudioClip(std::string name, int channels, int frequency, std::vector<float> interleaved);

  // A WAV or OGG file under the content folder ("audio/win.ogg"), read once through the asset
  // database; null with a logged error naming the file when it cannot be read.
  static AudioClip* LoadFile(const std::string& path);
  // A clip asset: {"kind": "AudioClip", "file": "audio/win.ogg"} reads a WAV or OGG file under the
  // content folder; {"kind": "AudioClip", "tone": {"hertz": 440, "seconds": 2}} is a generated sine.
  static std::unique_ptr<Asset> Load(const std::string& path, const nlohmann::json& data, std::string& error);
  // A file's samples; null with the reason in `error`.
  static std::unique_ptr<AudioClip> Read(const std::string& file, std::string& error);
  // A sine tone of `hertz` for `seconds`, the same in every channel.
  static std::unique_ptr<AudioClip> Tone(std::string name, float hertz, float seconds, int frequency = 44100,
                                         int channels = 1, float amplitude = 0.5f);

  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Frames.
  int samples() const { return channels_ > 0 ? int(data_.size() / size_t(channels_)) : 0; }
  float length() const { return frequency_ > 0 ? float(samples()) / float(frequency_) : 0.0f; }
  // The sample of a channel at a frame; 0 outside the clip.
  float Sample(int frame, int channel) const;
  // Copies interleaved samples from `offsetFrames` into `out`; false when the offset is outside.
  bool GetData(std::vector<float>& out, int offsetFrames) const;

 private:
  int channels_;
  int frequency_;
  std::vector<float> data_;
};

}  // namespace engine
