#include "engine/animation/StateMachineBehaviour.h"

#include <map>

#include "engine/data/AssetDatabase.h"
#include "engine/data/Reflector.h"
#include "engine/data/StrictReader.h"

namespace engine {

namespace {

std::map<std::string, StateMachineBehaviour::Factory, std::less<>>& registry() {
  static std::map<std::string, StateMachineBehaviour::Factory, std::less<>> types;
  return types;
}

// Settings of a placement may name assets; nothing else in a controller file has an id.
class AssetReferences : public ReferenceContext {
 public:
  explicit AssetReferences(std::vector<std::string>& errors) : errors_(errors) {}
  Object* Resolve(const std::string& text, const std::string& field) override {
    if (text.rfind("asset:", 0) != 0) {
      errors_.push_back(field + ": only \"asset:path\" references are possible here, not '" + text + "'");
      return nullptr;
    }
    Asset* asset = AssetDatabase::Get().Load(text);
    if (!asset) errors_.push_back(field + ": the asset '" + text + "' cannot be loaded");
    return asset;
  }
  std::string Name(const Object* target) override {
    auto* asset = dynamic_cast<const Asset*>(target);
    return asset ? "asset:" + asset->path() : std::string();
  }

 private:
  std::vector<std::string>& errors_;
};

}  // namespace

void StateMachineBehaviour::RegisterType(const std::string& name, Factory factory) { registry()[name] = factory; }

bool StateMachineBehaviour::IsRegistered(std::string_view name) { return registry().find(name) != registry().end(); }

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view name, const nlohmann::json& settings,
                                                                     std::vector<std::string>& errors) {
  auto it = registry().find(name);
  if (it == registry().end()) return nullptr;
  auto behaviour = it->second(settings, errors);
  if (behaviour) behaviour->typeName_ = it->first;
  return behaviour;
}

void StateMachineBehaviour::ReadSettings(void* record, void (*reflect)(Reflector&), const nlohmann::json& settings,
                                         std::vector<std::string>& errors) {
  // Settings that are not an object give no fields.
  static const nlohmann::json none = nlohmann::json::object();
  AssetReferences refs(errors);
  StrictReader reader(&refs, {"type"});
  reader.ReadRecord(settings.is_object() ? settings : none, record, reflect);
  for (const FieldError& e : reader.errors()) errors.push_back(e.Text());
}

}  // namespace engine
