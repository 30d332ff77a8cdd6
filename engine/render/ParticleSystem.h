#pragma once
#include "engine/core/Component.h"

namespace engine {

class Reflector;

// A particle emitter. Only its playing state exists yet: Play starts emitting, Stop ends it.
class ParticleSystem : public Component {
 public:
  ENGINE_TYPE(ParticleSystem, Component)

  static void Reflect(Reflector& r);

  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }

  // Starts playing when the component is created on an active object.
  bool playOnAwake = true;

 protected:
  void Awake() override;

 private:
  bool playing_ = false;
};

}  // namespace engine
