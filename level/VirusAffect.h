#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace engine {
class Reflector;
}

// What a volume does to a virus that meets it.
enum class virusInteraction : int32_t { onDeath = 0, onHammerDeath = 1 };

// A trigger volume of the level or of a creature's prop that acts on the viruses meeting it.
class VirusAffect : public engine::Behaviour {
  ENGINE_TYPE(VirusAffect, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  virusInteraction interaction = virusInteraction::onDeath;
};
