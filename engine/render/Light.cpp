/*
 * Registers the light type and binds its settings to the field names by which data refers to them.
 */
#include "engine/render/Light.h"

#include "engine/data/Reflector.h"

namespace engine {

ENGINE_REGISTER(Light)

void Light::Reflect(Reflector& r) {
  r.Field("type", &Light::type);
  r.Field("color", &Light::color);
  r.Field("intensity", &Light::intensity);
  r.Field("range", &Light::range);
  r.Field("spotAngle", &Light::spotAngle);
}

}  // namespace engine
