#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Renderer.h"

namespace engine {
class Reflector;
}

// Plays a rows x columns flip-book texture on its renderer's material, one cell every 1/fps
// seconds of game time. At most one flip-book routine runs at a time.
class AnimatedMaterial : public engine::Behaviour {
  ENGINE_TYPE(AnimatedMaterial, engine::Behaviour)

 public:
  static void Reflect(engine::Reflector& r);

  void Init();
  void Play();
  // Back to the first cell.
  void Stop();
  // Keeps the cell.
  void Pause();
  // Plays again from the first cell.
  void Reset();
  int currentFrame() const { return frame; }
  bool isPlaying() const { return playing_; }

  int rows = 1;
  int columns = 1;
  float fps = 10.0f;
  bool autoplay = true;
  bool loops = false;

 protected:
  void Start() override;

 private:
  engine::Routine CoFlipBook();
  void StartFlipBook();
  void StopFlipBook();

  engine::Ref<engine::Renderer> renderer_;
  std::vector<glm::vec2> uvCoordinates_;
  int frame = 0;
  int maxFrame_ = 0;
  float waitTime_ = 0.1f;
  bool playing_ = false;
  engine::RoutineHandle routine_;
};
