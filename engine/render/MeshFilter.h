#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

namespace engine {

class Reflector;

// The mesh of its object: an asset ("mesh": "asset:meshes/x.json") or one of the engine's
// primitives by name ("primitive": "Cube", "Sphere", "Capsule", "Cylinder", "Plane" or "Quad").
class MeshFilter : public Component {
 public:
  ENGINE_TYPE(MeshFilter, Component)

  static void Reflect(Reflector& r);

  Mesh* sharedMesh() const;
  void SetSharedMesh(Mesh* mesh) { mesh_ = mesh; primitive_.clear(); }

 protected:
  void Awake() override;

 private:
  Ref<Mesh> mesh_;
  std::string primitive_;
};

}  // namespace engine
