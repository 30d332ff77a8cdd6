#include "genome/PortraitFactory.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflector.h"
#include "genome/MainSystemBlorins.h"

namespace Tolvan::Blorins {

ENGINE_REGISTER(PortraitFactory)

void PortraitFactory::MaskMesh::Reflect(engine::Reflector& r) {
  r.Field("meshes", &MaskMesh::meshes);
  r.Field("mask", &MaskMesh::mask);
}

void PortraitFactory::Reflect(engine::Reflector& r) {
  r.Field("_portraitTemplate", &PortraitFactory::_portraitTemplate);
  r.Field("_faceMasksByMeshes", &PortraitFactory::_faceMasksByMeshes);
  r.Field("_faceMasks", &PortraitFactory::_faceMasks);
  r.Field("_shapeMasks", &PortraitFactory::_shapeMasks);
  r.Field("_outlineMasks", &PortraitFactory::_outlineMasks);
  r.Field("_bodyAdditiveColor", &PortraitFactory::_bodyAdditiveColor);
  r.Field("_faceAdditiveColor", &PortraitFactory::_faceAdditiveColor);
}

glm::vec4 PortraitFactory::GetSeedColor(BlorinFamily seedFamily) {
  const BlorinsFactory* factory = MainSystemBlorins::blorinsFactory();
  const engine::Material* seed = factory ? factory->_seedMaterialsByFamily[seedFamily].get() : nullptr;
  return seed ? seed->GetColor("_Color") : glm::vec4(1.0f);
}

glm::vec4 PortraitFactory::GetBodyColor(const BlorinSkin& skin) const {
  if (skin.age == BlorinAge::Seed) return GetSeedColor(skin.family);
  const glm::vec4 own = skin.bodyMaterial ? skin.bodyMaterial->GetColor("_Color") : glm::vec4(1.0f);
  return own + _bodyAdditiveColor;
}

glm::vec4 PortraitFactory::GetFaceColor(const BlorinSkin& skin) const {
  return skin.facePalette ? skin.facePalette->GetSkinColor() : GetSeedColor(skin.family);
}
glm::vec4 PortraitFactory::GetMouthColor(const BlorinSkin& skin) const {
  return skin.facePalette ? skin.facePalette->GetMouthColor() : GetSeedColor(skin.family);
}
glm::vec4 PortraitFactory::GetDetailColor(const BlorinSkin& skin) const {
  return skin.facePalette ? skin.facePalette->GetInnerMouthColor() : GetSeedColor(skin.family);
}
glm::vec4 PortraitFactory::GetBlackReplaceColor(const BlorinSkin& skin) const {
  return skin.facePalette ? skin.facePalette->GetBlackAlphaColor() : glm::vec4(0, 0, 0, 1);
}
glm::vec4 PortraitFactory::GetWhiteReplaceColor(const BlorinSkin& skin) const {
  return skin.facePalette ? skin.facePalette->GetWhiteAlphaColor() : glm::vec4(1.0f);
}
glm::vec4 PortraitFactory::GetFaceTintColor(const BlorinSkin& skin) const {
  return skin.age == BlorinAge::Seed ? GetSeedColor(skin.family) : glm::vec4(1.0f);
}

engine::Texture* PortraitFactory::GetFaceMask(const BlorinSkin& skin) const {
  const std::vector<MaskMesh>& masks = _faceMasks[skin.age];
  if (skin.age == BlorinAge::Seed) return masks.empty() ? nullptr : masks.front().mask.get();
  for (const MaskMesh& entry : masks)
    if (std::any_of(entry.meshes.begin(), entry.meshes.end(),
                    [&skin](const engine::Ref<engine::Mesh>& mesh) { return mesh && mesh == skin.faceMesh; }))
      return entry.mask.get();
  engine::Debug::LogError("Failed CreateNewPortrait: faceMesh '" + (skin.faceMesh ? skin.faceMesh->name() : std::string("null")) +
                          "' not found in diccionary.");
  return nullptr;
}

engine::SceneObject* PortraitFactory::CreateNewPortrait(const BlorinSkin& blorinSkin, engine::Transform* parent) {
  engine::SceneObject* original = _portraitTemplate.get();
  engine::SceneObject* made = original ? engine::Instantiate(original, parent) : nullptr;
  Portrait* portrait = made ? made->GetComponentInChildren<Portrait>(true) : nullptr;
  if (!portrait) {
    engine::Debug::LogError("PortraitFactory: the portrait template has no Portrait");
    if (made) engine::Object::DestroyImmediate(made);
    return nullptr;
  }
  made->SetActive(true);
  UpdatePortrait(*portrait, blorinSkin);
  return made;
}

void PortraitFactory::UpdatePortrait(Portrait& portrait, const BlorinSkin& blorinSkin) {
  engine::Material* face = portrait.OwnFaceMaterial();
  if (face) face->SetTexture("_MainTex", GetFaceTexture(blorinSkin));
  if (engine::Image* body = portrait.bodyColorImg.get()) body->color = GetBodyColor(blorinSkin);
  if (face) {
    face->SetColor("_FaceColor", GetFaceColor(blorinSkin));
    face->SetColor("_MouthColor", GetMouthColor(blorinSkin));
    face->SetColor("_DetailColor", GetDetailColor(blorinSkin));
    face->SetColor("_BlackReplaceColor", GetBlackReplaceColor(blorinSkin));
    face->SetColor("_WhiteReplaceColor", GetWhiteReplaceColor(blorinSkin));
    face->SetColor("_AdditiveColor", _faceAdditiveColor);
    face->SetColor("_FaceTintColor", GetFaceTintColor(blorinSkin));
    face->SetTexture("_MaskTex", GetFaceMask(blorinSkin));
  }
  if (engine::RawImage* mask = portrait.maskImg.get()) mask->texture = GetShapeMask(blorinSkin);
  if (engine::RawImage* outline = portrait.outlineImg.get()) outline->texture = GetOutlineMask(blorinSkin);
}

}  // namespace Tolvan::Blorins
