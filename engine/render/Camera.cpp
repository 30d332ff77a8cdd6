#include "engine/render/Camera.h"

#include "engine/data/Reflector.h"

namespace engine {

ENGINE_REGISTER(Camera)

void Camera::Reflect(Reflector& r) { r.Field("fieldOfView", &Camera::fieldOfView); }

}  // namespace engine
