#include "cameras/ParticlesCamera.h"

#include "engine/data/Reflector.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(ParticlesCamera)

void ParticlesCamera::Reflect(engine::Reflector& r) {
  r.Field("seedsParent", &ParticlesCamera::seedsParent);
  r.Field("seedParticles", &ParticlesCamera::seedParticles);
  r.Field("seedParticles2", &ParticlesCamera::seedParticles2);
  r.Field("seedParticles3", &ParticlesCamera::seedParticles3);
  r.Field("timeParticles", &ParticlesCamera::timeParticles);
  r.Field("extraLifeParticles", &ParticlesCamera::extraLifeParticles);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
