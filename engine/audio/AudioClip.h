#pragma once
#include <cstdint>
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
  // A sine tone of `hertz` for `seconds`, the same in every channel. Its samples are worked out a
  // block at a time when first read: a level loads many tones and plays few of them to the end.
  static std::unique_ptr<AudioClip> Tone(std::string name, float hertz, float seconds, int frequency = 44100,
                                         int channels = 1, float amplitude = 0.5f);

  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Frames.
  int samples() const { return frames_; }
  float length() const { return frequency_ > 0 ? float(samples()) / float(frequency_) : 0.0f; }
  // The sample of a channel at a frame; 0 outside the clip.
  float Sample(int frame, int channel) const {
    if (frame < 0 || frame >= frames_ || channel < 0 || channel >= channels_) return 0.0f;
    if (!made_.empty()) MakeBlock(frame);
    return data_[size_t(frame) * size_t(channels_) + size_t(channel)];
  }
  // Copies interleaved samples from `offsetFrames` into `out`; false when the offset is outside.
  bool GetData(std::vector<float>& out, int offsetFrames) const;

 private:
  static constexpr int kBlockShift = 12;
  AudioClip(std::string name, int channels, int frequency, int frames, float hertz, float amplitude);
  // A tone's samples of the block holding this frame, made on first read.
  void MakeBlock(int frame) const {
    const size_t block = size_t(frame) >> kBlockShift;
    if (!made_[block]) MakeToneBlock(block);
  }
  void MakeToneBlock(size_t block) const;

  int channels_;
  int frequency_;
  int frames_;
  // Tones only: their pitch and loudness, and which blocks of data_ are made; empty for others.
  float hertz_ = 0.0f;
  float amplitude_ = 0.0f;
  mutable std::vector<std::uint8_t> made_;
  mutable std::vector<float> data_;
};

}  // namespace engine
