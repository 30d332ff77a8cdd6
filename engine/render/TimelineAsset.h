#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/data/Asset.h"

namespace engine {

// A timeline a director plays. Headless it has no tracks to drive, only its length. From a file of
// kind "TimelineAsset": {"kind": "TimelineAsset", "duration": 2.5}.
class TimelineAsset : public Asset {
 public:
  ENGINE_TYPE(TimelineAsset, Asset)

  double duration = 0.0;

  static std::unique_ptr<Asset> Load(const std::string& path, const nlohmann::json& data, std::string& error);
};

}  // namespace engine
