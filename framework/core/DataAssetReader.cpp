#include "framework/core/DataAssetReader.h"

#include "engine/data/AssetDatabase.h"
#include "engine/data/Reflector.h"
#include "engine/data/Template.h"

namespace Tolvan {

namespace {

class AssetReferences : public engine::ReferenceContext {
 public:
  engine::Object* Resolve(const std::string& text, const std::string& field) override {
    if (text.rfind("asset:", 0) != 0) {
      Fail(field + ": a data asset refers to assets only (\"asset:path\"), not '" + text + "'");
      return nullptr;
    }
    std::string why;
    engine::Asset* asset = engine::AssetDatabase::Get().Load(text, why);
    if (!asset) Fail(field + ": " + text + ": " + why);
    return asset;
  }

  // A template stands for its root object where a reference expects an object, as in scene data.
  engine::Object* StandIn(engine::Object* object) override {
    auto* templ = dynamic_cast<engine::Template*>(object);
    return templ ? templ->root() : nullptr;
  }

  std::string Name(const engine::Object* target) override {
    auto* asset = dynamic_cast<const engine::Asset*>(target);
    return asset ? "asset:" + asset->path() : std::string();
  }

  std::string problems;

 private:
  void Fail(const std::string& message) { problems += (problems.empty() ? "" : "; ") + message; }
};

}  // namespace

bool DataAssetReader::Read(const std::string& path, const nlohmann::json& data, void* record,
                           void (*reflect)(engine::Reflector&), std::string& error) {
  if (!data.is_object()) {
    error = path + ": expected an object";
    return false;
  }
  nlohmann::json copy = data;
  AssetReferences refs;
  engine::Reflector reader(engine::Reflector::Mode::Read, copy, &refs);
  reader.SetRecord(record);
  reflect(reader);
  std::string problems = refs.problems;
  for (const auto& e : reader.errors()) problems += (problems.empty() ? "" : "; ") + e;
  for (auto it = data.begin(); it != data.end(); ++it)
    if (it.key() != "kind" && !reader.seen().count(it.key()))
      problems += (problems.empty() ? "" : "; ") + ("unknown field '" + it.key() + "'");
  if (!problems.empty()) {
    error = path + ": " + problems;
    return false;
  }
  return true;
}

}  // namespace Tolvan
