#pragma once
#include "creatures/Eating.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

// The snot virus's eating slot: it spits one projectile at its target delay seconds after the
// order, and idles when the spitting animation ends.
class Shooting : public Eating {
  ENGINE_TYPE(Shooting, Eating)

  static void Reflect(engine::Reflector& r);

  void OnStateExit() override;
  void idle() override;
  void walk() override;
  void alert(BlorinInGame*) override {}
  void eat(BlorinInGame*, bool) override {}

  float delay = 0.3f;
  float alertTime = 0.4f;
  // Game time of the order; the aiming detector writes it.
  float startTime = 0.0f;
  bool done = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
