#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"

namespace engine {
class Reflector;
}

namespace Tolvan {

class AudioManager;

enum class EffectAmplitudeType : int32_t { posX = 0, posY, posZ, scaleX, scaleY, scaleZ, Scale, BarCubes };

enum class EffectAmplitudeBand : int32_t {
  bandT = 0, bandH, bandM, bandL, band1, band2, band3, band4, band5, band6, band7, band8
};

// Moves, scales or fills a bar of children with one of the audio manager's music values.
class EffectAmplitude : public engine::Behaviour {
  ENGINE_TYPE(EffectAmplitude, engine::Behaviour)

 public:
  static void Reflect(engine::Reflector& r);

  // The manager's value for a band; valueT for any value out of range.
  static float BandValue(const AudioManager& audio, EffectAmplitudeBand band);
  // Applies v as `effect` says.
  void Apply(float v);

  EffectAmplitudeType effect = EffectAmplitudeType::posX;
  EffectAmplitudeBand effectBand = EffectAmplitudeBand::bandT;
  float valueAdd = 5.0f;

  float min = 0.0f;
  std::vector<engine::Ref<engine::SceneObject>> barCubesList;
  engine::Vector3 startPos{0.0f};
  engine::Vector3 startScale{1.0f};
  float startScaleF = 1.0f;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Tolvan
