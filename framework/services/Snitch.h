#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Reflector;
}

// Logs its object's lifecycle steps, each behind its own switch.
class Snitch : public engine::Behaviour {
  ENGINE_TYPE(Snitch, engine::Behaviour)

 public:
  static void Reflect(engine::Reflector& r);

  bool onAwake = true;
  bool onStart = true;
  bool onEnable = true;
  bool onDisable = true;
  bool onDestroy = true;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Tell(bool on, const char* step) const;
};

// Logs only the destruction of a pooled effect.
class EffectSnitch : public Snitch {
  ENGINE_TYPE(EffectSnitch, Snitch)

 public:
  static void Reflect(engine::Reflector& r);

  bool trace = true;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};
