#include "traps/base/Trap.h"

#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/data/Reflector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "framework/services/AudioManager.h"
#include "framework/services/EffectTracker.h"
#include "framework/services/EffectsManager.h"
#include "framework/services/MainSystem.h"
#include "level/LevelSpace.h"
#include "traps/base/PlayerColors.h"
#include "traps/controls/LevelControls.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(Trap)

void Trap::TrapInputFx::Reflect(engine::Reflector& r) {
  r.Field("_launcher", &TrapInputFx::_launcher);
  r.Field("_transToLaunch", &TrapInputFx::_transToLaunch);
  r.Field("_sfx", &TrapInputFx::_sfx);
  r.Field("_tintMode", &TrapInputFx::_tintMode);
}

void Trap::Reflect(engine::Reflector& r) {
  Platform::Reflect(r);
  r.Field("trapEnabled", &Trap::trapEnabled);
  r.Field("_controlId", &Trap::_controlId);
  r.Field("_controlType", &Trap::_controlType);
  r.Field("playerIndicatorPosition", &Trap::playerIndicatorPosition);
  r.Field("_combinedTraps", &Trap::_combinedTraps);
  r.Field("_inputFxLaunchers", &Trap::_inputFxLaunchers);
  r.Field("_launchSfx", &Trap::_launchSfx);
}

void Trap::Awake() {
  Platform::Awake();
  _launchedInputFx.assign(_inputFxLaunchers.size(), {});
}

engine::Vector3 Trap::velocity(Character* character) {
  engine::Vector3 sum = engine::Vec3::zero;
  if (_summingCombined) return sum;
  _summingCombined = true;
  for (const auto& combined : _combinedTraps)
    if (combined) sum += combined->velocity(character);
  _summingCombined = false;
  return sum;
}

engine::Vector3 Trap::ToIntendedPositionVelocity(Character*) { return engine::Vec3::zero; }

bool Trap::CanChangeState() { return true; }

bool Trap::shouldTurnArround() { return false; }

void Trap::OnTapChanged(const MsgEvtTapChanged&) {}
void Trap::OnWheelSpun(const MsgEvtWheelSpun&) {}
void Trap::OnSpringManipulated(const MsgEvtSpringManipulated&) {}
void Trap::OnAccelerometerMoved(const MsgEvtAccelGyroChanged&) {}
void Trap::OnAccelerometerTurned(const MsgEvtAccelGyroTurned&) {}
void Trap::OnAccelerometerAngularVelocityChanged(const MsgEvtAccelGyroAngularVelocityChanged&) {}
void Trap::OnSwipeMoved(const MsgEvtSwipeMoved&) {}
void Trap::OnGyroToggleChanged(const MsgEvtGyroToggleChanged&) {}
void Trap::OnLevelFinished() { KillAllInputEffects(); }
void Trap::LaunchInputEffect() {}
void Trap::OnDeviceDisconnected() { KillAllInputEffects(); }
void Trap::OnMaterialSet() {}
void Trap::OnGamePaused() {}
void Trap::OnGameResumed() {}

bool Trap::CheckFxIndex(int idx, const char* operation) {
  if (idx >= 0 && idx < static_cast<int>(_inputFxLaunchers.size()) &&
      idx < static_cast<int>(_launchedInputFx.size()))
    return true;
  if (_reportedFxIndices.insert(idx).second)
    engine::Debug::LogWarning(std::string("[Trap::") + operation + "] " + sceneObject()->name() + " has no input effect " +
                              std::to_string(idx) + " (" + std::to_string(_inputFxLaunchers.size()) + " launchers)");
  return false;
}

template <class Colour>
void Trap::LaunchInstances(int idx, bool reparent, Colour colour) {
  const TrapInputFx& fx = _inputFxLaunchers[static_cast<size_t>(idx)];
  if (!fx._launcher) {
    if (_reportedFxIndices.insert(idx).second)
      engine::Debug::LogWarning("[Trap::LaunchInputEffect] " + sceneObject()->name() + ": input effect " +
                                std::to_string(idx) + " names no effect");
    return;
  }
  EffectsManager* effects = Tolvan::MainSystem::effectsManager();
  if (!effects) return;
  if (reparent && !_levelSpace && sceneObject()->scene()) {
    const auto spaces = sceneObject()->scene()->FindComponents<LevelSpace>(true);
    if (!spaces.empty()) _levelSpace = spaces.front();
  }
  LevelSpace* space = reparent ? _levelSpace.get() : nullptr;
  // Copied: launching may add anchors' objects elsewhere but never to this list, and a handler
  // must not see the list reallocated under it.
  const std::vector<engine::Ref<engine::Transform>> anchors = fx._transToLaunch;
  for (const auto& anchor : anchors) {
    EffectsManager::TEffectContext context;
    context.transform = anchor;
    engine::SceneObject* instance = effects->LaunchEffect(fx._launcher->name(), context);
    if (!instance) continue;
    if (space && space->GetEffectInstancesParent() && !instance->GetComponent<EffectTracker>())
      instance->transform()->SetParent(space->GetEffectInstancesParent(), true);
    colour(fx, instance);
    _launchedInputFx[static_cast<size_t>(idx)].emplace_back(instance);
  }
}

void Trap::LaunchInputEffect(int idx, bool loop) {
  if (!CheckFxIndex(idx, "LaunchInputEffect")) return;
  LaunchInstances(idx, true, [this](const TrapInputFx& fx, engine::SceneObject* instance) {
    if (fx._tintMode == TrapInputFx::TintMode::NoTint) return;
    std::optional<glm::vec4> startColor;
    if (fx._tintMode == TrapInputFx::TintMode::ParticleSystemStartColor) {
      PlayerColors* colors = LevelPlayerColors();
      engine::Material* material = colors ? PlayerColors::At(colors->_trapMaterials, _controlId) : nullptr;
      // A control id without a material entry keeps the effect's own colour.
      if (!material) return;
      startColor = material->GetColor("_Color");
    }
    for (engine::ParticleSystem* ps : instance->GetComponentsInChildren<engine::ParticleSystem>()) {
      if (startColor) {
        ps->main.startColor = *startColor;
      } else if (inputEffectMaterial) {
        if (auto* renderer = ps->GetComponent<engine::Renderer>()) renderer->SetSharedMaterial(inputEffectMaterial.get());
      }
    }
  });
  if (_launchSfx) PlaySound(_inputFxLaunchers[static_cast<size_t>(idx)], loop);
}

void Trap::PlaySound(const TrapInputFx& fx, bool loop) {
  Tolvan::AudioManager* audio = fx._sfx ? Tolvan::MainSystem::audioManager() : nullptr;
  if (!audio) return;
  if (loop && audio->IsPlayingSfx(fx._sfx.get())) return;
  audio->PlaySfx(fx._sfx.get(), loop);
}

void Trap::LaunchParticleEffect(int idx) {
  if (!CheckFxIndex(idx, "LaunchParticleEffect")) return;
  LaunchInstances(idx, false, [this](const TrapInputFx&, engine::SceneObject* instance) {
    auto* ps = instance->GetComponent<engine::ParticleSystem>();
    auto* renderer = ps ? instance->GetComponent<engine::Renderer>() : nullptr;
    if (renderer && inputEffectMaterial) renderer->SetSharedMaterial(inputEffectMaterial.get());
  });
}

void Trap::LaunchAudioEffect(int idx, bool loop) {
  if (!CheckFxIndex(idx, "LaunchAudioEffect")) return;
  PlaySound(_inputFxLaunchers[static_cast<size_t>(idx)], loop);
}

void Trap::KillInputEffect(int idx) {
  if (!CheckFxIndex(idx, "KillInputEffect")) return;
  auto& launched = _launchedInputFx[static_cast<size_t>(idx)];
  if (EffectsManager* effects = Tolvan::MainSystem::effectsManager())
    for (const auto& instance : launched)
      if (instance) effects->KillParticleSystem(instance.get());
  launched.clear();
  const TrapInputFx& fx = _inputFxLaunchers[static_cast<size_t>(idx)];
  Tolvan::AudioManager* audio = fx._sfx ? Tolvan::MainSystem::audioManager() : nullptr;
  if (audio && audio->IsPlayingSfx(fx._sfx.get())) audio->StopSfx(fx._sfx.get(), -1.0f, nullptr);
}

void Trap::KillAllInputEffects() {
  for (size_t i = 0; i < _launchedInputFx.size(); ++i) KillInputEffect(static_cast<int>(i));
}

PlayerColors* Trap::LevelPlayerColors() const {
  engine::Scene* scene = sceneObject()->scene();
  if (!scene) return nullptr;
  for (LevelControls* controls : scene->FindComponents<LevelControls>(true))
    if (PlayerColors* colors = controls->GetPlayerColors()) return colors;
  return nullptr;
}

void Trap::ReplaceTrapMaterials(engine::Renderer& renderer, engine::Material* base, engine::Material* lighter,
                                engine::Material* darker) {
  std::vector<engine::Material*> materials = renderer.sharedMaterials();
  for (engine::Material*& material : materials) {
    if (!material) continue;
    const std::string& name = material->name();
    engine::Material* replacement = nullptr;
    if (name.starts_with("trap_lighter"))
      replacement = lighter;
    else if (name.starts_with("trap_darker"))
      replacement = darker;
    else if (name.starts_with("trap"))
      replacement = base;
    if (replacement) material = replacement;
  }
  renderer.SetSharedMaterials(materials);
}

void Trap::SetColors(int colorIndex) {
  PlayerColors* colors = LevelPlayerColors();
  if (!colors) {
    engine::Debug::LogWarning("[Trap::SetColors] " + sceneObject()->name() + ": the level has no player colours");
    return;
  }
  const int entry = colorIndex + 1;
  for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>())
    ReplaceTrapMaterials(*renderer, PlayerColors::At(colors->_trapMaterials, entry),
                         PlayerColors::At(colors->_trapLighterMaterials, entry),
                         PlayerColors::At(colors->_trapDarkerMaterials, entry));
  SetInputEffectMaterial(PlayerColors::At(colors->_trapEffectMaterials, entry));
  OnMaterialSet();
}

bool Trap::IsInputFxLaunched(int idx) const {
  if (idx < 0 || idx >= static_cast<int>(_launchedInputFx.size())) return false;
  return !_launchedInputFx[static_cast<size_t>(idx)].empty();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
