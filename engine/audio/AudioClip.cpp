#include "engine/audio/AudioClip.h"

#include <cmath>
#include <sndfile.h>

#include "engine/core/Debug.h"
#include "engine/data/AssetDatabase.h"

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> interleaved)
    : channels_(std::max(1, channels)), frequency_(std::max(1, frequency)), data_(std::move(interleaved)) {
  data_.resize(data_.size() - data_.size() % size_t(channels_));
  frames_ = int(data_.size() / size_t(channels_));
  SetIdentity("", std::move(name));
}

AudioClip::AudioClip(std::string name, int channels, int frequency, int frames, float hertz, float amplitude)
    : channels_(channels),
      frequency_(frequency),
      frames_(frames),
      hertz_(hertz),
      amplitude_(amplitude),
      made_((size_t(frames) >> kBlockShift) + 1, 0),
      data_(size_t(frames) * size_t(channels)) {
  SetIdentity("", std::move(name));
}

std::unique_ptr<AudioClip> AudioClip::Read(const std::string& file, std::string& error) {
  SF_INFO info{};
  SNDFILE* f = sf_open(file.c_str(), SFM_READ, &info);
  if (!f) {
    error = sf_strerror(nullptr);
    return nullptr;
  }
  constexpr sf_count_t kMaxFrames = sf_count_t(48000) * 60 * 30;  // half an hour
  if (info.channels < 1 || info.samplerate < 1 || info.frames < 0 || info.frames > kMaxFrames) {
    sf_close(f);
    error = "unsupported layout: " + std::to_string(info.channels) + " channels, " + std::to_string(info.samplerate) +
            " Hz, " + std::to_string(info.frames) + " frames";
    return nullptr;
  }
  std::vector<float> data(size_t(info.frames) * size_t(info.channels));
  const sf_count_t read = sf_readf_float(f, data.data(), info.frames);
  sf_close(f);
  data.resize(size_t(std::max<sf_count_t>(0, read)) * size_t(info.channels));
  std::string name = file.substr(file.find_last_of('/') + 1);
  name = name.substr(0, name.find_last_of('.'));
  return std::make_unique<AudioClip>(name, info.channels, info.samplerate, std::move(data));
}

std::unique_ptr<Asset> AudioClip::Load(const std::string& path, const nlohmann::json& data, std::string& error) {
  for (auto it = data.begin(); it != data.end(); ++it)
    if (it.key() != "kind" && it.key() != "file" && it.key() != "tone") {
      error = path + ": unknown field '" + it.key() + "'";
      return nullptr;
    }
  const bool hasFile = data.contains("file"), hasTone = data.contains("tone");
  if (hasFile == hasTone) {
    error = path + ": needs either \"file\" or \"tone\"";
    return nullptr;
  }
  std::string name = path.substr(path.find_last_of('/') + 1);
  name = name.substr(0, name.find_last_of('.'));
  std::unique_ptr<AudioClip> clip;
  if (hasFile) {
    if (!data["file"].is_string()) {
      error = path + ": file needs a path";
      return nullptr;
    }
    std::string why;
    clip = Read(AssetDatabase::FilePath(data["file"].get<std::string>()), why);
    if (!clip) {
      error = path + ": cannot read '" + data["file"].get<std::string>() + "': " + why;
      return nullptr;
    }
  } else {
    const nlohmann::json& tone = data["tone"];
    const auto number = [&tone](const char* key, double fallback) {
      return tone.is_object() && tone.contains(key) && tone[key].is_number() ? tone[key].get<double>() : fallback;
    };
    const double hertz = number("hertz", -1.0), seconds = number("seconds", -1.0);
    if (!(hertz > 0.0) || !(seconds > 0.0) || seconds > 600.0) {
      error = path + ": tone needs a positive hertz and seconds (at most 600)";
      return nullptr;
    }
    clip = Tone(name, float(hertz), float(seconds));
  }
  clip->SetIdentity("", name);
  return clip;
}

ENGINE_REGISTER_LOADER(AudioClip, &AudioClip::Load)

AudioClip* AudioClip::LoadFile(const std::string& path) {
  AssetDatabase& db = AssetDatabase::Get();
  if (auto* found = dynamic_cast<AudioClip*>(db.Find(path))) return found;
  std::string error;
  std::unique_ptr<AudioClip> clip = Read(AssetDatabase::FilePath(path), error);
  if (!clip) {
    Debug::LogError("AudioClip: cannot read '" + path + "': " + error);
    return nullptr;
  }
  return dynamic_cast<AudioClip*>(db.Add(path, std::move(clip)));
}

std::unique_ptr<AudioClip> AudioClip::Tone(std::string name, float hertz, float seconds, int frequency, int channels,
                                           float amplitude) {
  frequency = std::max(1, frequency);
  channels = std::max(1, channels);
  const int frames = std::max(0, int(std::lround(double(seconds) * frequency)));
  return std::unique_ptr<AudioClip>(new AudioClip(std::move(name), channels, frequency, frames, hertz, amplitude));
}

void AudioClip::MakeToneBlock(size_t block) const {
  made_[block] = 1;
  const int first = int(block << kBlockShift);
  const int end = std::min(frames_, first + (1 << kBlockShift));
  for (int i = first; i < end; ++i) {
    const float v = amplitude_ * float(std::sin(2.0 * 3.14159265358979323846 * double(hertz_) * i / frequency_));
    for (int c = 0; c < channels_; ++c) data_[size_t(i) * size_t(channels_) + size_t(c)] = v;
  }
}

bool AudioClip::GetData(std::vector<float>& out, int offsetFrames) const {
  if (offsetFrames < 0 || offsetFrames >= samples()) return false;
  for (size_t i = 0; i < out.size(); ++i) {
    const size_t at = size_t(offsetFrames) * size_t(channels_) + i;
    if (at < data_.size() && !made_.empty()) MakeBlock(int(at / size_t(channels_)));
    out[i] = at < data_.size() ? data_[at] : 0.0f;
  }
  return true;
}

}  // namespace engine
