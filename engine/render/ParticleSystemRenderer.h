#pragma once
#include "engine/render/Renderer.h"

namespace engine {

// Draws the particles of the `ParticleSystem` on its object; switched off, they are not drawn.
// Its material is what effects tint.
class ParticleSystemRenderer : public Renderer {
 public:
  ENGINE_TYPE(ParticleSystemRenderer, Renderer)
};

}  // namespace engine
