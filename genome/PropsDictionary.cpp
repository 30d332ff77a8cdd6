/*
 * Names the dictionary's one list for reflection and registers the loader that reads an asset of
 * this type.
 */
#include "genome/PropsDictionary.h"

#include "engine/data/AssetDatabase.h"
#include "engine/data/Reflector.h"
#include "framework/core/DataAssetReader.h"

namespace Tolvan::Blorins {

void PropsDictionary::Reflect(engine::Reflector& r) { r.Field("propsDefs", &PropsDictionary::propsDefs); }

ENGINE_REGISTER_LOADER(PropsDictionary, &Tolvan::DataAssetReader::Load<PropsDictionary>)

}  // namespace Tolvan::Blorins
