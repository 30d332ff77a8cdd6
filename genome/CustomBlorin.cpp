/*
 * Ties the file key "_skin" to its field and registers the generic data asset reader as the loader
 * for `CustomBlorin`.
 */
#include "genome/CustomBlorin.h"

#include "engine/data/AssetDatabase.h"
#include "engine/data/Reflector.h"
#include "framework/core/DataAssetReader.h"

namespace Tolvan::Blorins {

void CustomBlorin::Reflect(engine::Reflector& r) { r.Field("_skin", &CustomBlorin::_skin); }

ENGINE_REGISTER_LOADER(CustomBlorin, &Tolvan::DataAssetReader::Load<CustomBlorin>)

}  // namespace Tolvan::Blorins
