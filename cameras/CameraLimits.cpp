#include "cameras/CameraLimits.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(CameraLimits)

}  // namespace Tolvan::Blorins::BlorinsWorld
