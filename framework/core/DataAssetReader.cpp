#include "framework/core/DataAssetReader.h"

#include "engine/data/AssetDatabase.h"
#include "engine/data/Reflector.h"
#include "engine/data/StrictReader.h"
#include "engine/data/Template.h"

namespace Tolvan {

namespace {

class AssetReferences : public engine::ReferenceContext {
 public:
  engine::Object* Resolve(const std::string& text, const std::string& field) override {
    if (text.rfind("asset:", 0) != 0) {
      faults.push_back({field, "a data asset refers to assets only (\"asset:path\"), not '" + text + "'"});
      return nullptr;
    }
    std::string why;
    engine::Asset* asset = engine::AssetDatabase::Get().Load(text, why);
    if (!asset) faults.push_back({field, text + ": " + why});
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

  std::vector<engine::FieldError> faults;
};

}  // namespace

bool DataAssetReader::Read(const std::string& path, const nlohmann::json& data, void* record,
                           void (*reflect)(engine::Reflector&), std::string& error) {
  AssetReferences refs;
  engine::StrictReader reader(&refs, {"kind"});
  reader.ReadRecord(data, record, reflect);
  // Reference faults before the others, as its log lines have always given them.
  std::vector<engine::FieldError> problems = refs.faults;
  problems.insert(problems.end(), reader.errors().begin(), reader.errors().end());
  if (!problems.empty()) {
    error = path + ": " + engine::JoinedText(problems);
    return false;
  }
  return true;
}

}  // namespace Tolvan
