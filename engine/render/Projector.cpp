/*
 * Registers the projector and reflects its frustum, ignored layers and material by name; it
 * computes nothing here, since Rasterizer reads the fields when it draws the projection.
 */
#include "engine/render/Projector.h"

#include "engine/data/Reflector.h"

namespace engine {

ENGINE_REGISTER(Projector)

void Projector::Reflect(Reflector& r) {
  r.Field("nearClipPlane", &Projector::nearClipPlane);
  r.Field("farClipPlane", &Projector::farClipPlane);
  r.Field("fieldOfView", &Projector::fieldOfView);
  r.Field("aspectRatio", &Projector::aspectRatio);
  r.Field("orthographic", &Projector::orthographic);
  r.Field("orthographicSize", &Projector::orthographicSize);
  r.Field("ignoreLayers", &Projector::ignoreLayers);
  r.Field("material", &Projector::material);
}

}  // namespace engine
