#pragma once
#include <string>

#include "engine/data/Asset.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins {

// The parts creature names are made of. From a file of kind "BlorinsNameConfig":
//   {"kind": "BlorinsNameConfig", "SeedName": "Seedling", "DarkName": "Shado", ...}
class BlorinsNameConfig : public engine::Asset {
 public:
  ENGINE_TYPE(BlorinsNameConfig, engine::Asset)
  static void Reflect(engine::Reflector& r);

  std::string SeedName;
  std::string DarkName;
  std::string LightName;
  std::string ColdName;
  std::string WarmName;
  std::string StillName;
  std::string MoveName;
  std::string Pup1Name;
  std::string Pup2Name;
  std::string Pup3Name;
  std::string Pup4Name;
  std::string Adult11Name;
  std::string Adult12Name;
  std::string Adult13Name;
  std::string Adult21Name;
  std::string Adult22Name;
  std::string Adult23Name;
  std::string MorningName;
  std::string NightName;
  std::string EveningName;
};

}  // namespace Tolvan::Blorins
