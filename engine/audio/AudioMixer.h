#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/data/Asset.h"

namespace engine {

class AudioMixer;

// A bus of a mixer that sources play into; groups nest under the mixer's first group.
class AudioMixerGroup : public Asset {
 public:
  ENGINE_TYPE(AudioMixerGroup, Asset)
  AudioMixerGroup(AudioMixer& mixer, std::string name);
  AudioMixer* audioMixer() const { return mixer_; }

 private:
  AudioMixer* mixer_;
};

// A mixer asset: groups and exposed float parameters (volumes in decibels, pitches as factors).
//   {"kind": "AudioMixer", "groups": ["Master", "Music", "Sfx"],
//    "exposed": {"MusicVolume": 0, "SfxVolume": 0, "MasterPitch": 1}}
class AudioMixer : public Asset {
 public:
  ENGINE_TYPE(AudioMixer, Asset)

  AudioMixer();
  static std::unique_ptr<Asset> Load(const std::string& path, const nlohmann::json& data, std::string& error);

  AudioMixerGroup* AddGroup(const std::string& name);
  // Groups whose name contains `subPath`, in creation order; every group for an empty text.
  std::vector<AudioMixerGroup*> FindMatchingGroups(const std::string& subPath) const;
  AudioMixerGroup* group(const std::string& name) const;

  void ExposeParameter(const std::string& name, float value);
  // False, leaving `value` alone, when no parameter of that name is exposed.
  bool GetFloat(const std::string& name, float& value) const;
  bool SetFloat(const std::string& name, float value);
  // Puts the parameter back to the value it was exposed with.
  bool ClearFloat(const std::string& name);

  // The linear gain of a group: its "<group>Volume" parameter (decibels) when exposed, else 1.
  float GroupGain(const AudioMixerGroup* group) const;

 protected:
  // Sources refer to the groups.
  void HeldObjects(std::vector<HeldObject>& out) const override {
    for (const auto& group : groups_) out.push_back({group.get(), 0});
  }

 private:
  struct Parameter {
    float value;
    float initial;
  };
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::map<std::string, Parameter, std::less<>> exposed_;
};

}  // namespace engine
