#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/services/Effect.h"
#include "framework/services/EffectPack.h"

namespace engine {
class Reflector;
}

// The game's visual effects, pooled per definition and launched by name at an anchor. It lives
// under the root service object, so its pools survive scene loads; every scene load kills all
// launched instances.
class EffectsManager : public engine::Behaviour {
  ENGINE_TYPE(EffectsManager, engine::Behaviour)

 public:
  // Where an effect is launched; made by the caller.
  struct TEffectContext {
    engine::Vector3 lookat_pos{0.0f};
    // The anchor; required.
    engine::Ref<engine::Transform> transform;
    // An extra world x and y offset.
    engine::Vector2 offset{0.0f};
  };

  static void Reflect(engine::Reflector& r);

  // Null, with an error line, for an unknown name or a missing anchor.
  engine::SceneObject* LaunchEffect(const std::string& name, const TEffectContext& context);
  // The root service object's manager launching at `anchor`; null, with a warning, when the root
  // has no effects manager.
  static engine::SceneObject* Launch(const std::string& name, engine::Transform* anchor);

  // The oldest launched instance of that name (by name hash).
  void KillEffect(const std::string& effect_name);
  void KillEffect(engine::SceneObject* obj);
  // Stops emitting and kills once the longest particle lifetime has passed.
  void KillParticleSystem(const std::string& effect_name);
  void KillParticleSystem(engine::SceneObject* particleEffect);
  void KillAllEffects();
  void KillEffectsOnObject(engine::SceneObject* obj);
  void SetEffectHidden(const std::string& effect_name, bool how);
  void AddToEffectsParent(engine::SceneObject* obj);
  // A free pooled instance, not launched.
  engine::SceneObject* GetEffectTemplate(const std::string& effect_name);
  template <class T>
  std::vector<T*> GetEffectComponentsOfType() const {
    return _effectRoot ? _effectRoot->GetComponentsInChildren<T>(true) : std::vector<T*>{};
  }
  void LoadPack(Tolvan::EffectPack* effectPack);
  void UnloadAll();

  // Launched instances in launch order; ended ones are dropped.
  std::vector<engine::SceneObject*> launchedEffects() const;
  // Launches that placed an instance, since creation.
  int launchCount() const { return _launchCount; }

  // Settings.
  std::vector<engine::Ref<Tolvan::EffectPack>> _effectPacks;
  bool traceWithSnitch = false;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::SceneObject* GetLaunchedEffect(const std::string& name);
  engine::Transform* Holder(const std::string& instanceName);
  void DropEnded();
  void Delayed(engine::SceneObject* obj, float seconds);
  void OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode mode);

  std::map<std::string, engine::Ref<Effect>> _effectDefs;
  std::map<std::string, Tolvan::SceneObjectPool> _effectPools;
  engine::Ref<engine::SceneObject> _effectRoot;
  std::vector<engine::Ref<engine::SceneObject>> _launchedEffects;
  int _launchCount = 0;
};
