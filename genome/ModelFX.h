#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "framework/core/CompGetter.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "genome/GridShadingController.h"

namespace Tolvan {

// The presentation component of an animated model: its animator, animator wrapper and grid-shading
// controller, each found once among the object and its children, and the mute switch of the
// sounds it starts.
class ModelFX : public engine::Behaviour {
  ENGINE_TYPE(ModelFX, engine::Behaviour)

  engine::Animator* animator() { return _animator.Get(this); }
  AnimatorControllerWrapper* animatorWrapper() { return _animatorWrapper.Get(this); }
  // None when the model has none.
  GridShadingController* gridShadingController() { return _gridShadingController.Get(this); }
  bool isMuted() const { return muted; }

 protected:
  bool muted = false;

 private:
  CompGetter<engine::Animator> _animator;
  CompGetter<AnimatorControllerWrapper> _animatorWrapper;
  CompGetter<GridShadingController> _gridShadingController;
};

}  // namespace Tolvan
