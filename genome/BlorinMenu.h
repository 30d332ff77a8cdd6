#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Tolvan::Blorins {

// A menu creature that just idles, its face from a random phase so that several do not move in step.
class BlorinMenu : public engine::Behaviour {
  ENGINE_TYPE(BlorinMenu, engine::Behaviour)

 public:
  // The clip event form: does nothing.
  void SetFace() {}
  engine::Animator* faceAnimator() const { return _faceAnimator.get(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Ref<engine::Animator> _faceAnimator;
  engine::Ref<engine::Animator> bodyAnimator;
};

}  // namespace Tolvan::Blorins

// Marks the object that holds the hub's or the selfie screen's creature.
class BlorinHub : public engine::Behaviour {
  ENGINE_TYPE(BlorinHub, engine::Behaviour)
};
