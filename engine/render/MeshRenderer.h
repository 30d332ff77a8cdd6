#pragma once
#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of its object's `MeshFilter`.
class MeshRenderer : public Renderer {
 public:
  ENGINE_TYPE(MeshRenderer, Renderer)
  const Mesh* drawnMesh() const override;
};

}  // namespace engine
