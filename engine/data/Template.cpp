#include "engine/data/Template.h"

#include "engine/data/AssetDatabase.h"
#include "engine/data/Reflector.h"
#include "engine/data/SceneReader.h"

namespace engine {

Template::Template() : store_(std::make_unique<Scene>("Template", true)) {}

// The objects die with the store; they never woke, so no destruction steps are owed.
Template::~Template() = default;

SceneObject* Template::root() const {
  auto& roots = store_->roots();
  return roots.empty() ? nullptr : roots.front().get();
}

Object* Template::FindById(std::string_view id) const {
  auto it = ids_.find(id);
  return it == ids_.end() ? nullptr : it->second.get();
}

std::string Template::IdOf(const Object* target) const {
  for (auto& [id, ref] : ids_)
    if (ref.get() == target) return id;
  return {};
}

namespace {
// Counts the Refs that reflected fields hold, by target; names nothing.
class RefCounter : public ReferenceContext {
 public:
  Object* Resolve(const std::string&, const std::string&) override { return nullptr; }
  std::string Name(const Object* target) override {
    if (target) ++counts[target];
    return {};
  }
  std::map<const Object*, long> counts;
};
}  // namespace

void Template::HeldObjects(std::vector<HeldObject>& out) const {
  std::vector<const Object*> held;
  std::vector<const SceneObject*> open;
  for (const auto& root : store_->roots()) open.push_back(root.get());
  while (!open.empty()) {
    const SceneObject* object = open.back();
    open.pop_back();
    held.push_back(object);
    for (const auto& component : object->components()) held.push_back(component.get());
    for (const auto& child : object->children()) open.push_back(child.get());
  }
  // The template's own references among its objects, and its ids, do not keep it.
  RefCounter own;
  for (const auto& [id, ref] : ids_)
    if (const Object* target = ref.get()) ++own.counts[target];
  for (const Object* object : held) {
    auto* component = dynamic_cast<Component*>(const_cast<Object*>(object));
    if (!component || !component->GetType().reflect) continue;
    nlohmann::json scratch = nlohmann::json::object();
    Reflector writer(Reflector::Mode::Write, scratch, &own);
    writer.SetTarget(component);
    component->GetType().reflect(writer);
  }
  for (const Object* object : held) {
    auto it = own.counts.find(object);
    out.push_back({object, it == own.counts.end() ? 0 : it->second});
  }
}

Template* Template::Owning(const SceneObject* object) {
  if (!object || !object->scene() || !object->scene()->isTemplateStore()) return nullptr;
  for (Asset* asset : AssetDatabase::Get().assets())
    if (auto* t = dynamic_cast<Template*>(asset); t && t->store_.get() == object->scene()) return t;
  return nullptr;
}

std::unique_ptr<Asset> Template::Load(const std::string& path, const nlohmann::json& data, std::string& error) {
  SceneReader reader(path);
  if (!reader.CheckHeader(data, {"kind", "root"})) {
    error = reader.error();
    return nullptr;
  }
  auto root = data.find("root");
  if (root == data.end()) {
    error = path + ": a template needs a \"root\" object";
    return nullptr;
  }
  reader.Build(*root);
  if (!reader.failed()) reader.ReadFields();
  if (reader.failed()) {
    error = reader.error();
    return nullptr;
  }
  auto t = std::make_unique<Template>();
  reader.Commit(*t->store_);
  t->ids_ = reader.TakeIds();
  t->SetIdentity(path, t->root()->name());
  return t;
}

}  // namespace engine
