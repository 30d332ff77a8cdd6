#pragma once
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "genome/Arrangers.h"
#include "genome/BlorinSkin.h"
#include "genome/Portrait.h"

namespace engine {
class Reflector;
class Transform;
}  // namespace engine

namespace Tolvan::Blorins {

// Builds the portraits of the heads-up display from creature looks, with the colours and face
// texture of the 3D creature.
class PortraitFactory : public engine::Behaviour {
  ENGINE_TYPE(PortraitFactory, engine::Behaviour)

 public:
  // The face mask used for any of the meshes.
  struct MaskMesh {
    std::vector<engine::Ref<engine::Mesh>> meshes;
    engine::Ref<engine::Texture> mask;
    static void Reflect(engine::Reflector& r);
  };
  using BlorinAgeMaskMeshArranger = BlorinAgeArranger<std::vector<MaskMesh>>;

  static void Reflect(engine::Reflector& r);

  // An instance of the template under parent (the scene root when null), filled for the look.
  engine::SceneObject* CreateNewPortrait(const BlorinSkin& blorinSkin, engine::Transform* parent);
  void UpdatePortrait(Portrait& portrait, const BlorinSkin& blorinSkin);

  engine::Texture* GetFaceTexture(const BlorinSkin& skin) const { return skin.faceTexture.get(); }
  glm::vec4 GetBodyColor(const BlorinSkin& skin) const;
  glm::vec4 GetFaceColor(const BlorinSkin& skin) const;
  glm::vec4 GetMouthColor(const BlorinSkin& skin) const;
  glm::vec4 GetDetailColor(const BlorinSkin& skin) const;
  glm::vec4 GetBlackReplaceColor(const BlorinSkin& skin) const;
  glm::vec4 GetWhiteReplaceColor(const BlorinSkin& skin) const;
  glm::vec4 GetFaceAdditiveColor() const { return _faceAdditiveColor; }
  glm::vec4 GetFaceTintColor(const BlorinSkin& skin) const;
  // Null, with an error line, for a pup or adult face listed under no mask.
  engine::Texture* GetFaceMask(const BlorinSkin& skin) const;
  engine::Texture* GetShapeMask(const BlorinSkin& skin) const { return _shapeMasks[skin.shape].get(); }
  engine::Texture* GetOutlineMask(const BlorinSkin& skin) const { return _outlineMasks[skin.shape].get(); }
  // The colour of the creature factory's seed material of that family; white without one.
  static glm::vec4 GetSeedColor(BlorinFamily seedFamily);

  engine::Ref<engine::SceneObject> _portraitTemplate;
  // Carried for the content.
  std::vector<MaskMesh> _faceMasksByMeshes;
  BlorinAgeMaskMeshArranger _faceMasks;
  BlorinShapeTextureArranger _shapeMasks;
  BlorinShapeTextureArranger _outlineMasks;
  glm::vec4 _bodyAdditiveColor{0.0f};
  glm::vec4 _faceAdditiveColor{0.0f};
};

}  // namespace Tolvan::Blorins
