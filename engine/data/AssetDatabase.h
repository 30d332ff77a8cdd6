#pragma once
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/Asset.h"

namespace engine {

// Loads assets by path (relative to the content folder, e.g. "controllers/creature.json") and keeps
// each one once. A file's top-level "kind" names the loader that builds it.
class AssetDatabase : public EngineModule {
 public:
  using Loader = std::function<std::unique_ptr<Asset>(const std::string& path, const nlohmann::json& data,
                                                      std::string& error)>;

  // The database of the current engine.
  static AssetDatabase& Get();

  // The loaders by kind and the content root are process-wide, like the type registry: they say
  // how files are read, not what one engine holds. The loaded assets belong to each engine.
  // An empty loader forgets the kind.
  static void RegisterLoader(const std::string& kind, Loader loader);
  static void SetContentRoot(std::string root);  // default: the repository's content/ folder
  static const std::string& contentRoot();
  // The file of an asset path: under the content root unless the path is absolute.
  static std::string FilePath(const std::string& path);

  // Null with a logged error naming the file when it is missing or broken.
  Asset* Load(const std::string& path);
  template <class T>
  T* Load(const std::string& path) {
    Asset* a = Load(path);
    return a ? dynamic_cast<T*>(a) : nullptr;
  }
  // Null with the reason in `error` and nothing logged; for loaders that report on their own.
  Asset* Load(const std::string& path, std::string& error);
  // Adds an asset built in code under a path; replaces none.
  Asset* Add(const std::string& path, std::unique_ptr<Asset> asset);
  Asset* Find(const std::string& path) const;
  // Every loaded asset, by path.
  std::vector<Asset*> assets() const;
  // Forgets every loaded asset; their refs read empty.
  void Clear();
  // Unloads every asset read from its file that nothing refers to any more (see Asset::InUse);
  // a later Load reads it again. Assets added in code stay: nothing could bring them back.
  // Returns how many went.
  int UnloadUnusedAssets();
  // How often unloading was asked for.
  int unloadRequests() const { return unloadRequests_; }

 private:
  std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets_;
  std::set<std::string, std::less<>> fromFiles_;
  std::set<std::string, std::less<>> loading_;  // guards against assets that include themselves
  int unloadRequests_ = 0;
};

}  // namespace engine

// Makes a loader known for a file kind. Put it in a .cpp file; the build collects it into the
// library's registration function with the types.
#define ENGINE_REGISTER_LOADER(Kind, loaderFunction) \
  extern "C" void ENGINE_REGISTRATION(loader, Kind)() { ::engine::AssetDatabase::RegisterLoader(#Kind, loaderFunction); }
