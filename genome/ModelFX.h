#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/CompGetter.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/EffectLauncher.h"
#include "genome/FxAnimationEvents.h"
#include "genome/GridShadingController.h"

namespace engine {
class Reflector;
}

namespace Tolvan {

// The presentation component of an animated model. It turns the enter and exit notifications of
// named animation states into timed effects, sounds and method calls, as its event assets describe,
// and makes the model appear and disappear at once or through the grid-shading runs.
class ModelFX : public engine::Behaviour {
  ENGINE_TYPE(ModelFX, engine::Behaviour)

 public:
  using Action = std::function<void()>;
  // A frame of the animation events, in seconds.
  static constexpr float kFrameTime = 1.0f / 30.0f;

  static void Reflect(engine::Reflector& r);

  // Builds every subscription from the event assets; runs each time the component is enabled.
  virtual void InitFxAnimationEvents();
  virtual void Disappear(bool doSimple);
  virtual void Appear(bool doSimple);
  // While the shading controller reports appearing or appeared.
  bool IsVisible();

  engine::Animator* animator() { return _animator.Get(this); }
  AnimatorControllerWrapper* animatorWrapper() { return _animatorWrapper.Get(this); }
  EffectLauncher* effectLauncher() { return _effectLauncher.Get(this); }
  // None when the model has none.
  GridShadingController* gridShadingController() { return _gridShadingController.Get(this); }
  bool isMuted() const { return muted; }
  const std::vector<engine::Ref<engine::SceneObject>>& launchedEffectsList() const { return launchedEffects; }
  const std::vector<engine::Ref<engine::AudioSource>>& launchedSfxList() const { return launchedSfx; }

  // Waits `frame` animation frames of game time (a later frame even for 0) and runs the action
  // only if the model's layer-0 state is then the one it was when the wait began.
  engine::Routine CoWaitUntilFrame(int frame, Action action);

  std::vector<engine::Ref<FxAnimationEvents>> fxAnimationEvents;

 protected:
  void OnEnable() override;
  // A parameterless method that method events may call by name.
  void RegisterMethod(const std::string& name, Action method);
  void InvokeMethod(const std::string& name);
  // The state machine's layer-0 state, the one being moved to during a transition.
  int Layer0StateHash();
  // Subscribes `callback` to the enter or exit of the state on every notifier of that name; false
  // when the state machine has none.
  bool SubscribeState(const std::string& state, BehaviourEvent kind, Action callback);
  // Starts a sound at volume 0 when muted; the source or null.
  engine::AudioSource* Muffle(engine::AudioSource* source) const;
  void Trace(const std::string& line) const;

  bool traceAnimationEvents = false;
  std::vector<engine::Ref<engine::SceneObject>> launchedEffects;
  std::vector<engine::Ref<engine::AudioSource>> launchedSfx;
  bool muted = false;

 private:
  void SubscribeEvents(const FxAnimationEvents& events);
  engine::Routine CoLaunchEffect(const EffectAnimationEvent& event);
  engine::Routine CoLaunchSfx(const SfxAnimationEvent& event);
  engine::Routine CoLaunchRandomSfx(const SfxRandomAnimationEvent& event);
  engine::Routine CoLaunchCustomSfx(const CustomSfxAnimationEvent& event);
  engine::Routine CoLaunchMethod(const MethodAnimationEvent& event);
  void LaunchEffect(const EffectAnimationEvent& event);
  void KillEffects(const EffectAnimationEvent& event);
  void KillSfx(const SfxAnimationEvent& event);

  CompGetter<EffectLauncher> _effectLauncher;
  CompGetter<GridShadingController> _gridShadingController;
  CompGetter<engine::Animator> _animator;
  CompGetter<AnimatorControllerWrapper> _animatorWrapper;
  std::map<std::string, Action> _methods;
  // The states whose notifiers this subscription pass has cleared of this component's earlier
  // handlers, so that a later enable subscribes afresh instead of doubling every event.
  std::set<std::string> _statesSubscribed;
  bool _reportedNoLauncher = false;
};

}  // namespace Tolvan
