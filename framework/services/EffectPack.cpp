#include "framework/services/EffectPack.h"

#include "engine/data/AssetDatabase.h"
#include "engine/data/Reflector.h"
#include "framework/core/DataAssetReader.h"

namespace Tolvan {

void EffectPack::Effect::Reflect(engine::Reflector& r) {
  r.Field("resource", &Effect::resource);
  r.Field("numPoolesObjects", &Effect::numPoolesObjects);
}

void EffectPack::Reflect(engine::Reflector& r) { r.Field("effectResources", &EffectPack::effectResources); }

ENGINE_REGISTER_LOADER(EffectPack, &DataAssetReader::Load<EffectPack>)

}  // namespace Tolvan
