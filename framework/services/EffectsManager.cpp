#include "framework/services/EffectsManager.h"

#include "engine/core/Debug.h"
#include "engine/math/VectorMath.h"
#include "framework/services/MainSystem.h"

ENGINE_REGISTER(EffectsManager)

void EffectsManager::LaunchEffect(const std::string& name, const TEffectContext& context) {
  engine::Transform* anchor = context.transform.get();
  if (!anchor) {
    engine::Debug::LogError("Launching an effect in a null transform!");
    return;
  }
  const engine::Vector3 position = anchor->position() + engine::Vector3(context.offset.x, context.offset.y, 0.0f);
  _launchedEffects.push_back({name, position, anchor});
  engine::Debug::Log("[EffectsManager] Launched '" + name + "' at " + engine::ToString(position));
}

bool EffectsManager::Launch(const std::string& name, engine::Transform* anchor) {
  EffectsManager* manager = Tolvan::MainSystem::effectsManager();
  if (!manager) {
    engine::Debug::LogWarning("No effects manager to launch '" + name + "'");
    return false;
  }
  TEffectContext context;
  context.transform = anchor;
  manager->LaunchEffect(name, context);
  return true;
}
