#include "engine/render/TrailRenderer.h"

#include "engine/data/Reflector.h"

namespace engine {

ENGINE_REGISTER(TrailRenderer)

void TrailRenderer::Reflect(Reflector& r) { r.Field("time", &TrailRenderer::time); }

}  // namespace engine
