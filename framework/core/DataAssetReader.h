#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/data/Asset.h"

namespace engine {
class Reflector;
}

namespace Tolvan {

// Builds a data asset from its file: every key but "kind" must be one of the fields its Reflect
// visits, and its references name other assets ("asset:path") only.
class DataAssetReader {
 public:
  template <class T>
  static std::unique_ptr<engine::Asset> Load(const std::string& path, const nlohmann::json& data, std::string& error) {
    auto asset = std::make_unique<T>();
    if (!Read(path, data, asset.get(), &T::Reflect, error)) return nullptr;
    return asset;
  }

 private:
  // record is the asset as the exact type whose Reflect is given.
  static bool Read(const std::string& path, const nlohmann::json& data, void* record,
                   void (*reflect)(engine::Reflector&), std::string& error);
};

}  // namespace Tolvan
