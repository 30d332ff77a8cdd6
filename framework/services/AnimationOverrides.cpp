#include "framework/services/AnimationOverrides.h"

#include <algorithm>

#include "engine/data/AssetDatabase.h"
#include "framework/core/HDebug.h"

namespace Tolvan {

AnimationOverrides::ClipMap AnimationOverrides::GetAllNestedOverrides() const {
  ClipMap map;
  std::vector<const AnimationOverrides*> path;
  AddTo(map, path);
  return map;
}

void AnimationOverrides::AddTo(ClipMap& map, std::vector<const AnimationOverrides*>& path) const {
  if (std::find(path.begin(), path.end(), this) != path.end()) {
    HDebug::LogError("AnimationOverrides '" + name() + "' nests itself; the inner copy is left out");
    return;
  }
  path.push_back(this);
  for (const auto& nested : _nestedOverrides)
    if (const AnimationOverrides* set = nested.get()) set->AddTo(map, path);
  for (const auto& pair : _overrides)
    if (const engine::AnimationClip* original = pair._originalClip.get()) map[original] = pair._overrideClip.get();
  path.pop_back();
}

namespace {

template <class T>
T* LoadRef(const nlohmann::json& value, const std::string& place, std::string& error) {
  if (value.is_null()) return nullptr;
  if (!value.is_string()) {
    error = place + ": expected a reference \"asset:path\"";
    return nullptr;
  }
  auto* asset = engine::AssetDatabase::Get().Load<T>(value.get<std::string>());
  if (!asset) error = place + ": '" + value.get<std::string>() + "' cannot be loaded";
  return asset;
}

}  // namespace

std::unique_ptr<engine::Asset> AnimationOverrides::Load(const std::string& path, const nlohmann::json& data,
                                                        std::string& error) {
  auto set = std::make_unique<AnimationOverrides>();
  for (auto it = data.begin(); it != data.end(); ++it)
    if (it.key() != "kind" && it.key() != "_overrides" && it.key() != "_nestedOverrides") {
      error = path + ": unknown field '" + it.key() + "'";
      return nullptr;
    }
  if (auto it = data.find("_overrides"); it != data.end()) {
    if (!it->is_array()) {
      error = path + ": _overrides must be an array";
      return nullptr;
    }
    for (size_t i = 0; i < it->size(); ++i) {
      const auto& pair = (*it)[i];
      std::string place = path + ": _overrides[" + std::to_string(i) + "]";
      if (!pair.is_object()) {
        error = place + ": expected an object";
        return nullptr;
      }
      AnimationOverride entry;
      for (auto f = pair.begin(); f != pair.end(); ++f) {
        if (f.key() == "_originalClip")
          entry._originalClip = LoadRef<engine::AnimationClip>(*f, place + "._originalClip", error);
        else if (f.key() == "_overrideClip")
          entry._overrideClip = LoadRef<engine::AnimationClip>(*f, place + "._overrideClip", error);
        else
          error = place + ": unknown field '" + f.key() + "'";
        if (!error.empty()) return nullptr;
      }
      set->_overrides.push_back(entry);
    }
  }
  if (auto it = data.find("_nestedOverrides"); it != data.end()) {
    if (!it->is_array()) {
      error = path + ": _nestedOverrides must be an array";
      return nullptr;
    }
    for (size_t i = 0; i < it->size(); ++i) {
      auto* nested = LoadRef<AnimationOverrides>((*it)[i], path + ": _nestedOverrides[" + std::to_string(i) + "]", error);
      if (!error.empty()) return nullptr;
      set->_nestedOverrides.emplace_back(nested);
    }
  }
  return set;
}

ENGINE_REGISTER_LOADER(AnimationOverrides, &AnimationOverrides::Load)

}  // namespace Tolvan
