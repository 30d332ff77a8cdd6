#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "framework/core/CompGetter.h"

namespace engine {
class Reflector;
class TrailRenderer;
}  // namespace engine

namespace Tolvan::Blorins {

// Grows and shrinks a creature's motion trail by one second of trail length per second of game
// time, and switches the trail off once it has shrunk to nothing.
class BlorinTrail : public engine::Behaviour {
  ENGINE_TYPE(BlorinTrail, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  // Back to the length the trail had on creation; switches the trail and this component on.
  void FadeIn();
  // Down to nothing; switches the trail and this component on until it is gone.
  void FadeOut();
  // Drops every point of the trail now and gives it its length back on the next frame, so that a
  // creature moved far draws no streak; the length is unchanged.
  void ResetTrail();

  // The trail renderer on this object or below.
  engine::TrailRenderer* trailRenderer() { return _trailRenderer.Get(this); }
  float targetTrailTime() const { return _targetTrailTime; }

  // Carried for scene data; the fade speed is fixed.
  float fadeTime = 0.5f;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SwitchOn();
  engine::Routine CoResetTrail();

  CompGetter<engine::TrailRenderer> _trailRenderer;
  float _originalTrailTime = 0.0f;
  float _targetTrailTime = 0.0f;
};

}  // namespace Tolvan::Blorins
