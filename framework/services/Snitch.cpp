#include "framework/services/Snitch.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"

ENGINE_REGISTER(Snitch)
ENGINE_REGISTER(EffectSnitch)

void Snitch::Reflect(engine::Reflector& r) {
  r.Field("onAwake", &Snitch::onAwake);
  r.Field("onStart", &Snitch::onStart);
  r.Field("onEnable", &Snitch::onEnable);
  r.Field("onDisable", &Snitch::onDisable);
  r.Field("onDestroy", &Snitch::onDestroy);
}

void Snitch::Tell(bool on, const char* step) const {
  if (on) engine::Debug::Log(std::string(step) + ": " + sceneObject()->name());
}

void Snitch::Awake() {
  engine::Behaviour::Awake();
  Tell(onAwake, "Awake");
}
void Snitch::Start() {
  engine::Behaviour::Start();
  Tell(onStart, "Start");
}
void Snitch::OnEnable() {
  engine::Behaviour::OnEnable();
  Tell(onEnable, "OnEnable");
}
void Snitch::OnDisable() {
  engine::Behaviour::OnDisable();
  Tell(onDisable, "OnDisable");
}
void Snitch::OnDestroy() {
  Tell(onDestroy, "OnDestroy");
  engine::Behaviour::OnDestroy();
}

void EffectSnitch::Reflect(engine::Reflector& r) { r.Field("trace", &EffectSnitch::trace); }

void EffectSnitch::Awake() { engine::Behaviour::Awake(); }
void EffectSnitch::Start() { engine::Behaviour::Start(); }
void EffectSnitch::OnEnable() { engine::Behaviour::OnEnable(); }
void EffectSnitch::OnDisable() { engine::Behaviour::OnDisable(); }
void EffectSnitch::OnDestroy() {
  if (trace) engine::Debug::Log("I'm an effect and I'm being destroyed! name: " + sceneObject()->name());
  engine::Behaviour::OnDestroy();
}
