#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

// The camera-attached particle objects of the reward flights, each with a particle system and a
// trail, and the slots the display's seed models sit under.
class ParticlesCamera : public engine::Behaviour {
  ENGINE_TYPE(ParticlesCamera, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  engine::Ref<engine::Transform> seedsParent;
  engine::Ref<engine::Transform> seedParticles;
  engine::Ref<engine::Transform> seedParticles2;
  engine::Ref<engine::Transform> seedParticles3;
  engine::Ref<engine::Transform> timeParticles;
  engine::Ref<engine::Transform> extraLifeParticles;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
