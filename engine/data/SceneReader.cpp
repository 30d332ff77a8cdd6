/*
 * Builds the objects of a scene file in a private staging scene, then fills in their fields, then
 * moves them to the real scene. The building pass creates objects, template copies and components,
 * records ids and queues each component's field values. ReadFields works through that queue, and
 * the field codecs call back into Resolve and StandIn for references. The calls must run in the
 * order CheckHeader, Build, ReadFields, Commit, and the parsed JSON has to outlive ReadFields. The
 * first fault is kept and stops the rest.
 */
#include "engine/data/SceneReader.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/data/AssetDatabase.h"
#include "engine/data/HierarchyCopy.h"
#include "engine/data/SceneFiles.h"
#include "engine/data/StrictReader.h"
#include "engine/data/Template.h"

namespace engine {

namespace {
using nlohmann::json;

// A key not listed here fails the load, so a new setting must be added both here and in
// ReadSettings. "template" is left out because BuildAt sends such entries to BuildInstance, which
// admits the key itself.
const std::vector<std::string> kObjectKeys = {"id",       "name",     "active", "tag",   "layer",      "static",
                                              "position", "rotation", "euler",  "scale", "components", "children"};
const std::vector<std::string> kComponentKeys = {"type", "id", "enabled", "fields"};

bool Allowed(const std::vector<std::string>& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Needs exactly n numbers. On false, `out` may already hold the leading values, so callers must
// not use it.
bool Floats(const json& j, size_t n, float* out) {
  if (!j.is_array() || j.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}

// Euler angles in degrees, applied z first, then x, then y.
glm::quat FromEuler(const glm::vec3& degrees) {
  glm::quat qx = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
  // A quaternion product applies its rightmost factor first. For (90, 0, 90) the x axis is turned
  // onto y by qz, then onto z by qx; with qx first it would end on y.
  return qy * qx * qz;
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

std::string Located(const std::string& file, const std::string& object, const std::string& component) {
  std::string text = file;
  if (!object.empty()) text += ": object " + Quoted(object);
  if (!component.empty()) text += ", component " + Quoted(component);
  return text;
}

// The parts of a reference: "@id#Type" or "asset:path@id#Type", the last two parts optional for
// assets and "#Type" optional for ids.
struct ReferenceText {
  bool asset = false;
  std::string path, id, type;

  // Cuts the text from the right, first at '#', then at '@'.
  // "asset:templates/x.json@door#Transform" gives type "Transform", id "door" and path
  // "templates/x.json"; "@door" gives only an id. A separator with nothing after it is refused, as
  // is an empty path.
  bool Parse(std::string_view text) {
    if (auto hash = text.rfind('#'); hash != std::string_view::npos) {
      type = std::string(text.substr(hash + 1));
      text = text.substr(0, hash);
      if (type.empty()) return false;
    }
    constexpr std::string_view prefix = "asset:";
    if (text.substr(0, prefix.size()) == prefix) {
      asset = true;
      text = text.substr(prefix.size());
      if (auto at = text.rfind('@'); at != std::string_view::npos) {
        id = std::string(text.substr(at + 1));
        text = text.substr(0, at);
        if (id.empty()) return false;
      }
      path = std::string(text);
      return !path.empty();
    }
    if (text.empty() || text[0] != '@') return false;
    id = std::string(text.substr(1));
    return !id.empty();
  }
};

}  // namespace

// `file` has been moved from by the time staging_ is made, so its name is built from file_.
// Members are initialised in declaration order, so file_ must be declared before staging_.
SceneReader::SceneReader(std::string file) : file_(std::move(file)), staging_("Loading " + file_) {}

// Keeps the first fault and ignores later ones, which are often only its consequences. A full
// message reads "scenes/a.json: object 'Door', component 'Mover', field 'speed': expected a
// number".
void SceneReader::Fail(const Where& where, const std::string& message) {
  if (failed()) return;
  error_ = Located(file_, where.object, where.component);
  if (!where.field.empty()) error_ += ", field " + Quoted(where.field);
  error_ += ": " + message;
}

// Names the object and component only while ReadFields is reading one; at other times it is just
// the file.
std::string SceneReader::Location() const {
  return reading_ ? Located(file_, reading_->object, reading_->component) : file_;
}

bool SceneReader::CheckHeader(const json& data, std::initializer_list<const char*> keys) {
  if (!data.is_object()) {
    Fail({}, "the file must hold a JSON object");
    return false;
  }
  for (auto it = data.begin(); it != data.end(); ++it) {
    bool known = it.key() == "version";
    for (const char* k : keys) known = known || it.key() == k;
    if (!known) {
      Fail({"", "", it.key()}, "unknown key");
      return false;
    }
  }
  auto version = data.find("version");
  // The number must be stored as an integer: 1 passes, while 1.0 and "1" are refused.
  if (version == data.end() || !version->is_number_integer()) {
    Fail({"", "", "version"}, "the file needs a whole-number \"version\" (this build reads " +
                                  std::to_string(kSceneFileVersion) + ")");
    return false;
  }
  if (version->get<int64_t>() != kSceneFileVersion) {
    Fail({"", "", "version"}, "version " + std::to_string(version->get<int64_t>()) +
                                  " is not one this build reads (" + std::to_string(kSceneFileVersion) + ")");
    return false;
  }
  return true;
}

// Walks up from the parent to make the path used in messages: for a parent "Hinge" under "Door" it
// is "Door/Hinge".
SceneObject* SceneReader::Build(const json& data, SceneObject* parent) {
  std::string parentPath;
  for (SceneObject* o = parent; o; o = o->parentObject())
    parentPath = parentPath.empty() ? o->name() : o->name() + "/" + parentPath;
  return BuildAt(data, parent, parentPath);
}

SceneObject* SceneReader::BuildAt(const json& data, SceneObject* parent, const std::string& parentPath) {
  if (failed()) return nullptr;
  // Stands for the object in messages until its name has been read.
  std::string unnamed = parentPath.empty() ? "(unnamed)" : parentPath + "/(unnamed)";
  if (!data.is_object()) {
    Fail({unnamed, "", ""}, "an object entry must be a JSON object");
    return nullptr;
  }
  if (data.contains("template")) return BuildInstance(data, parent, parentPath);

  std::string name = "New Game Object";
  if (auto n = data.find("name"); n != data.end()) {
    if (!n->is_string()) {
      Fail({unnamed, "", "name"}, "expected a text");
      return nullptr;
    }
    name = n->get<std::string>();
  }
  std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  for (auto it = data.begin(); it != data.end(); ++it)
    if (!Allowed(kObjectKeys, it.key())) {
      Fail({path, "", it.key()}, "unknown key");
      return nullptr;
    }
  // A root is created in staging_ and a child under its parent, so nothing reaches the target
  // scene if a later step fails.
  SceneObject* object = parent ? SceneObject::Create(name, parent->transform()) : SceneObject::Create(name, &staging_);
  // The chain stops at the first step that fails. The half-built object then stays in staging_,
  // which is not committed after a fault.
  if (!AddId(data, object, {path, "", "id"}) || !ReadSettings(data, object, path) ||
      !BuildComponents(data, object, path, false) || !BuildChildren(data, object, path))
    return nullptr;
  return object;
}

SceneObject* SceneReader::BuildInstance(const json& data, SceneObject* parent, const std::string& parentPath) {
  const json& ref = data["template"];
  auto name = data.find("name");
  std::string shown = name != data.end() && name->is_string() ? name->get<std::string>() : "(template instance)";
  shown = parentPath.empty() ? shown : parentPath + "/" + shown;
  if (!ref.is_string()) {
    Fail({shown, "", "template"}, "expected \"asset:path\" of a template");
    return nullptr;
  }
  std::string assetPath = ref.get<std::string>();
  // The prefix is optional here: "asset:templates/x.json" and "templates/x.json" load the same
  // asset. 6 is the length of "asset:".
  if (assetPath.rfind("asset:", 0) == 0) assetPath = assetPath.substr(6);
  std::string reason;
  Asset* asset = AssetDatabase::Get().Load(assetPath, reason);
  auto* templ = dynamic_cast<Template*>(asset);
  // The cast gives null both for a failed load and for an asset of another type; `asset` tells the
  // two apart in the message.
  if (!templ) {
    Fail({shown, "", "template"}, asset ? "asset " + Quoted(assetPath) + " is a " + asset->GetType().shortName +
                                              ", not a template"
                                        : "template " + Quoted(assetPath) + " couldn't be loaded: " + reason);
    return nullptr;
  }
  // Checked before the copy is made, so that the name can be read below without a type error.
  if (name != data.end() && !name->is_string()) {
    Fail({shown, "", "name"}, "expected a text");
    return nullptr;
  }

  // Each instance gets its own copy. The HierarchyCopy is kept until AddInnerIds has used it to
  // map template objects to their copies.
  HierarchyCopy copy(templ->root());
  SceneObject* object = copy.Build(staging_);
  if (parent) object->transform()->SetParent(parent->transform(), false);
  // Without a "name" key the instance keeps the name of the template's root.
  if (name != data.end()) object->SetName(name->get<std::string>());
  std::string path = parentPath.empty() ? object->name() : parentPath + "/" + object->name();
  for (auto it = data.begin(); it != data.end(); ++it)
    if (it.key() != "template" && !Allowed(kObjectKeys, it.key())) {
      Fail({path, "", it.key()}, "unknown key");
      return nullptr;
    }
  // AddId has to come before AddInnerIds, which reads "id" as a string without checking it.
  // ReadSettings then overrides the copied values.
  if (!AddId(data, object, {path, "", "id"}) || !AddInnerIds(data, *templ, copy, {path, "", "id"}) ||
      !ReadSettings(data, object, path) || !BuildComponents(data, object, path, true) || !BuildChildren(data, object, path))
    return nullptr;
  return object;
}

// Makes the template's inner ids reachable under the instance's id: with instance id "door1" and
// inner id "hinge", "@door1/hinge" names the hinge of this copy. An instance without an id exposes
// none of them.
bool SceneReader::AddInnerIds(const json& data, const Template& templ, const HierarchyCopy& copy, const Where& where) {
  auto id = data.find("id");
  if (id == data.end()) return true;
  for (const auto& [inner, target] : templ.ids()) {
    Object* mine = copy.CopyOf(target.get());
    // An id whose target has no counterpart in the copy is skipped, not reported.
    if (!mine) continue;
    const std::string text = id->get<std::string>() + "/" + inner;
    // Ids may contain '/', so another entry of the file may already have taken the joined text.
    if (!ids_.emplace(text, Ref<Object>(mine)).second) {
      Fail(where, "the id " + Quoted(text) + " is used twice in this file");
      return false;
    }
  }
  return true;
}

// An absent key leaves the present value alone, which is the default on a new object and the
// template's value on an instance.
bool SceneReader::ReadSettings(const json& data, SceneObject* object, const std::string& path) {
  auto bad = [&](const char* field, const std::string& message) {
    Fail({path, "", field}, message);
    return false;
  };
  Transform* t = object->transform();
  float f[4];
  if (auto it = data.find("active"); it != data.end()) {
    if (!it->is_boolean()) return bad("active", "expected a boolean");
    object->SetActive(it->get<bool>());
  }
  if (auto it = data.find("tag"); it != data.end()) {
    if (!it->is_string()) return bad("tag", "expected a text");
    object->SetTag(it->get<std::string>());
  }
  if (auto it = data.find("layer"); it != data.end()) {
    // The range is tested as 64-bit before narrowing; 4294967296 could otherwise turn into layer
    // 0.
    if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 31)
      return bad("layer", "expected a layer number from 0 to 31");
    object->SetLayer(it->get<int>());
  }
  if (auto it = data.find("static"); it != data.end()) {
    if (!it->is_boolean()) return bad("static", "expected a boolean");
    object->isStatic = it->get<bool>();
  }
  if (auto it = data.find("position"); it != data.end()) {
    if (!Floats(*it, 3, f)) return bad("position", "expected an array of 3 numbers");
    t->SetLocalPosition({f[0], f[1], f[2]});
  }
  auto rotation = data.find("rotation");
  auto euler = data.find("euler");
  if (rotation != data.end() && euler != data.end()) return bad("euler", "give either \"rotation\" or \"euler\", not both");
  if (rotation != data.end()) {
    if (!Floats(*rotation, 4, f)) return bad("rotation", "expected an array of 4 numbers (x, y, z, w)");
    // The file stores x, y, z, w, but this constructor takes w first, hence f[3] in front.
    glm::quat q(f[3], f[0], f[1], f[2]);
    // The negated comparison also refuses a NaN length.
    if (!(glm::length(q) > 1e-6f)) return bad("rotation", "a rotation cannot have zero length");
    t->SetLocalRotation(q);
  }
  if (euler != data.end()) {
    if (!Floats(*euler, 3, f)) return bad("euler", "expected an array of 3 angles in degrees");
    t->SetLocalRotation(FromEuler({f[0], f[1], f[2]}));
  }
  if (auto it = data.find("scale"); it != data.end()) {
    if (!Floats(*it, 3, f)) return bad("scale", "expected an array of 3 numbers");
    t->SetLocalScale({f[0], f[1], f[2]});
  }
  return true;
}

bool SceneReader::BuildComponents(const json& data, SceneObject* object, const std::string& path, bool instance) {
  auto list = data.find("components");
  if (list == data.end()) return true;
  if (!list->is_array()) {
    Fail({path, "", "components"}, "expected an array of components");
    return false;
  }
  // In a template instance the n-th entry of a type overrides the n-th component of that type on
  // the copy's root; entries beyond those add components.
  std::map<const TypeInfo*, int> seenOfType;
  for (size_t i = 0; i < list->size(); ++i) {
    const json& entry = (*list)[i];
    // Entries are numbered from 1 in messages until their type name is known.
    std::string label = "#" + std::to_string(i + 1);
    if (!entry.is_object()) {
      Fail({path, label, ""}, "a component entry must be a JSON object");
      return false;
    }
    auto typeText = entry.find("type");
    if (typeText == entry.end() || !typeText->is_string()) {
      Fail({path, label, "type"}, "a component needs its \"type\" name");
      return false;
    }
    label = typeText->get<std::string>();
    for (auto it = entry.begin(); it != entry.end(); ++it)
      if (!Allowed(kComponentKeys, it.key())) {
        Fail({path, label, it.key()}, "unknown key");
        return false;
      }
    const TypeInfo* type = TypeInfo::FindByName(label);
    if (!type) {
      Fail({path, label, "type"}, "unknown component type " + Quoted(label));
      return false;
    }
    // The transform comes with the object and is set through the object's own keys, so it cannot
    // be listed here.
    if (type->IsA(Transform::StaticType())) {
      Fail({path, label, "type"}, "every object has its transform; set \"position\", \"rotation\" and \"scale\"");
      return false;
    }
    Component* component = nullptr;
    if (instance) {
      // Counts earlier entries of this exact type. For the second "Mover" entry wanted is 1: the
      // first Mover found lowers it to 0 and the second is taken. Components of other types do not
      // lower it, since && skips the decrement.
      int wanted = seenOfType[type]++;
      for (auto& c : object->components())
        if (&c->GetType() == type && wanted-- == 0) {
          component = c.get();
          break;
        }
    }
    if (!component) {
      // Only a component to be added needs a factory; one matched on the copy already exists.
      if (!type->factory) {
        Fail({path, label, "type"}, "the type " + Quoted(label) + " cannot be created (abstract or not registered)");
        return false;
      }
      component = object->AddComponent(*type);
    }
    if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
      if (!enabled->is_boolean()) {
        Fail({path, label, "enabled"}, "expected a boolean");
        return false;
      }
      component->SetEnabled(enabled->get<bool>());
    }
    if (!AddId(entry, component, {path, label, "id"})) return false;
    // Static because pending_ keeps a pointer to it after this call returns.
    static const json kNoFields = json::object();
    const json* fields = &kNoFields;
    if (auto f = entry.find("fields"); f != entry.end()) {
      if (!f->is_object()) {
        Fail({path, label, "fields"}, "expected an object of field values");
        return false;
      }
      fields = &*f;
    }
    // Values are not read yet, because a reference may name an object that is built later.
    // `fields` points into the caller's JSON, which must stay alive and unchanged until ReadFields
    // is done.
    pending_.push_back({Ref<Component>(component), fields, {path, label, ""}});
  }
  return true;
}

bool SceneReader::BuildChildren(const json& data, SceneObject* object, const std::string& path) {
  auto list = data.find("children");
  if (list == data.end()) return true;
  if (!list->is_array()) {
    Fail({path, "", "children"}, "expected an array of objects");
    return false;
  }
  // Recurses depth first, with this object's path as the prefix for its children.
  for (auto& child : *list)
    if (!BuildAt(child, object, path)) return false;
  return true;
}

// Objects and components share one id table, so a component cannot reuse an object's id. A missing
// id is fine; the target just cannot be named by "@id".
bool SceneReader::AddId(const json& data, Object* target, const Where& where) {
  auto id = data.find("id");
  if (id == data.end()) return true;
  if (!id->is_string() || id->get<std::string>().empty()) {
    Fail(where, "expected a non-empty text");
    return false;
  }
  std::string text = id->get<std::string>();
  // Parse splits references at these characters, so an id holding one could not be named reliably.
  if (text.find_first_of("@#") != std::string::npos) {
    Fail(where, "an id cannot hold '@' or '#'");
    return false;
  }
  // emplace does not replace an existing entry, so its result shows the duplicate.
  if (!ids_.emplace(text, Ref<Object>(target)).second) {
    Fail(where, "the id " + Quoted(text) + " is used twice in this file");
    return false;
  }
  return true;
}

// Second pass, run once everything is built and ids_ is complete. It stops at the first component
// with a fault and reports one fault for it: an unknown key first, then a value error, then an
// unresolved reference.
bool SceneReader::ReadFields() {
  for (auto& p : pending_) {
    if (failed()) return false;
    Component* component = p.component.get();
    // The component may be gone by now, in which case its values are dropped.
    if (!component) continue;
    faults_.clear();
    StrictReader reader(this);
    // Lets Location name this component during the read; cleared right after, as it points into
    // pending_.
    reading_ = &p.where;
    reader.ReadComponent(*p.fields, component);
    reading_ = nullptr;
    if (!reader.unknownKeys().empty()) {
      Fail({p.where.object, p.where.component, reader.unknownKeys().front()},
           "no such field on " + component->GetType().shortName);
      return false;
    }
    if (!reader.errors().empty()) {
      const FieldError& first = reader.errors().front();
      Fail({p.where.object, p.where.component, first.path}, first.message);
      return false;
    }
    // The Ref codec returns silently when Resolve gives null, so an unresolved reference shows up
    // only in faults_. Without this check the field would keep its old value and the load would
    // succeed.
    if (!faults_.empty()) {
      Fail({p.where.object, p.where.component, faults_.front().path}, faults_.front().message);
      return false;
    }
  }
  return !failed();
}

// Records the fault for ReadFields and returns null, so that Resolve can report and leave in one
// statement.
Object* SceneReader::Unresolved(const std::string& field, const std::string& message) {
  faults_.push_back({field, message});
  return nullptr;
}

// Finds the base target first, an asset, a template part or an id of this file, and then applies
// "#Type" to it.
Object* SceneReader::Resolve(const std::string& text, const std::string& field) {
  ReferenceText ref;
  if (!ref.Parse(text))
    return Unresolved(field, Quoted(text) + " is not a reference (\"@id\" or \"asset:path\", with \"#Type\" after either)");
  Object* target = nullptr;
  if (ref.asset) {
    std::string reason;
    Asset* asset = AssetDatabase::Get().Load(ref.path, reason);
    if (!asset) return Unresolved(field, "asset " + Quoted(ref.path) + " couldn't be loaded: " + reason);
    if (auto* templ = dynamic_cast<Template*>(asset)) {
      target = ref.id.empty() ? static_cast<Object*>(templ->root()) : templ->FindById(ref.id);
      if (!target) return Unresolved(field, "template " + Quoted(ref.path) + " has no id " + Quoted(ref.id));
      // Remembers which template this root came from, for StandIn. A part named by '@' is not
      // entered, so it does not stand for the whole template.
      if (ref.id.empty()) templateOfRoot_[target] = templ;
    } else {
      if (!ref.id.empty() || !ref.type.empty())
        return Unresolved(field, Quoted(text) + ": only templates have parts to name with '@' or '#'");
      target = asset;
    }
  } else {
    auto it = ids_.find(ref.id);
    // An id whose object has since gone counts as unknown.
    if (it == ids_.end() || !it->second)
      return Unresolved(field, "no object or component has the id " + Quoted(ref.id) + " in this file");
    target = it->second.get();
  }
  if (!ref.type.empty()) {
    const TypeInfo* type = TypeInfo::FindByName(ref.type);
    if (!type) return Unresolved(field, Quoted(text) + ": unknown component type " + Quoted(ref.type));
    auto* object = dynamic_cast<SceneObject*>(target);
    // A component leads to its owner first, so "@mover#Transform" is the transform of the object
    // that the component "mover" sits on.
    if (auto* c = dynamic_cast<Component*>(target)) object = c->sceneObject();
    Component* component = object ? object->GetComponent(*type) : nullptr;
    if (!component) return Unresolved(field, Quoted(text) + ": the object has no " + ref.type + " component");
    target = component;
  }
  return target;
}

// Serves fields that expect the template itself. For "asset:templates/x.json" Resolve returns the
// root object; when the codec cannot cast that to the field's type, it asks here and gets the
// Template.
Object* SceneReader::StandIn(Object* resolved) {
  auto it = templateOfRoot_.find(resolved);
  return it == templateOfRoot_.end() ? nullptr : it->second.get();
}

void SceneReader::Commit(Scene& scene) {
  // The roots are listed first because TakeRoot changes the staging scene's own list while they
  // are moved.
  std::vector<SceneObject*> roots;
  for (auto& r : staging_.roots()) roots.push_back(r.get());
  for (auto* r : roots) scene.AddRoot(staging_.TakeRoot(r));
  // All roots are in the scene before the first is refreshed. Refreshing may wake objects, which
  // can remove other roots, so they are held as Refs and tested before use.
  std::vector<Ref<SceneObject>> refs(roots.begin(), roots.end());
  for (auto& r : refs)
    if (r) SceneObject::RefreshActive(r.get());
}

}  // namespace engine
