#include "genome/CustomBlorin.h"

#include "engine/data/AssetDatabase.h"
#include "engine/data/Reflector.h"
#include "genome/GenomeAssetReader.h"

namespace Tolvan::Blorins {

void CustomBlorin::Reflect(engine::Reflector& r) { r.Field("_skin", &CustomBlorin::_skin); }

namespace {
const bool loaderRegistered = [] {
  engine::AssetDatabase::RegisterLoader("CustomBlorin", &GenomeAssetReader::Load<CustomBlorin>);
  return true;
}();
}  // namespace

}  // namespace Tolvan::Blorins
