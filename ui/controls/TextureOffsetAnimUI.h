#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Reflector;
}

// Scrolls the texture of the raw image on its object, easing towards its velocity.
class TextureOffsetAnimUI : public engine::Behaviour {
  ENGINE_TYPE(TextureOffsetAnimUI, engine::Behaviour)

 public:
  static void Reflect(engine::Reflector& r);

  float velocityX = 2.0f;
  float velocityY = 2.0f;
  engine::Ref<engine::RawImage> image;

 protected:
  void Start() override;
  void Update() override;
};
