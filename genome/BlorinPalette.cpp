#include "genome/BlorinPalette.h"

#include "engine/data/AssetDatabase.h"
#include "engine/data/Reflector.h"
#include "framework/core/DataAssetReader.h"

namespace Tolvan::Blorins {

void ColorPreset::Reflect(engine::Reflector& r) { r.Field("_color", &ColorPreset::_color); }

void BlorinPalette::Reflect(engine::Reflector& r) {
  r.Field("_skinColor", &BlorinPalette::_skinColor);
  r.Field("_skinColorPreset", &BlorinPalette::_skinColorPreset);
  r.Field("_mouthColor", &BlorinPalette::_mouthColor);
  r.Field("_mouthColorPreset", &BlorinPalette::_mouthColorPreset);
  r.Field("_innerMouthColor", &BlorinPalette::_innerMouthColor);
  r.Field("_innerMouthColorPreset", &BlorinPalette::_innerMouthColorPreset);
  r.Field("_hornsColor", &BlorinPalette::_hornsColor);
  r.Field("_hornsColorPreset", &BlorinPalette::_hornsColorPreset);
  r.Field("_armsColor", &BlorinPalette::_armsColor);
  r.Field("_armsColorPreset", &BlorinPalette::_armsColorPreset);
  r.Field("_blackAlphaColor", &BlorinPalette::_blackAlphaColor);
  r.Field("_blackAlphaColorPreset", &BlorinPalette::_blackAlphaColorPreset);
  r.Field("_whiteAlphaColor", &BlorinPalette::_whiteAlphaColor);
  r.Field("_whiteAlphaColorPreset", &BlorinPalette::_whiteAlphaColorPreset);
}

ENGINE_REGISTER_LOADER(ColorPreset, &Tolvan::DataAssetReader::Load<ColorPreset>)
ENGINE_REGISTER_LOADER(BlorinPalette, &Tolvan::DataAssetReader::Load<BlorinPalette>)

}  // namespace Tolvan::Blorins
