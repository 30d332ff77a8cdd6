#include "engine/render/Projector.h"

namespace engine {

ENGINE_REGISTER(Projector)

}  // namespace engine
