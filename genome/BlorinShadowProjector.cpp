#include "genome/BlorinShadowProjector.h"

#include "engine/data/Reflector.h"
#include "engine/render/Projector.h"

ENGINE_REGISTER(BlorinShadowProjector)

void BlorinShadowProjector::Reflect(engine::Reflector& r) {
  r.Field("_layerMask", &BlorinShadowProjector::_layerMask);
  r.Field("_rayLength", &BlorinShadowProjector::_rayLength);
  r.Field("_rayOriginHeightFromCharacterPos", &BlorinShadowProjector::_rayOriginHeightFromCharacterPos);
  r.Field("_fwdRayDistance", &BlorinShadowProjector::_fwdRayDistance);
}
