#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {
class Virus;
}

// Debug aid: the key P makes the virus below it laugh for four seconds.
class VirusLaugher : public engine::Behaviour {
  ENGINE_TYPE(VirusLaugher, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  engine::Ref<Tolvan::Blorins::BlorinsWorld::Virus> virus;

  static constexpr float kLaughSeconds = 4.0f;

 protected:
  void Update() override;
};
