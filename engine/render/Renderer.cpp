#include "engine/render/Renderer.h"

namespace engine {

ENGINE_REGISTER(Renderer)

}  // namespace engine
