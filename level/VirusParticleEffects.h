#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
class Reflector;
}  // namespace engine

// The particles that tell the player a virus can be stunned now, and the burst of a stun.
class VirusParticleEffects : public engine::Behaviour {
  ENGINE_TYPE(VirusParticleEffects, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  // Off lets the highlight play out and stops only the bubbles.
  void SetParticlesActive(bool active);
  void FireExplosion();

  engine::Ref<engine::ParticleSystem> highlight;
  engine::Ref<engine::ParticleSystem> bubble;
  engine::Ref<engine::ParticleSystem> explosion;
};
