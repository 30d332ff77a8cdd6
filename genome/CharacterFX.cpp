/*
 * Adds sound fading, shadow handling, a turn event and layer switching on top of `ModelFX`, whose
 * own version runs first in each override. For sound, `Appear`, `Disappear` and `Mute` only change
 * the `muted` flag; `Update` then moves the volumes of the tracked sources a little each frame.
 * `SetOverUI` depends on the layer recorded during `Awake`.
 */
#include "genome/CharacterFX.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/render/Renderer.h"
#include "framework/core/Layers.h"

namespace Tolvan::Blorins {

ENGINE_REGISTER(CharacterFX)

void CharacterFX::Reflect(engine::Reflector& r) {
  ModelFX::Reflect(r);
  r.Field("bodyRenderer", &CharacterFX::bodyRenderer);
  r.Field("shadow", &CharacterFX::shadow);
}

void CharacterFX::Awake() {
  ModelFX::Awake();
  OnCreation();
  if (engine::Animator* model = animator())
    model->RegisterEvent("Turn", [this](const engine::AnimationEvent& e) { Turn(e.floatParameter); }, this);
}

// Must run before the first `SetOverUI`: recorded after it, the layer could already be
// "Overall3D", with no way back.
void CharacterFX::OnCreation() { _blorinOriginalLayer = sceneObject()->layer(); }

void CharacterFX::Appear(bool) {
  ModelFX::Appear(true);
  if (engine::SceneObject* s = shadow.get()) s->SetActive(true);
  muted = false;
}

void CharacterFX::Disappear(bool doSimple) {
  ModelFX::Disappear(doSimple);
  if (doSimple)
    muted = true;
  else if (engine::SceneObject* s = shadow.get())
    s->SetActive(false);
}

void CharacterFX::SetOverUI(bool how) {
  const int layer = how ? Layers::NameToLayer("Overall3D") : _blorinOriginalLayer;
  for (engine::Renderer* renderer : sceneObject()->GetComponentsInChildren<engine::Renderer>(true))
    renderer->sceneObject()->SetLayer(layer);
  // Comes second because a shadow below the model has just been moved by the loop above.
  if (engine::SceneObject* s = shadow.get())
    for (engine::Renderer* renderer : s->GetComponentsInChildren<engine::Renderer>(true))
      renderer->sceneObject()->SetLayer(_blorinOriginalLayer);
}

void CharacterFX::Update() {
  ModelFX::Update();
  // Real time, so that a fade takes at most a second whatever the time scale.
  const float step = engine::Time::unscaledDeltaTime();
  // The predicate also does the fading. With a step of 0.02 a volume of 0.5 becomes 0.48 when
  // muted and 0.52 otherwise; a source at 0 stays tracked while it plays, so it can fade back in.
  std::erase_if(launchedSfx, [&](const engine::Ref<engine::AudioSource>& tracked) {
    engine::AudioSource* source = tracked.get();
    if (!source || !source->isPlaying()) return true;
    if (muted && source->volume > 0.0f) source->volume = std::clamp(source->volume - step, 0.0f, 1.0f);
    if (!muted && source->volume < 1.0f) source->volume = std::clamp(source->volume + step, 0.0f, 1.0f);
    return false;
  });
}

}  // namespace Tolvan::Blorins
