#include "genome/CharacterFX.h"

#include "engine/animation/AnimationClip.h"
#include "engine/data/Reflector.h"
#include "engine/render/Renderer.h"

namespace Tolvan::Blorins {

ENGINE_REGISTER(CharacterFX)

void CharacterFX::Reflect(engine::Reflector& r) {
  r.Field("bodyRenderer", &CharacterFX::bodyRenderer);
  r.Field("shadow", &CharacterFX::shadow);
}

void CharacterFX::Awake() {
  ModelFX::Awake();
  _blorinOriginalLayer = sceneObject()->layer();
  if (engine::Animator* model = animator())
    model->RegisterEvent("Turn", [this](const engine::AnimationEvent& e) { Turn(e.floatParameter); }, this);
}

}  // namespace Tolvan::Blorins
