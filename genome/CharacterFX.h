#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "genome/ModelFX.h"

namespace engine {
class Reflector;
class Renderer;
}  // namespace engine

namespace Tolvan::Blorins {

// The presentation shared by creatures and viruses: the shadow object, muting, and the turn
// notification that the 180-degree turn animation raises at the moment the body is to turn.
class CharacterFX : public ModelFX {
  ENGINE_TYPE(CharacterFX, ModelFX)

  using OnTurnAnimationDelegate = engine::Event<float>;

  static void Reflect(engine::Reflector& r);

  // The animation clip event "Turn" calls this with the turn's duration in seconds.
  void Turn(float duration) { onTurnAnimationEvent.Raise(duration); }
  void Mute(bool how) { muted = how; }
  int blorinOriginalLayer() const { return _blorinOriginalLayer; }

  // The body's renderer; its colour tints a creature's explosion.
  engine::Ref<engine::Renderer> bodyRenderer;
  engine::Ref<engine::SceneObject> shadow;
  OnTurnAnimationDelegate onTurnAnimationEvent;

 protected:
  // Records the model's layer and answers the clip event "Turn".
  void Awake() override;

 private:
  int _blorinOriginalLayer = 0;
};

}  // namespace Tolvan::Blorins
