#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class Reflector;
}  // namespace engine

// Scrolls the main texture of its renderer's own material copy, easing toward
// `velocityX`, `velocityY` texture units a second.
class TextureOffsetAnim : public engine::Behaviour {
  ENGINE_TYPE(TextureOffsetAnim, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  float velocityX = 2.0f;
  float velocityY = 2.0f;
  engine::Ref<engine::Material> mat;

 protected:
  void Start() override;
  void Update() override;
};
