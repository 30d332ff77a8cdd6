#include "framework/services/EffectsManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/data/Reflector.h"
#include "engine/math/Hash.h"
#include "engine/math/Rotation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "framework/services/AsyncUtils.h"
#include "framework/services/EffectTracker.h"
#include "framework/services/MainSystem.h"
#include "framework/services/Snitch.h"

ENGINE_REGISTER(EffectsManager)

namespace {

// An empty range draws nothing, so definitions without randomness leave the game's random
// sequence alone.
float Draw(float min, float max) { return min == max ? min : engine::Random::Range(min, max); }

}  // namespace

void EffectsManager::Reflect(engine::Reflector& r) {
  r.Field("_effectPacks", &EffectsManager::_effectPacks);
  r.Field("traceWithSnitch", &EffectsManager::traceWithSnitch);
}

void EffectsManager::Awake() {
  engine::Behaviour::Awake();
  _effectRoot = engine::SceneObject::Create("Effects", transform());
  for (const auto& pack : _effectPacks) LoadPack(pack.get());
  engine::SceneManager::sceneLoaded().Add(this, &EffectsManager::OnSceneLoaded);
}

void EffectsManager::OnDestroy() {
  engine::SceneManager::sceneLoaded().Remove(this, &EffectsManager::OnSceneLoaded);
  engine::Behaviour::OnDestroy();
}

engine::Transform* EffectsManager::Holder(const std::string& instanceName) {
  if (!_effectRoot) _effectRoot = engine::SceneObject::Create("Effects", transform());
  const std::string name = instanceName + " Instances";
  engine::Transform* root = _effectRoot->transform();
  for (int i = 0; i < root->childCount(); ++i)
    if (root->GetChild(i)->sceneObject()->name() == name) return root->GetChild(i);
  return engine::SceneObject::Create(name, root)->transform();
}

void EffectsManager::LoadPack(Tolvan::EffectPack* effectPack) {
  if (!effectPack) return;
  // A manager whose object never woke has no root yet.
  if (!_effectRoot) _effectRoot = engine::SceneObject::Create("Effects", transform());
  for (const Tolvan::EffectPack::Effect& entry : effectPack->effectResources) {
    engine::SceneObject* resource = entry.resource.get();
    if (!resource) {
      engine::Debug::LogError("Missing effect res in pack effect '?\?\?'");
      continue;
    }
    Effect* def = resource->GetComponent<Effect>();
    if (!def) {
      engine::Debug::LogError("Missing effect def in resource '" + resource->name() + "'");
      continue;
    }
    const std::string& name = resource->name();
    if (_effectDefs.count(name)) {
      engine::Debug::LogError("[Effect Manager::LoadPack] Effect '" + name + "' is already loaded.");
      continue;
    }
    _effectDefs.emplace(name, def);
    engine::SceneObject* templ = def->effectTemplate.get();
    if (!templ) {
      engine::Debug::LogError("Missing effect template in EffectLauncher '" + name + "'");
      continue;
    }
    auto [it, added] = _effectPools.emplace(name, Tolvan::SceneObjectPool(templ, entry.numPoolesObjects, _effectRoot->transform()));
    it->second.DoToEveryObject([this](engine::SceneObject* copy) {
      if (!copy) return;
      copy->SetActive(false);
      copy->transform()->SetParent(Holder(copy->name()), false);
      if (traceWithSnitch && !copy->GetComponent<EffectSnitch>()) copy->AddComponent<EffectSnitch>();
    });
  }
}

void EffectsManager::UnloadAll() {
  _launchedEffects.clear();
  _effectDefs.clear();
  for (auto& [name, pool] : _effectPools) pool.Clear();
  _effectPools.clear();
}

void EffectsManager::Delayed(engine::SceneObject* obj, float seconds) {
  engine::Ref<engine::SceneObject> target = obj;
  engine::Ref<EffectsManager> self = this;
  auto kill = [self, target] {
    if (self) self->KillEffect(target.get());
  };
  if (AsyncUtils* async = Tolvan::MainSystem::asyncUtils()) {
    async->DelayedAction(kill, seconds);
    return;
  }
  engine::Debug::LogWarning("[EffectsManager] No routine utilities: '" + obj->name() + "' is killed at once");
  kill();
}

engine::SceneObject* EffectsManager::LaunchEffect(const std::string& name, const TEffectContext& context) {
  auto pool = _effectPools.find(name);
  if (pool == _effectPools.end()) {
    engine::Debug::LogError("Effect Pool '" + name + "' not found!");
    return nullptr;
  }
  auto defIt = _effectDefs.find(name);
  if (defIt == _effectDefs.end() || !defIt->second) {
    engine::Debug::LogError("Effect Def '" + name + "' not found!");
    return nullptr;
  }
  const Effect& def = *defIt->second;
  engine::SceneObject* instance = pool->second.GetItem();
  if (!instance) return nullptr;
  engine::Transform* anchor = context.transform.get();
  if (!anchor) {
    engine::Debug::LogError("Launching an effect in a null transform!");
    return nullptr;
  }
  // A copy made by a grown pool starts under the pool's parent.
  if (instance->transform()->parent() == _effectRoot->transform())
    instance->transform()->SetParent(Holder(instance->name()), false);
  instance->SetActive(true);
  // Particle systems play on their first activation only; a reused copy starts them again.
  for (engine::ParticleSystem* ps : instance->GetComponentsInChildren<engine::ParticleSystem>())
    if (ps->playOnAwake && !ps->isPlaying()) ps->Play(false);
  const float rx = Draw(def.minRandomizeOffset.x, def.maxRandomizeOffset.x);
  const float ry = Draw(def.minRandomizeOffset.y, def.maxRandomizeOffset.y);
  engine::Transform* t = instance->transform();
  t->SetPosition(anchor->position() + anchor->forward() * def.launchOffset.z + anchor->right() * def.launchOffset.x +
                 anchor->up() * def.launchOffset.y + engine::Vector3(rx, ry, 0.0f) +
                 engine::Vector3(context.offset.x, context.offset.y, 0.0f));
  if (!def.localScale) t->SetLocalScale(def.scale);
  engine::Vector3 turn = def.rotationOffset;
  turn.x += Draw(def.minRandomRotation.x, def.maxRandomRotation.x);
  turn.y += Draw(def.minRandomRotation.y, def.maxRandomRotation.y);
  turn.z += Draw(def.minRandomRotation.z, def.maxRandomRotation.z);
  if (def.tracksPosition || def.tracksRotationX || def.tracksRotationY || def.tracksRotationZ) {
    EffectTracker* tracker = instance->GetComponent<EffectTracker>();
    if (!tracker) tracker = instance->AddComponent<EffectTracker>();
    tracker->_tracksPosition = def.tracksPosition;
    tracker->_tracksRotationX = def.tracksRotationX;
    tracker->_tracksRotationY = def.tracksRotationY;
    tracker->_tracksRotationZ = def.tracksRotationZ;
    tracker->_worldRotationTracking = def.worldRotationTrackingY;
    tracker->_hideWithTrackedObject = def.hideWithTrackedObject;
    tracker->setTrackedObject(anchor->sceneObject());
    tracker->_positionOffset = def.launchOffset;
    tracker->_rotationOffset = engine::Euler(turn);
  }
  t->SetLocalRotation(engine::Euler(turn));
  if (def._timeToKill >= 0.0f) Delayed(instance, def._timeToKill);
  _launchedEffects.emplace_back(instance);
  ++_launchCount;
  if (def.localScale) t->SetLocalScale(def.scale);
  return instance;
}

engine::SceneObject* EffectsManager::Launch(const std::string& name, engine::Transform* anchor) {
  EffectsManager* manager = Tolvan::MainSystem::effectsManager();
  if (!manager) {
    engine::Debug::LogWarning("No effects manager to launch '" + name + "'");
    return nullptr;
  }
  TEffectContext context;
  context.transform = anchor;
  return manager->LaunchEffect(name, context);
}

void EffectsManager::DropEnded() {
  std::erase_if(_launchedEffects, [](const auto& ref) { return !ref || ref->beingDestroyed(); });
}

std::vector<engine::SceneObject*> EffectsManager::launchedEffects() const {
  std::vector<engine::SceneObject*> out;
  for (const auto& ref : _launchedEffects)
    if (ref && !ref->beingDestroyed()) out.push_back(ref.get());
  return out;
}

engine::SceneObject* EffectsManager::GetLaunchedEffect(const std::string& name) {
  DropEnded();
  const int32_t hash = engine::StringToHash(name);
  for (const auto& ref : _launchedEffects)
    if (engine::StringToHash(ref->name()) == hash) return ref.get();
  engine::Debug::LogError("[EffectManager::GetLaunchedEffect] Object '" + name +
                          "' was not launched. Maybe are you trying to kill the launcher?");
  return nullptr;
}

void EffectsManager::KillEffect(const std::string& effect_name) {
  if (engine::SceneObject* obj = GetLaunchedEffect(effect_name)) KillEffect(obj);
}

void EffectsManager::KillEffect(engine::SceneObject* obj) {
  if (obj && obj->beingDestroyed()) obj = nullptr;
  if (obj && obj->activeSelf()) {
    for (engine::Renderer* r : obj->GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(true);
    obj->SetActive(false);
    if (EffectTracker* tracker = obj->GetComponent<EffectTracker>()) {
      tracker->_tracksPosition = false;
      tracker->_hideWithTrackedObject = false;
      tracker->_trackedTrans = nullptr;
    }
  }
  if (obj) {
    std::erase_if(_launchedEffects, [obj](const auto& ref) { return ref.get() == obj; });
    obj->transform()->SetParent(Holder(obj->name()), false);
  }
  DropEnded();
}

void EffectsManager::KillParticleSystem(engine::SceneObject* particleEffect) {
  if (!particleEffect || particleEffect->beingDestroyed()) return;
  float longest = 0.0f;
  for (engine::ParticleSystem* ps : particleEffect->GetComponentsInChildren<engine::ParticleSystem>()) {
    ps->Stop(false, engine::ParticleSystemStopBehavior::StopEmitting);
    const float speed = ps->main.simulationSpeed;
    if (speed > 0.0f) longest = std::max(longest, ps->main.startLifetime / speed);
  }
  Delayed(particleEffect, longest);
}

void EffectsManager::KillParticleSystem(const std::string& effect_name) {
  DropEnded();
  const int32_t hash = engine::StringToHash(effect_name);
  for (const auto& ref : _launchedEffects) {
    auto* ps = ref->GetComponent<engine::ParticleSystem>();
    if (ps && ps->isEmitting() && engine::StringToHash(ref->name()) == hash) {
      KillParticleSystem(ref.get());
      return;
    }
  }
}

void EffectsManager::KillAllEffects() {
  DropEnded();
  while (!_launchedEffects.empty()) KillEffect(_launchedEffects.front().get());
}

void EffectsManager::KillEffectsOnObject(engine::SceneObject* obj) {
  if (!obj) return;
  engine::Transform* t = obj->transform();
  for (int i = 0; i < t->childCount();) {
    engine::SceneObject* child = t->GetChild(i)->sceneObject();
    const bool launched = std::any_of(_launchedEffects.begin(), _launchedEffects.end(),
                                      [child](const auto& ref) { return ref.get() == child; });
    if (launched) {
      child->transform()->SetParent(nullptr, true);
      KillEffect(child);
    } else {
      ++i;
    }
    KillEffectsOnObject(child);
  }
}

void EffectsManager::SetEffectHidden(const std::string& effect_name, bool how) {
  if (engine::SceneObject* obj = GetLaunchedEffect(effect_name))
    if (EffectTracker* tracker = obj->GetComponent<EffectTracker>()) tracker->SetHidden(how);
}

void EffectsManager::AddToEffectsParent(engine::SceneObject* obj) {
  if (obj) obj->transform()->SetParent(Holder(obj->name()), false);
}

engine::SceneObject* EffectsManager::GetEffectTemplate(const std::string& effect_name) {
  auto pool = _effectPools.find(effect_name);
  if (pool == _effectPools.end()) {
    engine::Debug::LogError("GetEffect: Template '" + effect_name + "' not found.");
    return nullptr;
  }
  return pool->second.GetItem();
}

void EffectsManager::OnSceneLoaded(engine::Scene*, engine::LoadSceneMode) {
  DropEnded();
  while (!_launchedEffects.empty()) {
    engine::SceneObject* obj = _launchedEffects.front().get();
    if (traceWithSnitch)
      if (auto* snitch = obj->GetComponent<EffectSnitch>()) snitch->trace = false;
    KillEffect(obj);
  }
}
