#pragma once
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/data/Reflector.h"

namespace engine {

class HierarchyCopy;
class Template;

// Reads objects in the scene-file format in two passes: first every object and component (in a
// scene of its own that is not live, so nothing wakes), then every field, once all the objects
// that references may name exist. Commit moves the result into its scene. The first fault stops
// the reading; its message names the file, the object, the component and the field.
class SceneReader : public ReferenceContext {
 public:
  explicit SceneReader(std::string file);

  // A file's top level: a JSON object with the current "version" and no keys but the given ones.
  bool CheckHeader(const nlohmann::json& data, std::initializer_list<const char*> keys);
  // Pass one: an object with its components and children, as a root or under `parent` (an object
  // this reader built). Null after a fault. Pass two reads the fields from `data`, which must
  // live until then.
  SceneObject* Build(const nlohmann::json& data, SceneObject* parent = nullptr);
  // Pass two: the fields of every component built, references resolved.
  bool ReadFields();
  // Moves the built roots, in order, into `scene`; they wake there at once if it is live.
  void Commit(Scene& scene);

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  std::map<std::string, Ref<Object>, std::less<>> TakeIds() { return std::move(ids_); }

  // "@id" of this file, "asset:path" (templates: "asset:path@id"), either followed by "#Type" for
  // that component of the named object. An object of this file that is a template instance with
  // an id also lends the template's ids: "@instance/innerId" names the instance's copy of it.
  Object* Resolve(const std::string& text, const std::string& field) override;
  // A whole template named by "asset:path" also fills a field that holds the template itself.
  Object* StandIn(Object* resolved) override;
  std::string Name(const Object*) override { return {}; }
  // Where the fields being read sit, for messages that do not stop the reading: "file: object
  // 'Door', component 'Mover'" (the file alone outside the field pass).
  std::string Location() const;

 private:
  struct Where {
    std::string object, component, field;
  };
  struct Pending {
    Ref<Component> component;
    const nlohmann::json* fields;
    Where where;
  };

  SceneObject* BuildAt(const nlohmann::json& data, SceneObject* parent, const std::string& parentPath);
  SceneObject* BuildInstance(const nlohmann::json& data, SceneObject* parent, const std::string& parentPath);
  bool ReadSettings(const nlohmann::json& data, SceneObject* object, const std::string& path);
  bool BuildComponents(const nlohmann::json& data, SceneObject* object, const std::string& path, bool instance);
  bool BuildChildren(const nlohmann::json& data, SceneObject* object, const std::string& path);
  bool AddId(const nlohmann::json& data, Object* target, const Where& where);
  // The ids of an instance's template, as "instanceId/innerId", naming the instance's copies.
  bool AddInnerIds(const nlohmann::json& data, const Template& templ, const HierarchyCopy& copy, const Where& where);
  void Fail(const Where& where, const std::string& message);
  Object* Unresolved(const std::string& field, const std::string& message);

  std::string file_;
  std::map<const Object*, Ref<Object>> templateOfRoot_;
  Scene staging_;
  std::vector<Pending> pending_;
  std::map<std::string, Ref<Object>, std::less<>> ids_;
  std::vector<FieldError> faults_;  // reference faults of the component being read
  const Where* reading_ = nullptr;  // the component whose fields are being read
  std::string error_;
};

}  // namespace engine
