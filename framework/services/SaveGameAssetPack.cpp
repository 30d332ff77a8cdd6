#include "framework/services/SaveGameAssetPack.h"

#include "engine/data/AssetDatabase.h"
#include "engine/data/Reflector.h"

void SaveGameAsset::Reflect(engine::Reflector& r) {
  r.Field("name", &SaveGameAsset::name);
  r.Field("asset", &SaveGameAsset::asset);
}

namespace Tolvan {

namespace {
// References of a pack are assets only.
class AssetReferences : public engine::ReferenceContext {
 public:
  std::string error;
  engine::Object* Resolve(const std::string& text, const std::string& field) override {
    if (text.rfind("asset:", 0) != 0) {
      Fail(field + ": a pack refers to assets only (\"asset:path\"), not '" + text + "'");
      return nullptr;
    }
    std::string why;
    engine::Asset* a = engine::AssetDatabase::Get().Load(text, why);
    if (!a) Fail(field + ": " + text + ": " + why);
    return a;
  }
  std::string Name(const engine::Object* target) override {
    auto* a = dynamic_cast<const engine::Asset*>(target);
    return a ? "asset:" + a->path() : std::string();
  }

 private:
  void Fail(const std::string& message) {
    if (error.empty()) error = message;
  }
};

std::unique_ptr<engine::Asset> LoadPack(const std::string&, const nlohmann::json& data, std::string& error) {
  auto pack = std::make_unique<SaveGameAssetPack>();
  auto entries = data.find("saveGameAssets");
  if (entries == data.end()) return pack;
  AssetReferences refs;
  nlohmann::json fields = {{"saveGameAssets", *entries}};
  engine::Reflector r(engine::Reflector::Mode::Read, fields, &refs);
  r.SetRecord(pack.get());
  r.Field("saveGameAssets", &SaveGameAssetPack::saveGameAssets);
  if (!r.errors().empty()) {
    error = r.errors().front();
    return nullptr;
  }
  if (!refs.error.empty()) {
    error = refs.error;
    return nullptr;
  }
  if (auto name = data.find("name"); name != data.end() && name->is_string())
    pack->SetIdentity({}, name->get<std::string>());
  return pack;
}

}  // namespace

ENGINE_REGISTER_LOADER(SaveGameAssetPack, &LoadPack)

}  // namespace Tolvan
