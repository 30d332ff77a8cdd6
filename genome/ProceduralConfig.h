#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Asset.h"
#include "engine/render/Material.h"
#include "genome/BlorinEnums.h"
#include "genome/BlorinMutations.h"
#include "genome/BlorinPalette.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins {

// The look table of one shape and family: eight groups, each picked from by the genome. From a
// file of kind "ProceduralConfig":
//   {"kind": "ProceduralConfig", "_shape": 0, "_family": 2,
//    "_faceMeshMutations": {"_pupMutationSensor": 0, "_adultMutationSensor": 1,
//                           "_mutations": [{"_pup": "asset:meshes/face.json", "_adults": [...]}]}, ...}
class ProceduralConfig : public engine::Asset {
 public:
  ENGINE_TYPE(ProceduralConfig, engine::Asset)

  struct PaletteRestriction {
    engine::Ref<BlorinPalette> _palette;
    std::vector<engine::Ref<engine::Material>> _allowedBodyMaterials;
    static void Reflect(engine::Reflector& r);
  };

  static void Reflect(engine::Reflector& r);

  // The eight groups in field order.
  std::vector<const BlorinSkinAssetMutations*> GetPackedMutations() const;
  // The most entries of any group picked by that sensor; 0 when none is.
  std::int32_t GetNumMaxPupMutations(MutationSensor sensor) const;
  // The most adult variants of any entry of a group whose variants that sensor picks; 0 when none.
  std::int32_t GetNumMaxAdultMutations(MutationSensor sensor) const;

  BlorinShape _shape = BlorinShape::Square;
  BlorinFamily _family = BlorinFamily::Light;
  BlorinMeshMutations _faceMeshMutations;
  BlorinTemplateMutations _earsMutations;
  BlorinMaterialMutations _bodyMaterialMutations;
  BlorinMeshMutations _armsMutations;
  BlorinPaletteMutations _facePaletteMutations;
  BlorinTextureMutations _faceTextureMutations;
  BlorinAnimationOverridesMutations _animationOverridesMutations;
  BlorinSfxPackMutations _sfxPackMutations;

 private:
  // Filled for all sensors at once on first use; the tables never change once loaded.
  void FillCaches() const;

  mutable std::vector<std::int32_t> _pupMaxMutationsPerSensor;
  mutable std::vector<std::int32_t> _adultMaxMutationsPerSensor;
};

}  // namespace Tolvan::Blorins
