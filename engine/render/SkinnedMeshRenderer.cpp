/*
 * Exposes the renderer's mesh and primitive fields to scene data and turns a primitive name into a
 * mesh on Awake.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"

namespace engine {

ENGINE_REGISTER(SkinnedMeshRenderer)

void SkinnedMeshRenderer::Reflect(Reflector& r) {
  Renderer::Reflect(r);
  r.Field("mesh", &SkinnedMeshRenderer::mesh_);
  r.Field("primitive", &SkinnedMeshRenderer::primitive_);
}

void SkinnedMeshRenderer::Awake() {
  Renderer::Awake();
  // An assigned mesh wins: the primitive name is looked up only when mesh_ is empty.
  if (!primitive_.empty() && !mesh_)
    mesh_ = Mesh::PrimitiveNamed(primitive_, "SkinnedMeshRenderer on '" + sceneObject()->name() + "'");
}

}  // namespace engine
