/*
 * Moves, ages and emits particles step by step. FrameStep picks the clock and hands the time to
 * Simulate, which advances the living particles, drops the expired ones and turns the elapsed time
 * into a whole number of particles for Emit. The playback calls set the playing, paused and
 * emitting flags, and these decide how far a step goes.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/render/RenderModule.h"

namespace engine {

ENGINE_REGISTER(ParticleSystem)

void ParticleSystem::MainModule::Reflect(Reflector& r) {
  r.Field("duration", &MainModule::duration);
  r.Field("loop", &MainModule::loop);
  r.Field("startLifetime", &MainModule::startLifetime);
  r.Field("startSpeed", &MainModule::startSpeed);
  r.Field("startSize", &MainModule::startSize);
  r.Field("startColor", &MainModule::startColor);
  r.Field("simulationSpeed", &MainModule::simulationSpeed);
  r.Field("gravityModifier", &MainModule::gravityModifier);
  r.Field("maxParticles", &MainModule::maxParticles);
  r.Field("useUnscaledTime", &MainModule::useUnscaledTime);
}

void ParticleSystem::EmissionModule::Reflect(Reflector& r) {
  r.Field("enabled", &EmissionModule::enabled);
  r.Field("rateOverTime", &EmissionModule::rateOverTime);
}

void ParticleSystem::ShapeModule::Reflect(Reflector& r) {
  r.Field("angle", &ShapeModule::angle);
  r.Field("radius", &ShapeModule::radius);
}

void ParticleSystem::Reflect(Reflector& r) {
  r.Field("playOnAwake", &ParticleSystem::playOnAwake);
  r.Field("main", &ParticleSystem::main);
  r.Field("emission", &ParticleSystem::emission);
  r.Field("shape", &ParticleSystem::shape);
  r.Field("randomSeed", &ParticleSystem::randomSeed);
}

void ParticleSystem::Awake() {
  Component::Awake();
  // Xorshift never leaves a state of zero, so a seed of 0 is replaced by 1.
  random_ = randomSeed ? randomSeed : 1u;
  RenderModule::Get().Track(this);
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDestroy() {
  if (Engine::HasCurrent()) RenderModule::Get().Untrack(this);
  Component::OnDestroy();
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
  if (!withChildren || !sceneObject()) return {this};
  return sceneObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* p : Family(withChildren)) {
    // Only a stopped system starts its cycle anew; a paused one resumes at its old time with its
    // fraction of a particle kept.
    if (!p->playing_ && !p->paused_) {
      p->time_ = 0.0f;
      p->toEmit_ = 0.0f;
    }
    p->playing_ = true;
    p->paused_ = false;
    p->emitting_ = true;
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  for (ParticleSystem* p : Family(withChildren)) {
    p->playing_ = false;
    p->paused_ = false;
    p->emitting_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p->particles_.clear();
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* p : Family(withChildren))
    if (p->playing_) {
      p->playing_ = false;
      p->paused_ = true;
    }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* p : Family(withChildren)) p->particles_.clear();
}

float ParticleSystem::NextRandom() {
  // xorshift32: the system's own sequence, apart from the game's random source.
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  // The upper 24 bits fit a float exactly, so the result lies in [0, 1) and never rounds up to 1.
  return float(random_ >> 8) / float(1u << 24);
}

void ParticleSystem::Emit(int count) {
  const Transform* t = transform();
  const glm::vec3 origin = t ? t->position() : glm::vec3(0.0f);
  const glm::vec3 forward = t ? t->forward() : glm::vec3(0, 0, 1);
  const glm::vec3 right = t ? t->right() : glm::vec3(1, 0, 0);
  const glm::vec3 up = t ? t->up() : glm::vec3(0, 1, 0);
  const float maxTilt = std::tan(glm::radians(std::clamp(shape.angle, 0.0f, 89.0f)));
  // At the maxParticles cap the rest of the count is dropped, not owed: Simulate has already taken
  // it off toEmit_.
  for (int i = 0; i < count && int(particles_.size()) < main.maxParticles; ++i) {
    const float a = NextRandom() * 6.2831853f;
    // The square root spreads points evenly over the disc's area instead of crowding its centre.
    // The same r sets start offset and tilt, so particles starting further out lean further.
    const float r = std::sqrt(NextRandom());
    const glm::vec3 side = right * std::cos(a) + up * std::sin(a);
    Particle p;
    p.position = origin + side * (shape.radius * r);
    p.velocity = glm::normalize(forward + side * (maxTilt * r)) * main.startSpeed;
    p.color = main.startColor;
    p.size = main.startSize;
    p.lifetime = main.startLifetime;
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0.0f || !std::isfinite(seconds)) return;
  for (Particle& p : particles_) {
    p.age += seconds;
    // Velocity changes before position, so a particle feels gravity within the same step.
    p.velocity += glm::vec3(0.0f, -9.81f * main.gravityModifier, 0.0f) * seconds;
    p.position += p.velocity * seconds;
  }
  // Expired particles go before emission, which frees their places under maxParticles and lets new
  // ones start at age 0.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_ || !emitting_) return;
  float left = seconds;
  while (left > 0.0f && emitting_) {
    // A one-shot step is cut at the end of the cycle: with duration 5, time 4.9 and 0.3 s left,
    // only 0.1 s emits.
    const float step = main.loop ? left : std::min(left, std::max(0.0f, main.duration - time_));
    if (emission.enabled && emission.rateOverTime > 0.0f) {
      toEmit_ += emission.rateOverTime * step;
      // At 10 a second, 0.25 s gives 2.5: two are emitted and 0.5 is carried over. The small bias
      // keeps a sum such as 0.99999 from waiting another step.
      const int whole = int(std::floor(toEmit_ + 1e-4f));
      toEmit_ -= float(whole);
      Emit(whole);
    }
    time_ += step;
    left -= step;
    if (main.duration > 0.0f && time_ >= main.duration) {
      if (main.loop) {
        time_ = std::fmod(time_, main.duration);
      } else {
        emitting_ = false;
        playing_ = particles_.empty() ? false : playing_;
      }
    }
    // A zero step leaves `left` unchanged, so without this the loop would not end.
    if (step <= 0.0f) break;
  }
}

void ParticleSystem::FrameStep(float scaledDelta, float unscaledDelta) {
  if (paused_ || !sceneObject() || !sceneObject()->activeInHierarchy()) return;
  Simulate((main.useUnscaledTime ? unscaledDelta : scaledDelta) * main.simulationSpeed);
  // A one-shot system counts as playing until its last particle has died.
  if (!emitting_ && playing_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
