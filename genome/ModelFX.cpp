/*
 * Ties effects, sounds and named methods to animator states, and fronts the grid shading that
 * shows or hides the model. OnEnable subscribes callbacks for the configured events; entering a
 * state starts a routine that waits until the event's frame and acts only if that state is still
 * current, and leaving it can kill what was launched. launchedEffects and launchedSfx carry what
 * was started from the entry callbacks to the exit ones.
 */
#include "genome/ModelFX.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "engine/math/Hash.h"
#include "engine/render/Renderer.h"
#include "framework/services/AudioManager.h"
#include "framework/services/BehaviourEvents.h"
#include "framework/services/Effect.h"
#include "framework/services/EffectsManager.h"
#include "framework/services/MainSystem.h"

namespace Tolvan {

ENGINE_REGISTER(ModelFX)

void ModelFX::Reflect(engine::Reflector& r) {
  r.Field("fxAnimationEvents", &ModelFX::fxAnimationEvents);
  r.Field("traceAnimationEvents", &ModelFX::traceAnimationEvents);
}

void ModelFX::OnEnable() {
  engine::Behaviour::OnEnable();
  InitFxAnimationEvents();
}

void ModelFX::Trace(const std::string& line) const {
  if (traceAnimationEvents) engine::Debug::Log(line);
}

void ModelFX::RegisterMethod(const std::string& name, Action method) { _methods[name] = std::move(method); }

void ModelFX::InvokeMethod(const std::string& name) {
  if (auto it = _methods.find(name); it != _methods.end()) {
    it->second();
    return;
  }
  engine::Debug::LogError("MethodAnimationEvent-> " + sceneObject()->name() + " has no method '" + name + "'");
}

// Returns false when the animator or the state's notifier is missing, and callers then skip the
// exit subscription. The first use of a state after InitFxAnimationEvents removes this object's
// old enter and exit callbacks, so enabling again does not make events fire twice; later uses only
// add, so several events can share one state.
bool ModelFX::SubscribeState(const std::string& state, BehaviourEvent kind, Action callback) {
  AnimatorControllerWrapper* wrapper = animatorWrapper();
  if (!wrapper || !wrapper->HasBehaviourEvent(state)) return false;
  const auto* self = static_cast<const engine::Object*>(this);
  const bool first = _statesSubscribed.insert(state).second;
  for (BehaviourEvents* notifier : wrapper->GetBehaviourEvents<BehaviourEvents>(state)) {
    if (first) {
      notifier->EventOf(BehaviourEvent::StateEnter).RemoveAll(self);
      notifier->EventOf(BehaviourEvent::StateExit).RemoveAll(self);
    }
    notifier->EventOf(kind).Add(self, callback);
  }
  return true;
}

void ModelFX::InitFxAnimationEvents() {
  _statesSubscribed.clear();
  if (AnimatorControllerWrapper* wrapper = animatorWrapper()) wrapper->Init();
  for (const engine::Ref<FxAnimationEvents>& entry : fxAnimationEvents) {
    if (!entry) {
      engine::Debug::LogWarning("Null FxAnimationEvents in SceneObject " + sceneObject()->name());
      continue;
    }
    SubscribeEvents(*entry);
  }
}

// Each callback captures its event by value, so it stays valid whatever later happens to the lists
// it came from.
void ModelFX::SubscribeEvents(const FxAnimationEvents& events) {
  for (const EffectAnimationEvent& e : events.effectEvents) {
    const bool subscribed = SubscribeState(e.state, BehaviourEvent::StateEnter, [this, e] {
      Trace("EffectAnimationEvent-> state: " + e.state + " effect: " + (e.effectLauncher ? e.effectLauncher->name() : "null"));
      StartRoutine(CoLaunchEffect(e));
    });
    if (subscribed && e.killOnExit) SubscribeState(e.state, BehaviourEvent::StateExit, [this, e] { KillEffects(e); });
  }
  for (const SfxAnimationEvent& e : events.sfxEvents) {
    const bool subscribed = SubscribeState(e.state, BehaviourEvent::StateEnter, [this, e] {
      Trace("SfxAnimationEvent-> state: " + e.state + " sfx: " + (e.audioClip ? e.audioClip->name() : "null"));
      StartRoutine(CoLaunchSfx(e));
    });
    if (subscribed && e.killOnExit) SubscribeState(e.state, BehaviourEvent::StateExit, [this, e] { KillSfx(e); });
  }
  for (const SfxRandomAnimationEvent& e : events.sfxRandomEvents)
    SubscribeState(e.state, BehaviourEvent::StateEnter, [this, e] {
      if (traceAnimationEvents) {
        std::string clips;
        if (e.audioRandomClips)
          for (const auto& clip : e.audioRandomClips->_audioClips) clips += " " + (clip ? clip->name() : std::string("null"));
        Trace("SfxAnimationEvent-> state: " + e.state + " sfxsRandom: " + clips);
      }
      StartRoutine(CoLaunchRandomSfx(e));
    });
  for (const CustomSfxAnimationEvent& e : events.customSfxEvents)
    SubscribeState(e.state, BehaviourEvent::StateEnter, [this, e] {
      Trace("CustomSfxAnimationEvent-> state: " + e.state + " Custom Sfx: " + (e.customSfx ? e.customSfx->name() : "null"));
      StartRoutine(CoLaunchCustomSfx(e));
    });
  for (const MethodAnimationEvent& e : events.methodEvents)
    SubscribeState(e.state, BehaviourEvent::StateEnter, [this, e] {
      Trace("MethodAnimationEvent-> state: " + e.state + " method: " + e.method);
      StartRoutine(CoLaunchMethod(e));
    });
}

// During a transition the state being blended to counts, not the one being left, so an event for
// the new state is not dropped for being early. Without any animator the result is 0.
int ModelFX::Layer0StateHash() {
  if (AnimatorControllerWrapper* wrapper = animatorWrapper())
    return (wrapper->IsInTransition() ? wrapper->GetNextAnimatorState() : wrapper->GetCurrentAnimatorState()).shortNameHash;
  if (engine::Animator* model = animator())
    return (model->IsInTransition(0) ? model->GetNextAnimatorStateInfo(0) : model->GetCurrentAnimatorStateInfo(0))
        .shortNameHash;
  return 0;
}

engine::Routine ModelFX::CoWaitUntilFrame(int frame, Action action) {
  // Read before the wait so the check afterwards can tell whether the animator has moved on; if it
  // has, the action is dropped. Only the state's name hash is compared, so leaving and re-entering
  // the same state during the wait still lets the action run.
  const int state = Layer0StateHash();
  co_await engine::Wait::Seconds{float(frame) * kFrameTime};
  if (Layer0StateHash() == state) action();
}

// Plain functions handing back the wait: the action is built outside any routine's frame.
engine::Routine ModelFX::CoLaunchEffect(const EffectAnimationEvent& event) {
  Action action = [this, event] { LaunchEffect(event); };
  return CoWaitUntilFrame(event.initialFrame, std::move(action));
}

// The source is remembered so that KillSfx can take it off the list; random and custom sounds are
// not recorded and have no kill on exit.
engine::Routine ModelFX::CoLaunchSfx(const SfxAnimationEvent& event) {
  Action action = [this, event] {
    AudioManager* audio = MainSystem::audioManager();
    if (!audio) return;
    if (engine::AudioSource* source = Muffle(audio->PlaySfx(event.audioClip.get(), event.bLoop)))
      launchedSfx.emplace_back(source);
  };
  return CoWaitUntilFrame(event.initialFrame, std::move(action));
}

engine::Routine ModelFX::CoLaunchRandomSfx(const SfxRandomAnimationEvent& event) {
  Action action = [this, event] {
    if (AudioManager* audio = MainSystem::audioManager())
      Muffle(audio->PlayRandomSfx(event.audioRandomClips.get(), transform()));
  };
  return CoWaitUntilFrame(event.initialFrame, std::move(action));
}

engine::Routine ModelFX::CoLaunchCustomSfx(const CustomSfxAnimationEvent& event) {
  Action action = [this, event] {
    if (AudioManager* audio = MainSystem::audioManager())
      Muffle(audio->PlayCustomSfx(event.customSfx.get(), nullptr, transform()));
  };
  return CoWaitUntilFrame(event.initialFrame, std::move(action));
}

engine::Routine ModelFX::CoLaunchMethod(const MethodAnimationEvent& event) {
  // The name is resolved when the action runs, so a method may be registered after the
  // subscription but must be there by then, or InvokeMethod logs an error.
  Action action = [this, event] { InvokeMethod(event.method); };
  return CoWaitUntilFrame(event.initialFrame, std::move(action));
}

// Null passes through, so a play call that yields no source can be wrapped directly. Muting is
// applied once at launch and does not touch sources already playing.
engine::AudioSource* ModelFX::Muffle(engine::AudioSource* source) const {
  if (source && muted) source->volume = 0.0f;
  return source;
}

void ModelFX::LaunchEffect(const EffectAnimationEvent& event) {
  GridShadingController* shading = gridShadingController();
  // Read before the refresh below, which can add the new effect's enabled renderers to the tracked
  // list and so change the answer.
  const bool disappeared = shading && shading->hasDisappeared();
  EffectLauncher* launcher = effectLauncher();
  if (!launcher) {
    if (!_reportedNoLauncher)
      engine::Debug::LogError("EffectAnimationEvent-> " + sceneObject()->name() + " has no EffectLauncher");
    _reportedNoLauncher = true;
    return;
  }
  engine::SceneObject* instance = launcher->launchEffect(event.effectLauncher.get(), event.child);
  if (!instance) return;
  if (shading && (shading->shading || disappeared)) shading->RefreshRenderers();
  if (disappeared)
    for (engine::Renderer* renderer : instance->GetComponentsInChildren<engine::Renderer>(true)) renderer->SetEnabled(false);
  launchedEffects.emplace_back(instance);
}

// Instances are matched by the name of the effect's template, so an exit takes in every live
// instance of that template in the list, whichever state started it. Entries whose instance is
// already gone are dropped on the way; with no template, nothing live is touched.
void ModelFX::KillEffects(const EffectAnimationEvent& event) {
  Trace("EffectAnimationEvent-> killing effect -> state: " + event.state +
        " effect: " + (event.effectLauncher ? event.effectLauncher->name() : "null"));
  const Effect* definition = event.effectLauncher ? event.effectLauncher->GetComponent<Effect>() : nullptr;
  const engine::SceneObject* original = definition ? definition->effectTemplate.get() : nullptr;
  const std::int32_t wanted = original ? engine::StringToHash(original->name()) : 0;
  EffectsManager* effects = MainSystem::effectsManager();
  std::erase_if(launchedEffects, [&](const engine::Ref<engine::SceneObject>& launched) {
    engine::SceneObject* instance = launched.get();
    if (!instance) return true;
    if (!original || engine::StringToHash(instance->name()) != wanted) return false;
    if (effects) effects->KillParticleSystem(instance);
    return true;
  });
}

void ModelFX::KillSfx(const SfxAnimationEvent& event) {
  Trace("SfxAnimationEvent -> killing sfx -> state: " + event.state +
        " sfx: " + (event.audioClip ? event.audioClip->name() : "null"));
  AudioManager* audio = MainSystem::audioManager();
  if (!audio) return;
  engine::AudioSource* stopped = audio->StopSfx(event.audioClip.get(), -1.0f, nullptr);
  if (!stopped) return;
  auto it = std::find_if(launchedSfx.begin(), launchedSfx.end(),
                         [stopped](const engine::Ref<engine::AudioSource>& s) { return s.get() == stopped; });
  if (it != launchedSfx.end()) launchedSfx.erase(it);
}

void ModelFX::Disappear(bool doSimple) {
  GridShadingController* shading = gridShadingController();
  if (!shading) return;
  if (doSimple) {
    shading->SimpleDissapear();
    return;
  }
  // The particle switch is only scheduled here and lands in a later frame. The first refresh picks
  // up renderers added since the last one, and the reset gives them fresh materials for the second
  // to record. During a run both refreshes do nothing, so the reset restores from the list already
  // held before Shade starts over.
  shading->SwitchParticleSystemsActivation(false, 0.0f);
  shading->RefreshRenderers();
  shading->ResetMaterials();
  shading->RefreshRenderers();
  shading->Shade(shading->exitConfig, 0.0f);
}

void ModelFX::Appear(bool doSimple) {
  GridShadingController* shading = gridShadingController();
  if (!shading) return;
  if (doSimple) {
    shading->SimpleAppear();
    return;
  }
  // No refresh here: after a disappearing run the renderers still draw shading copies, and a
  // refresh would record those as the unshaded materials. Shade builds from the list already held.
  shading->SwitchParticleSystemsActivation(true, 0.0f);
  shading->Shade(shading->appearConfig, 0.0f);
}

bool ModelFX::IsVisible() {
  // A model that is disappearing counts as not visible from the first step, even while parts of it
  // still show; so does one without a shading controller.
  GridShadingController* shading = gridShadingController();
  return shading && (shading->isAppearing() || shading->hasAppeared());
}

}  // namespace Tolvan
