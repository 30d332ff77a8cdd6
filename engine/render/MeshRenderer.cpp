/*
 * Looks up the object's MeshFilter on each call and passes on its mesh; without an object or
 * filter the result is null.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

ENGINE_REGISTER(MeshRenderer)

const Mesh* MeshRenderer::drawnMesh() const {
  const MeshFilter* filter = sceneObject() ? sceneObject()->GetComponent<MeshFilter>() : nullptr;
  return filter ? filter->sharedMesh() : nullptr;
}

}  // namespace engine
