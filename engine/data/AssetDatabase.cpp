#include "engine/data/AssetDatabase.h"

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/data/JsonFile.h"
#include "engine/data/Template.h"

namespace engine {

namespace {
std::map<std::string, AssetDatabase::Loader, std::less<>>& loaders() {
  static std::map<std::string, AssetDatabase::Loader, std::less<>> all{{"Template", &Template::Load}};
  return all;
}

std::string& root() {
  static std::string path = BLORINS_SOURCE_DIR "/content";
  return path;
}

// References name assets as "asset:path"; the database takes either form.
std::string AssetPath(const std::string& path) {
  constexpr std::string_view prefix = "asset:";
  return path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
}

std::string StemOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }
}  // namespace

AssetDatabase& AssetDatabase::Get() { return Engine::Current().OwnedModule<AssetDatabase>(); }

void AssetDatabase::RegisterLoader(const std::string& kind, Loader loader) {
  if (loader)
    loaders()[kind] = std::move(loader);
  else
    loaders().erase(kind);
}

void AssetDatabase::SetContentRoot(std::string path) { root() = std::move(path); }

const std::string& AssetDatabase::contentRoot() { return root(); }

std::string AssetDatabase::FilePath(const std::string& path) {
  std::string p = AssetPath(path);
  if (std::filesystem::path(p).is_absolute()) return p;
  return root() + "/" + p;
}

Asset* AssetDatabase::Load(const std::string& path) {
  std::string error;
  Asset* asset = Load(path, error);
  if (!asset) Debug::LogError("Asset '" + AssetPath(path) + "' couldn't be loaded: " + error);
  return asset;
}

Asset* AssetDatabase::Load(const std::string& rawPath, std::string& error) {
  std::string path = AssetPath(rawPath);
  if (Asset* cached = Find(path)) return cached;
  if (loading_.count(path)) {
    error = "it includes itself";
    return nullptr;
  }
  nlohmann::json data;
  if (!ReadJsonFile(FilePath(path), data, error)) return nullptr;
  auto kind = data.is_object() ? data.find("kind") : data.end();
  if (kind == data.end() || !kind->is_string()) {
    error = "the file has no \"kind\" text naming what it holds";
    return nullptr;
  }
  auto loader = loaders().find(kind->get<std::string>());
  if (loader == loaders().end()) {
    error = "no loader is registered for the kind '" + kind->get<std::string>() + "'";
    return nullptr;
  }
  std::unique_ptr<Asset> asset;
  loading_.insert(path);
  try {
    asset = loader->second(path, data, error);
  } catch (const std::exception& e) {
    asset.reset();
    error = e.what();
  }
  loading_.erase(path);
  if (!asset) {
    if (error.empty()) error = "its loader gave nothing";
    return nullptr;
  }
  asset->SetIdentity(path, asset->name().empty() ? StemOf(path) : asset->name());
  Asset* raw = asset.get();
  fromFiles_.insert(path);
  assets_.emplace(path, std::move(asset));
  return raw;
}

Asset* AssetDatabase::Add(const std::string& rawPath, std::unique_ptr<Asset> asset) {
  std::string path = AssetPath(rawPath);
  if (!asset) return nullptr;
  if (Find(path)) {
    Debug::LogWarning("Asset '" + path + "' is already loaded; the new one is dropped.");
    return nullptr;
  }
  asset->SetIdentity(path, asset->name().empty() ? StemOf(path) : asset->name());
  Asset* raw = asset.get();
  assets_.emplace(path, std::move(asset));
  return raw;
}

Asset* AssetDatabase::Find(const std::string& path) const {
  auto it = assets_.find(AssetPath(path));
  return it == assets_.end() ? nullptr : it->second.get();
}

std::vector<Asset*> AssetDatabase::assets() const {
  std::vector<Asset*> out;
  for (auto& [path, asset] : assets_) out.push_back(asset.get());
  return out;
}

void AssetDatabase::Clear() {
  assets_.clear();
  fromFiles_.clear();
}

int AssetDatabase::UnloadUnusedAssets() {
  ++unloadRequests_;
  int unloaded = 0;
  // An asset that goes may have held the last Ref to another: sweep again until none goes.
  for (bool again = true; again;) {
    again = false;
    for (auto it = assets_.begin(); it != assets_.end();) {
      if (!fromFiles_.count(it->first) || it->second->InUse()) {
        ++it;
        continue;
      }
      // Taken out of the table first: the asset's objects die as it goes.
      std::unique_ptr<Asset> gone = std::move(it->second);
      fromFiles_.erase(it->first);
      it = assets_.erase(it);
      gone.reset();
      ++unloaded;
      again = true;
    }
  }
  return unloaded;
}

}  // namespace engine
