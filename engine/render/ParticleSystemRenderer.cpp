/*
 * Registers the renderer component, which adds no behaviour to Renderer.
 */
#include "engine/render/ParticleSystemRenderer.h"

namespace engine {

ENGINE_REGISTER(ParticleSystemRenderer)

}  // namespace engine
