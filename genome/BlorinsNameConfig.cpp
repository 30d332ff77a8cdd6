#include "genome/BlorinsNameConfig.h"

#include "engine/data/AssetDatabase.h"
#include "engine/data/Reflector.h"
#include "framework/core/DataAssetReader.h"

namespace Tolvan::Blorins {

void BlorinsNameConfig::Reflect(engine::Reflector& r) {
  r.Field("SeedName", &BlorinsNameConfig::SeedName);
  r.Field("DarkName", &BlorinsNameConfig::DarkName);
  r.Field("LightName", &BlorinsNameConfig::LightName);
  r.Field("ColdName", &BlorinsNameConfig::ColdName);
  r.Field("WarmName", &BlorinsNameConfig::WarmName);
  r.Field("StillName", &BlorinsNameConfig::StillName);
  r.Field("MoveName", &BlorinsNameConfig::MoveName);
  r.Field("Pup1Name", &BlorinsNameConfig::Pup1Name);
  r.Field("Pup2Name", &BlorinsNameConfig::Pup2Name);
  r.Field("Pup3Name", &BlorinsNameConfig::Pup3Name);
  r.Field("Pup4Name", &BlorinsNameConfig::Pup4Name);
  r.Field("Adult11Name", &BlorinsNameConfig::Adult11Name);
  r.Field("Adult12Name", &BlorinsNameConfig::Adult12Name);
  r.Field("Adult13Name", &BlorinsNameConfig::Adult13Name);
  r.Field("Adult21Name", &BlorinsNameConfig::Adult21Name);
  r.Field("Adult22Name", &BlorinsNameConfig::Adult22Name);
  r.Field("Adult23Name", &BlorinsNameConfig::Adult23Name);
  r.Field("MorningName", &BlorinsNameConfig::MorningName);
  r.Field("NightName", &BlorinsNameConfig::NightName);
  r.Field("EveningName", &BlorinsNameConfig::EveningName);
}

ENGINE_REGISTER_LOADER(BlorinsNameConfig, &Tolvan::DataAssetReader::Load<BlorinsNameConfig>)

}  // namespace Tolvan::Blorins
