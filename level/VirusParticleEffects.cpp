/*
 * Plays and stops three particle systems held by reference, and names them to the reflector under
 * fixed keys; an empty reference is skipped, so any of them may be left unset.
 */
#include "level/VirusParticleEffects.h"

#include "engine/data/Reflector.h"
#include "engine/render/ParticleSystem.h"

ENGINE_REGISTER(VirusParticleEffects)

void VirusParticleEffects::Reflect(engine::Reflector& r) {
  r.Field("highlight", &VirusParticleEffects::highlight);
  r.Field("bubble", &VirusParticleEffects::bubble);
  r.Field("explosion", &VirusParticleEffects::explosion);
}

void VirusParticleEffects::SetParticlesActive(bool active) {
  if (active) {
    if (engine::ParticleSystem* p = highlight.get()) p->Play();
    if (engine::ParticleSystem* p = bubble.get()) p->Play();
  } else if (engine::ParticleSystem* p = bubble.get()) {
    p->Stop();
  }
}

void VirusParticleEffects::FireExplosion() {
  if (engine::ParticleSystem* p = explosion.get()) p->Play();
}
