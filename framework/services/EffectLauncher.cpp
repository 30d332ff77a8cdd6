#include "framework/services/EffectLauncher.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Debug.h"
#include "framework/services/EffectsManager.h"
#include "framework/services/MainSystem.h"

namespace Tolvan {

ENGINE_REGISTER(EffectLauncher)

namespace {

engine::Transform* FindDescendant(engine::Transform* t, const std::string& name) {
  for (int i = 0; i < t->childCount(); ++i) {
    engine::Transform* c = t->GetChild(i);
    if (c->sceneObject()->name() == name) return c;
    if (engine::Transform* found = FindDescendant(c, name)) return found;
  }
  return nullptr;
}

// The name the launched instances bear: their template's.
std::string InstanceName(engine::SceneObject* effect) {
  const Effect* def = effect ? effect->GetComponent<Effect>() : nullptr;
  return def && def->effectTemplate ? def->effectTemplate->name() : (effect ? effect->name() : std::string());
}

}  // namespace

engine::SceneObject* EffectLauncher::launchEffect(engine::SceneObject* effectLauncher, const std::string& child) {
  if (!effectLauncher) {
    engine::Debug::LogError("EffectLauncher::launchEffect: effect SceneObject is null");
    return nullptr;
  }
  engine::Transform* anchor = FindDescendant(transform(), child);
  if (!anchor) {
    engine::Debug::LogError("[EffectLauncher] Eror launching '" + effectLauncher->name() + "' effect: Child '" + child +
                            "' not found in parent '" + sceneObject()->name() + "'.");
    return nullptr;
  }
  EffectsManager* manager = MainSystem::effectsManager();
  if (!manager) return nullptr;
  EffectsManager::TEffectContext context;
  context.transform = anchor;
  return manager->LaunchEffect(effectLauncher->name(), context);
}

engine::SceneObject* EffectLauncher::launchEffect(const engine::AnimationEvent& event) {
  return launchEffect(dynamic_cast<engine::SceneObject*>(event.objectReferenceParameter.get()), event.stringParameter);
}

void EffectLauncher::KillEffect(engine::SceneObject* effect) {
  if (EffectsManager* manager = MainSystem::effectsManager()) manager->KillEffect(InstanceName(effect));
}

void EffectLauncher::KillParticleSystem(engine::SceneObject* effect) {
  if (EffectsManager* manager = MainSystem::effectsManager()) manager->KillParticleSystem(InstanceName(effect));
}

void EffectLauncher::HideEffect(const std::string& effectName) {
  if (EffectsManager* manager = MainSystem::effectsManager()) manager->SetEffectHidden(effectName, true);
}

void EffectLauncher::UnhideEffect(const std::string& effectName) {
  if (EffectsManager* manager = MainSystem::effectsManager()) manager->SetEffectHidden(effectName, false);
}

}  // namespace Tolvan
