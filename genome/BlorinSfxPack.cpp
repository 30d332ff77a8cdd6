/*
 * Registers the loader for the sound pack and ties the "_audioClips" key of its data files to the
 * clip list.
 */
#include "genome/BlorinSfxPack.h"

#include "engine/data/AssetDatabase.h"
#include "engine/data/Reflector.h"
#include "framework/core/DataAssetReader.h"

namespace Tolvan::Blorins {

void BlorinSfxPack::Reflect(engine::Reflector& r) { r.Field("_audioClips", &BlorinSfxPack::_audioClips); }

ENGINE_REGISTER_LOADER(BlorinSfxPack, &Tolvan::DataAssetReader::Load<BlorinSfxPack>)

}  // namespace Tolvan::Blorins
