#include "framework/services/EffectAmplitude.h"

#include "engine/data/Reflector.h"
#include "framework/services/AudioManager.h"
#include "framework/services/MainSystem.h"

namespace Tolvan {

ENGINE_REGISTER(EffectAmplitude)

void EffectAmplitude::Reflect(engine::Reflector& r) {
  r.Field("effect", &EffectAmplitude::effect);
  r.Field("effectBand", &EffectAmplitude::effectBand);
  r.Field("valueAdd", &EffectAmplitude::valueAdd);
}

float EffectAmplitude::BandValue(const AudioManager& audio, EffectAmplitudeBand band) {
  switch (band) {
    case EffectAmplitudeBand::bandH: return audio.valueH;
    case EffectAmplitudeBand::bandM: return audio.valueM;
    case EffectAmplitudeBand::bandL: return audio.valueL;
    case EffectAmplitudeBand::band1: return audio.value1;
    case EffectAmplitudeBand::band2: return audio.value2;
    case EffectAmplitudeBand::band3: return audio.value3;
    case EffectAmplitudeBand::band4: return audio.value4;
    case EffectAmplitudeBand::band5: return audio.value5;
    case EffectAmplitudeBand::band6: return audio.value6;
    case EffectAmplitudeBand::band7: return audio.value7;
    case EffectAmplitudeBand::band8: return audio.value8;
    default: return audio.valueT;
  }
}

void EffectAmplitude::Start() {
  AudioManager* audio = MainSystem::audioManager();
  if (!audio || !audio->calculateAmplitude) {
    Destroy(this);
    return;
  }
  engine::Transform* t = transform();
  switch (effect) {
    case EffectAmplitudeType::posX:
    case EffectAmplitudeType::posY:
    case EffectAmplitudeType::posZ:
      startPos = t->localPosition();
      min = startPos[int(effect) - int(EffectAmplitudeType::posX)];
      break;
    case EffectAmplitudeType::scaleX:
    case EffectAmplitudeType::scaleY:
    case EffectAmplitudeType::scaleZ:
      startScale = t->localScale();
      startScaleF = startScale[int(effect) - int(EffectAmplitudeType::scaleX)];
      break;
    case EffectAmplitudeType::Scale: startScale = t->localScale(); break;
    case EffectAmplitudeType::BarCubes:
      barCubesList.clear();
      for (int i = 0; i < t->childCount(); ++i) barCubesList.emplace_back(t->GetChild(i)->sceneObject());
      break;
  }
}

void EffectAmplitude::Update() {
  if (AudioManager* audio = MainSystem::audioManager()) Apply(BandValue(*audio, effectBand));
}

void EffectAmplitude::Apply(float v) {
  engine::Transform* t = transform();
  const float add = v * valueAdd;
  switch (effect) {
    case EffectAmplitudeType::posX: t->SetLocalPosition({min + add, startPos.y, startPos.z}); break;
    case EffectAmplitudeType::posY: t->SetLocalPosition({startPos.x, min + add, startPos.z}); break;
    case EffectAmplitudeType::posZ: t->SetLocalPosition({startPos.x, startPos.y, min + add}); break;
    case EffectAmplitudeType::scaleX: t->SetLocalScale(startScale + engine::Vector3(add * startScaleF, 0, 0)); break;
    case EffectAmplitudeType::scaleY: t->SetLocalScale(startScale + engine::Vector3(0, add * startScaleF, 0)); break;
    case EffectAmplitudeType::scaleZ: t->SetLocalScale(startScale + engine::Vector3(0, 0, add * startScaleF)); break;
    case EffectAmplitudeType::Scale: t->SetLocalScale(startScale * (1.0f + add)); break;
    case EffectAmplitudeType::BarCubes: {
      const int n = barCubesList.empty() ? 0 : int(v * float(barCubesList.size()));
      for (size_t i = 0; i < barCubesList.size(); ++i)
        if (barCubesList[i]) barCubesList[i]->SetActive(int(i) >= n);
      break;
    }
  }
}

}  // namespace Tolvan
