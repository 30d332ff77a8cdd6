#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace engine {

class Reflector;

// Projects its material's texture (a blob shadow, say) along its object's forward axis onto what
// lies within its frustum while enabled; the rasteriser darkens what it covers by the
// material's colour.
class Projector : public Component {
 public:
  ENGINE_TYPE(Projector, Component)

  static void Reflect(Reflector& r);

  float nearClipPlane = 0.1f;
  float farClipPlane = 100.0f;
  float fieldOfView = 60.0f;
  float aspectRatio = 1.0f;
  bool orthographic = false;
  float orthographicSize = 1.0f;
  // Layers the projection leaves alone.
  int ignoreLayers = 0;
  Ref<Material> material;
};

}  // namespace engine
