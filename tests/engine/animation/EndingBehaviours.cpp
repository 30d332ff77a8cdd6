/*
 * Both behaviours act on the animator's own scene object while its OnStateEnter callback is still
 * running, so the evaluation that called them must cope afterwards.
 */
#include "tests/engine/animation/AnimationTestSupport.h"

// Test behaviours that end their animator's object from inside its evaluation.
class DeactivateOnEnter : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
    animator.sceneObject()->SetActive(false);
  }
};
ENGINE_REGISTER_STATE_BEHAVIOUR(DeactivateOnEnter)

class DestroyOnEnter : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
    // Takes effect at once, so animator must not be used below this call.
    engine::Object::DestroyImmediate(animator.sceneObject());
  }
};
ENGINE_REGISTER_STATE_BEHAVIOUR(DestroyOnEnter)
