#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Reflector;
}  // namespace engine

// Scrolls a raw image's picture by moving its texture rectangle at a speed in texture units per
// second of game time, so it stops while the game is paused.
class UI_RawImagePanner : public engine::Behaviour {
  ENGINE_TYPE(UI_RawImagePanner, engine::Behaviour)

 public:
  static void Reflect(engine::Reflector& r);

  engine::Ref<engine::RawImage> rawImage;

 protected:
  void Awake() override;
  void Update() override;

 private:
  glm::vec2 panSpeed{0.0f};
};
