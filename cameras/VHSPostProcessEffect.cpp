#include "cameras/VHSPostProcessEffect.h"

#include "engine/data/Reflector.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VHSPostProcessEffect)

void VHSPostProcessEffect::Reflect(engine::Reflector& r) { r.Field("intensity", &VHSPostProcessEffect::intensity); }

}  // namespace Tolvan::Blorins::BlorinsWorld
