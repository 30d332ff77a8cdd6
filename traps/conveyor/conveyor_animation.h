#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

// A decoration that scrolls its renderer's main texture at a fixed speed.
class conveyor_animation : public engine::Behaviour {
  ENGINE_TYPE(conveyor_animation, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  float speedX = 0.1f;
  float speedY = 0.1f;

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  float curX = 0.0f;
  float curY = 0.0f;
};

// A left-over decoration type with no behaviour; scene data may still carry it.
class conveyoranimation : public engine::Behaviour {
  ENGINE_TYPE(conveyoranimation, engine::Behaviour)
};

}  // namespace Tolvan::Blorins::BlorinsWorld
