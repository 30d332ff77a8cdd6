#include "cameras/TargetCameraTarget.h"

#include "engine/data/Reflector.h"

ENGINE_REGISTER(TargetCameraTarget)

void TargetCameraTarget::Reflect(engine::Reflector& r) {
  r.Field("distance", &TargetCameraTarget::distance);
  r.Field("angle", &TargetCameraTarget::angle);
  r.Field("azimuth", &TargetCameraTarget::azimuth);
}
