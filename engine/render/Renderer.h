#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Reflector;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Something drawn for an object, and the base of the particular kinds of renderer; drawn while
// the component is enabled ("enabled" in scene files) and its object active. Shared materials are
// the assets the renderer was given ("materials" in scene files); `materials()` gives the
// renderer its own copies the first time it is asked, and from then on those copies are drawn.
class Renderer : public Component {
 public:
  ENGINE_TYPE(Renderer, Component)

  static void Reflect(Reflector& r);

  std::vector<Material*> sharedMaterials() const;
  Material* sharedMaterial() const;
  void SetSharedMaterials(const std::vector<Material*>& materials);
  void SetSharedMaterial(Material* material);

  // The renderer's own instances, made from the shared materials on first use.
  std::vector<Material*> materials();
  Material* material();
  // Gives slot `index` (the list grows as needed) a material owned by this renderer.
  Material* SetMaterial(int index, std::unique_ptr<Material> material);
  // Replaces every slot by materials owned by this renderer.
  void SetMaterials(std::vector<std::unique_ptr<Material>> materials);

  // What is drawn, slot by slot: the own copy when one exists, else the shared material.
  std::vector<Material*> drawnMaterials() const;

  // World-space box around what is drawn.
  virtual Bounds bounds() const;
  // The mesh drawn, if the renderer draws one.
  virtual const Mesh* drawnMesh() const { return nullptr; }

  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;

 private:
  std::vector<Ref<Material>> shared_;
  std::vector<std::unique_ptr<Material>> own_;
  bool instanced_ = false;
};

}  // namespace engine
