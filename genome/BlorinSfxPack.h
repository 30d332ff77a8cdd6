#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Asset.h"
#include "framework/services/AudioManager.h"
#include "genome/BlorinEnums.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins {

// A creature's voice, one clip per BlorinSfxType. From a file of kind "BlorinSfxPack":
//   {"kind": "BlorinSfxPack", "_audioClips": ["asset:audio/hi.json", null, ...]}
class BlorinSfxPack : public engine::Asset {
 public:
  ENGINE_TYPE(BlorinSfxPack, engine::Asset)
  static constexpr std::size_t kNumSfxTypes = 9;
  static void Reflect(engine::Reflector& r);

  BlorinSfxPack() { _audioClips.reserve(kNumSfxTypes); }
  std::vector<engine::Ref<engine::AudioClip>> _audioClips;
};

}  // namespace Tolvan::Blorins
