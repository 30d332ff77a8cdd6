#pragma once
#include "engine/render/Renderer.h"

namespace engine {

class Reflector;

// Draws its own mesh ("mesh" in scene files: an asset, or "primitive" by name as for a
// `MeshFilter`) in the pose of its object; bones are not simulated.
class SkinnedMeshRenderer : public Renderer {
 public:
  ENGINE_TYPE(SkinnedMeshRenderer, Renderer)

  static void Reflect(Reflector& r);

  Mesh* sharedMesh() const { return mesh_.get(); }
  void SetSharedMesh(Mesh* mesh) { mesh_ = mesh; }
  const Mesh* drawnMesh() const override { return mesh_.get(); }

 protected:
  void Awake() override;

 private:
  Ref<Mesh> mesh_;
  std::string primitive_;
};

}  // namespace engine
