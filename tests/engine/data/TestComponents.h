#pragma once
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/data/Reflector.h"

namespace datatest {

enum class Mode { Idle = 0, Walk = 1, Run = 2 };

struct Settings {
  float a = 0.0f;
  int b = 0;
  static void Reflect(engine::Reflector& r) {
    r.Field("a", &Settings::a);
    r.Field("b", &Settings::b);
  }
};

// A behaviour with one field of each common kind; its creation step notes what its references
// held at that moment.
class Mover : public engine::Behaviour {
  ENGINE_TYPE(Mover, engine::Behaviour)
  float speed = 0.0f;
  int count = 0;
  bool flag = false;
  std::string label;
  glm::vec3 offset{0.0f};
  engine::Ref<engine::SceneObject> target;
  engine::Ref<Mover> partner;
  engine::Ref<Mover> other;
  engine::Ref<engine::Transform> anchor;
  std::vector<int> list;
  Settings settings;
  Mode mode = Mode::Idle;
  engine::Ref<engine::SceneObject> prefab;

  bool woke = false;
  engine::SceneObject* targetAtAwake = nullptr;
  Mover* partnerAtAwake = nullptr;
  Mover* otherAtAwake = nullptr;

  static void Reflect(engine::Reflector& r) {
    r.Field("speed", &Mover::speed);
    r.Field("count", &Mover::count);
    r.Field("flag", &Mover::flag);
    r.Field("label", &Mover::label);
    r.Field("offset", &Mover::offset);
    r.Field("target", &Mover::target);
    r.Field("partner", &Mover::partner);
    r.Field("other", &Mover::other);
    r.Field("anchor", &Mover::anchor);
    r.Field("list", &Mover::list);
    r.Field("settings", &Mover::settings);
    r.Field("mode", &Mover::mode);
    r.Field("prefab", &Mover::prefab);
  }

 protected:
  void Awake() override {
    Behaviour::Awake();
    woke = true;
    targetAtAwake = target.get();
    partnerAtAwake = partner.get();
    otherAtAwake = other.get();
  }
};

// Counts the instances alive and the creation steps run, to see that nothing is left behind.
class Tracked : public engine::Behaviour {
  ENGINE_TYPE(Tracked, engine::Behaviour)
  Tracked() { ++alive; }
  ~Tracked() override { --alive; }
  static inline int alive = 0;
  static inline int awakened = 0;

 protected:
  void Awake() override {
    Behaviour::Awake();
    ++awakened;
  }
};

// A type that has no settings to declare.
class Marker : public engine::Component {
  ENGINE_TYPE(Marker, engine::Component)
};

}  // namespace datatest
