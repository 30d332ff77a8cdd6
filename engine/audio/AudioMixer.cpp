#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/data/AssetDatabase.h"

namespace engine {

ENGINE_REGISTER_LOADER(AudioMixer, &AudioMixer::Load)

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name) : mixer_(&mixer) { SetIdentity("", std::move(name)); }

AudioMixer::AudioMixer() { SetIdentity("", "AudioMixer"); }

std::unique_ptr<Asset> AudioMixer::Load(const std::string& path, const nlohmann::json& data, std::string& error) {
  auto mixer = std::make_unique<AudioMixer>();
  for (auto it = data.begin(); it != data.end(); ++it) {
    const std::string& key = it.key();
    if (key == "kind") continue;
    if (key == "groups") {
      if (!it->is_array()) {
        error = path + ": groups needs an array of names";
        return nullptr;
      }
      for (auto& g : *it) {
        if (!g.is_string() || g.get<std::string>().empty()) {
          error = path + ": groups needs an array of names";
          return nullptr;
        }
        mixer->AddGroup(g.get<std::string>());
      }
    } else if (key == "exposed") {
      if (!it->is_object()) {
        error = path + ": exposed needs an object of names to numbers";
        return nullptr;
      }
      for (auto p = it->begin(); p != it->end(); ++p) {
        if (!p->is_number()) {
          error = path + ": exposed parameter '" + p.key() + "' needs a number";
          return nullptr;
        }
        mixer->ExposeParameter(p.key(), p->get<float>());
      }
    } else {
      error = path + ": unknown field '" + key + "'";
      return nullptr;
    }
  }
  if (mixer->groups_.empty()) mixer->AddGroup("Master");
  return mixer;
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& name) {
  if (AudioMixerGroup* existing = group(name)) return existing;
  groups_.push_back(std::make_unique<AudioMixerGroup>(*this, name));
  return groups_.back().get();
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(const std::string& subPath) const {
  std::vector<AudioMixerGroup*> out;
  for (auto& g : groups_)
    if (g->name().find(subPath) != std::string::npos) out.push_back(g.get());
  return out;
}

AudioMixerGroup* AudioMixer::group(const std::string& name) const {
  for (auto& g : groups_)
    if (g->name() == name) return g.get();
  return nullptr;
}

void AudioMixer::ExposeParameter(const std::string& name, float value) { exposed_[name] = Parameter{value, value}; }

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
  auto it = exposed_.find(name);
  if (it == exposed_.end()) return false;
  value = it->second.value;
  return true;
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
  auto it = exposed_.find(name);
  if (it == exposed_.end() || !std::isfinite(value)) return false;
  it->second.value = value;
  return true;
}

bool AudioMixer::ClearFloat(const std::string& name) {
  auto it = exposed_.find(name);
  if (it == exposed_.end()) return false;
  it->second.value = it->second.initial;
  return true;
}

float AudioMixer::GroupGain(const AudioMixerGroup* g) const {
  float db = 0.0f;
  if (!g || !GetFloat(g->name() + "Volume", db)) return 1.0f;
  return std::pow(10.0f, std::min(db, 20.0f) / 20.0f);
}

}  // namespace engine
