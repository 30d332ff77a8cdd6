#include "engine/render/ParticleSystem.h"

#include "engine/data/Reflector.h"

namespace engine {

ENGINE_REGISTER(ParticleSystem)

void ParticleSystem::Reflect(Reflector& r) { r.Field("playOnAwake", &ParticleSystem::playOnAwake); }

void ParticleSystem::Awake() {
  Component::Awake();
  if (playOnAwake) Play();
}

}  // namespace engine
