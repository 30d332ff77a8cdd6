#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Data loaded by path from the content folder (controllers, templates, tables, curves). Assets
// belong to the asset database of the engine that loaded them; one read from its file goes when
// the database unloads unused assets and nothing refers to it any more.
class Asset : public Object {
 public:
  ENGINE_TYPE(Asset, Object)
  const std::string& name() const override { return name_; }
  const std::string& path() const { return path_; }
  void SetIdentity(std::string path, std::string name) {
    path_ = std::move(path);
    name_ = std::move(name);
  }

  // A Ref points at the asset or at an object it holds, beyond the Refs the asset keeps itself.
  bool InUse() const {
    if (handle().use_count() > 1) return true;
    std::vector<HeldObject> held;
    HeldObjects(held);
    for (const HeldObject& h : held)
      if (h.object->handle().use_count() > 1 + h.ownRefs) return true;
    return false;
  }

 protected:
  struct HeldObject {
    const Object* object;
    long ownRefs;  // Refs to it that the asset itself keeps
  };
  // The objects the asset owns beside itself that others may refer to (a template's objects).
  virtual void HeldObjects(std::vector<HeldObject>&) const {}

 private:
  void EngineDestroyNow() override {}
  std::string path_;
  std::string name_;
};

}  // namespace engine
