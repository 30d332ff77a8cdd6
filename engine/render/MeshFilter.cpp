/*
 * Settles the object's mesh once on waking: a mesh reference that is already set wins, and the
 * primitive name is looked up only without one.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"

namespace engine {

ENGINE_REGISTER(MeshFilter)

void MeshFilter::Reflect(Reflector& r) {
  r.Field("mesh", &MeshFilter::mesh_);
  r.Field("primitive", &MeshFilter::primitive_);
}

void MeshFilter::Awake() {
  Component::Awake();
  if (!primitive_.empty() && !mesh_) mesh_ = Mesh::PrimitiveNamed(primitive_, "MeshFilter on '" + sceneObject()->name() + "'");
}

Mesh* MeshFilter::sharedMesh() const { return mesh_.get(); }

}  // namespace engine
