#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource;

// The audio layer of an engine: advances every source with the unscaled frame time. No sound
// device exists; what would be heard is counted.
class AudioModule : public EngineModule {
 public:
  static AudioModule& Get();

  float masterVolume() const { return master_; }
  void SetMasterVolume(float volume) { master_ = volume; }
  // The first enabled listener on an active object; the origin when there is none.
  glm::vec3 listenerPosition() const;
  bool paused = false;

  // Plays and one-shots started since the engine started.
  long playsStarted() const { return plays_; }
  void CountPlay() { ++plays_; }

  void Track(AudioSource* source);
  void Untrack(AudioSource* source);

  void Render() override;

 private:
  std::vector<Ref<AudioSource>> sources_;
  float master_ = 1.0f;
  long plays_ = 0;
};

}  // namespace engine
