#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace Tolvan::Blorins {

// The flat picture of a creature on the heads-up display: a body colour cut out by the shape mask,
// the face drawn with its own face material, and the outline.
class Portrait : public engine::Behaviour {
  ENGINE_TYPE(Portrait, engine::Behaviour)

 public:
  static void Reflect(engine::Reflector& r);

  // Gives the face image a copy of its material of its own and answers it.
  engine::Material* OwnFaceMaterial();
  // The portrait drawn into a new size x size texture: the body colour where the shape mask is,
  // the face texture tinted by the face colours inside the face mask, the outline over both.
  std::unique_ptr<engine::Texture2D> Draw(int size) const;

  engine::Ref<engine::Image> bodyColorImg;
  engine::Ref<engine::Image> faceImg;
  engine::Ref<engine::RawImage> maskImg;
  engine::Ref<engine::RawImage> outlineImg;

 private:
  std::unique_ptr<engine::Material> _faceMaterial;
};

}  // namespace Tolvan::Blorins
