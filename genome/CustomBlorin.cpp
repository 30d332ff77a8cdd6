#include "genome/CustomBlorin.h"

#include "engine/data/AssetDatabase.h"
#include "engine/data/Reflector.h"
#include "framework/core/DataAssetReader.h"

namespace Tolvan::Blorins {

void CustomBlorin::Reflect(engine::Reflector& r) { r.Field("_skin", &CustomBlorin::_skin); }

namespace {
const bool loaderRegistered = [] {
  engine::AssetDatabase::RegisterLoader("CustomBlorin", &Tolvan::DataAssetReader::Load<CustomBlorin>);
  return true;
}();
}  // namespace

}  // namespace Tolvan::Blorins
