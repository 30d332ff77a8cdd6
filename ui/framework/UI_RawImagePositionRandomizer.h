#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Reflector;
}  // namespace engine

// Starts a raw image's picture at a random offset: both texture-rectangle corners drawn from
// `range.x` to `range.y`, size 1 by 1.
class UI_RawImagePositionRandomizer : public engine::Behaviour {
  ENGINE_TYPE(UI_RawImagePositionRandomizer, engine::Behaviour)

 public:
  static void Reflect(engine::Reflector& r);

  glm::vec2 range{-5.0f, 5.0f};

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Ref<engine::RawImage> rawImage;
};
