#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/data/Asset.h"

namespace engine {

// A template asset: one object hierarchy, read from a file of kind "Template", kept in a store
// scene of its own that is never live, so its objects never wake. Copies are made with Instantiate.
//   {"kind": "Template", "version": 1, "root": { ...an object in the scene-file format... }}
class Template : public Asset {
 public:
  ENGINE_TYPE(Template, Asset)
  Template();
  ~Template() override;

  SceneObject* root() const;
  // An object or component of the template by its id in the file; null when there is none.
  Object* FindById(std::string_view id) const;
  // The id that `target` has in the template's file; empty when it has none.
  std::string IdOf(const Object* target) const;
  // Every id of the template's file with what it names.
  const std::map<std::string, Ref<Object>, std::less<>>& ids() const { return ids_; }
  const Scene& store() const { return *store_; }

  // The template of the current engine's asset database whose store holds `object`, or null.
  static Template* Owning(const SceneObject* object);

  // The built-in loader of the "Template" kind.
  static std::unique_ptr<Asset> Load(const std::string& path, const nlohmann::json& data, std::string& error);

 protected:
  // Every object and component of the hierarchy; the ids keep one Ref to each object they name.
  void HeldObjects(std::vector<HeldObject>& out) const override;

 private:
  std::unique_ptr<Scene> store_;
  std::map<std::string, Ref<Object>, std::less<>> ids_;
};

}  // namespace engine
