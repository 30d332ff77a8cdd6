#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Reflector;

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// An emitter of particles on the stepped clock. While playing it emits `emission.rateOverTime`
// particles a second of its own time (frame time × `main.simulationSpeed`) for `main.duration`
// seconds, again and again when looping; each particle lives `main.startLifetime` seconds,
// leaving along the object's forward axis, spread over a cone of `shape.angle` degrees, at
// `main.startSpeed`. Stopping ends the emission; particles already out live on.
class ParticleSystem : public Component {
 public:
  ENGINE_TYPE(ParticleSystem, Component)

  struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    glm::vec4 startColor{1.0f};
    float simulationSpeed = 1.0f;
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    bool useUnscaledTime = false;
    static void Reflect(Reflector& r);
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;
    static void Reflect(Reflector& r);
  };
  struct ShapeModule {
    float angle = 25.0f;
    float radius = 0.0f;
    static void Reflect(Reflector& r);
  };
  struct Particle {
    glm::vec3 position{0.0f};  // world space
    glm::vec3 velocity{0.0f};
    glm::vec4 color{1.0f};
    float size = 1.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
  };

  static void Reflect(Reflector& r);

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Runs `seconds` of the system's own time now.
  void Simulate(float seconds);

  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
  bool isEmitting() const { return playing_ && emitting_; }
  // Emitting, or with particles still alive.
  bool IsAlive() const { return isEmitting() || !particles_.empty(); }
  int particleCount() const { return int(particles_.size()); }
  // Seconds into the current emission cycle.
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  // Starts playing when the component is created on an active object.
  bool playOnAwake = true;
  // Seed of the system's own random source, so that systems draw the same every run.
  uint32_t randomSeed = 1;

  // Advances the system by one frame; called by the render layer.
  void FrameStep(float scaledDelta, float unscaledDelta);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<ParticleSystem*> Family(bool withChildren);
  float NextRandom();
  void Emit(int count);
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  float time_ = 0.0f;
  float toEmit_ = 0.0f;
  uint32_t random_ = 0;
  std::vector<Particle> particles_;
};

}  // namespace engine
