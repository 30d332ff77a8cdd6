#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/core/CompGetter.h"
#include "genome/CharacterLookAtController.h"
#include "genome/ModelFX.h"

namespace engine {
class Reflector;
class Renderer;
}  // namespace engine

namespace Tolvan::Blorins {

// The presentation shared by creatures and viruses: the shadow object, muting with sound fades,
// the turn notification that the 180-degree turn animation raises, and drawing over the interface.
class CharacterFX : public ModelFX {
  ENGINE_TYPE(CharacterFX, ModelFX)

 public:
  using OnTurnAnimationDelegate = engine::Event<float>;

  static void Reflect(engine::Reflector& r);

  // Always at once, whatever doSimple says; shows the shadow and unmutes.
  void Appear(bool doSimple) override;
  // The simple form mutes; the shaded one hides the shadow.
  void Disappear(bool doSimple) override;
  // The animation clip event "Turn" calls this with the turn's duration in seconds.
  void Turn(float duration) { onTurnAnimationEvent.Raise(duration); }
  void Mute(bool how) { muted = how; }
  // Every renderer object of the model on the layer "Overall3D", or back on the recorded layer;
  // the shadow stays on the recorded layer.
  void SetOverUI(bool how);
  int blorinOriginalLayer() const { return _blorinOriginalLayer; }
  BlorinsWorld::CharacterLookAtController* characterLookAtContoller() { return _characterLookAtContoller.Get(this); }

  // The body's renderer; its colour tints a creature's explosion.
  engine::Ref<engine::Renderer> bodyRenderer;
  engine::Ref<engine::SceneObject> shadow;
  OnTurnAnimationDelegate onTurnAnimationEvent;

 protected:
  void Awake() override;
  void Update() override;
  // Records the model's layer.
  virtual void OnCreation();

 private:
  CompGetter<BlorinsWorld::CharacterLookAtController> _characterLookAtContoller;
  int _blorinOriginalLayer = 0;
};

}  // namespace Tolvan::Blorins
