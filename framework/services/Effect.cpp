#include "framework/services/Effect.h"

#include "engine/data/MathCodecs.h"
#include "engine/data/Reflector.h"

ENGINE_REGISTER(Effect)

void Effect::Reflect(engine::Reflector& r) {
  r.Field("effectTemplate", &Effect::effectTemplate);
  r.Field("launchOffset", &Effect::launchOffset);
  r.Field("minRandomizeOffset", &Effect::minRandomizeOffset);
  r.Field("maxRandomizeOffset", &Effect::maxRandomizeOffset);
  r.Field("rotationOffset", &Effect::rotationOffset);
  r.Field("minRandomRotation", &Effect::minRandomRotation);
  r.Field("maxRandomRotation", &Effect::maxRandomRotation);
  r.Field("scale", &Effect::scale);
  r.Field("localScale", &Effect::localScale);
  r.Field("tracksPosition", &Effect::tracksPosition);
  r.Field("tracksRotationX", &Effect::tracksRotationX);
  r.Field("tracksRotationY", &Effect::tracksRotationY);
  r.Field("tracksRotationZ", &Effect::tracksRotationZ);
  r.Field("worldRotationTrackingY", &Effect::worldRotationTrackingY);
  r.Field("hideWithTrackedObject", &Effect::hideWithTrackedObject);
  r.Field("lookAtObject", &Effect::lookAtObject);
  r.Field("lookAtOffset", &Effect::lookAtOffset);
  r.Field("_timeToKill", &Effect::_timeToKill);
}
