#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {

// Data loaded by path from the content folder (controllers, templates, tables, curves). Assets
// belong to the asset database of the engine that loaded them and live as long as it does.
class Asset : public Object {
 public:
  ENGINE_TYPE(Asset, Object)
  const std::string& name() const override { return name_; }
  const std::string& path() const { return path_; }
  void SetIdentity(std::string path, std::string name) {
    path_ = std::move(path);
    name_ = std::move(name);
  }

 private:
  void EngineDestroyNow() override {}
  std::string path_;
  std::string name_;
};

}  // namespace engine
