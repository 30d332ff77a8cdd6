/*
 * Builds creatures from skins: picks a template by age, shape and AI type, instantiates it and
 * dresses the copy step by step. Dress first stores the skin on the copy's ProceduralBase, and the
 * Prepare methods then read it from there. A step that lacks a piece it cannot do without throws,
 * and CreateProceduralBlorin catches that, destroys the copy and returns null. Props can also be
 * changed on a finished creature; those methods keep the skin's prop slots, the generated models
 * and the ears' visibility in step.
 */
#include "genome/BlorinsFactory.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflector.h"
#include "framework/core/HDebug.h"
#include "framework/services/ExtAnimator.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "framework/core/ExtSceneObject.h"
#include "framework/core/ExtTransform.h"
#include "framework/core/Layers.h"
#include "genome/BlorinFX.h"
#include "genome/BlorinTrail.h"
#include "genome/ProceduralBase.h"

namespace Tolvan::Blorins {

ENGINE_REGISTER(BlorinsFactory)

void BlorinsFactory::AgeProceduralTemplates::Reflect(engine::Reflector& r) {
  r.Field("_square", &AgeProceduralTemplates::_square);
  r.Field("_triangle", &AgeProceduralTemplates::_triangle);
  r.Field("_sphere", &AgeProceduralTemplates::_sphere);
}

// The returned list is indexed by AI type; a shape outside the three gives null.
const std::vector<engine::Ref<engine::SceneObject>>* BlorinsFactory::AgeProceduralTemplates::ForShape(
    BlorinShape shape) const {
  switch (shape) {
    case BlorinShape::Square: return &_square;
    case BlorinShape::Triangle: return &_triangle;
    case BlorinShape::Sphere: return &_sphere;
  }
  return nullptr;
}

void BlorinsFactory::Reflect(engine::Reflector& r) {
  r.Field("_proceduralConfigs", &BlorinsFactory::_proceduralConfigs);
  r.Field("_seedProceduralTemplates", &BlorinsFactory::_seedProceduralTemplates);
  r.Field("_pupProceduralTemplates", &BlorinsFactory::_pupProceduralTemplates);
  r.Field("_adultProceduralTemplates", &BlorinsFactory::_adultProceduralTemplates);
  r.Field("_hornsMaterial", &BlorinsFactory::_hornsMaterial);
  r.Field("_armsMaterial", &BlorinsFactory::_armsMaterial);
  r.Field("_faceMaterial", &BlorinsFactory::_faceMaterial);
  r.Field("_seedMaterialsByFamily", &BlorinsFactory::_seedMaterialsByFamily);
  r.Field("trace", &BlorinsFactory::trace);
}

const BlorinsFactory::AgeProceduralTemplates* BlorinsFactory::ForAge(BlorinAge age) const {
  switch (age) {
    case BlorinAge::Seed: return &_seedProceduralTemplates;
    case BlorinAge::Pup: return &_pupProceduralTemplates;
    case BlorinAge::Adult: return &_adultProceduralTemplates;
  }
  return nullptr;
}

// Narrows down by age, then shape, then takes `aiType` as an index. With two templates in the list
// 0 and 1 are valid, while 2 and -1 give null and the error line, as does an empty slot.
engine::SceneObject* BlorinsFactory::GetBlorinTemplate(BlorinAge age, BlorinShape shape, std::int32_t aiType) const {
  const AgeProceduralTemplates* byAge = ForAge(age);
  const auto* templates = byAge ? byAge->ForShape(shape) : nullptr;
  engine::SceneObject* found = nullptr;
  if (templates && aiType >= 0 && static_cast<std::size_t>(aiType) < templates->size())
    found = (*templates)[static_cast<std::size_t>(aiType)].get();
  if (!found)
    HDebug::LogErrorWithClassFuncionHeader("No blorin template for age " + ToString(age) + ", shape " +
                                           ToString(shape) + " and AI type " + std::to_string(aiType));
  return found;
}

engine::SceneObject* BlorinsFactory::CreateProceduralBlorin(const BlorinSkin& blorinSkin,
                                                            BlorinsWorld::BlorinsWorldAIType aiType) {
  if (trace) {
    engine::Debug::Log("------>New procedural blorin");
    blorinSkin.Dump();
  }
  engine::SceneObject* original =
      GetBlorinTemplate(blorinSkin.age, blorinSkin.shape, static_cast<std::int32_t>(aiType));
  // GetBlorinTemplate has already logged the reason.
  if (!original) return nullptr;
  engine::SceneObject* blorin = engine::Instantiate(original);
  if (!blorin) return nullptr;
  // From here on a half-dressed copy exists. If a step throws, the copy is destroyed at once and
  // the caller gets null, not a creature with parts lacking.
  try {
    // The number is random and not checked against existing creatures, so names can repeat and
    // must not serve as keys.
    blorin->SetName("Blorin" + ToString(blorinSkin.age) + ToString(blorinSkin.shape) + ToString(blorinSkin.family) +
                    std::to_string(engine::Random::Range(0, 1000)));
    Dress(blorin, blorinSkin);
  } catch (const std::exception& e) {
    HDebug::LogError("Could not create blorin: " + std::string(e.what()));
    blorinSkin.Dump();
    engine::Object::DestroyImmediate(blorin);
    return nullptr;
  }
  return blorin;
}

std::vector<engine::SceneObject*> BlorinsFactory::CreateProceduralBlorins(const std::vector<BlorinSkin>& blorinSkins,
                                                                         BlorinsWorld::BlorinsWorldAIType aiType) {
  std::vector<engine::SceneObject*> made;
  // A failed creature stays in the list as null, so that entry i belongs to skin i.
  for (const BlorinSkin& skin : blorinSkins) made.push_back(CreateProceduralBlorin(skin, aiType));
  return made;
}

// Reads the factory's own table reference, not the evolver's; null without tables.
ProceduralConfig* BlorinsFactory::GetProceduralConfigOfBlorin(const BlorinSkin& blorinSkin) const {
  const BlorinsProceduralConfigs* configs = _proceduralConfigs.get();
  return configs ? configs->GetProceduralConfig(blorinSkin.shape, blorinSkin.family) : nullptr;
}

// The order matters: the skin is stored first because the steps read it, and the ears come before
// the props because a head prop may hide them.
void BlorinsFactory::Dress(engine::SceneObject* blorin, const BlorinSkin& blorinSkin) {
  ProceduralBase* proceduralBase = blorin->GetComponentInChildren<ProceduralBase>(true);
  if (!proceduralBase) throw std::runtime_error("no ProceduralBase on " + blorin->name());
  proceduralBase->_skin = blorinSkin;
  // The template was picked for the skin's shape; one template may serve several shapes.
  proceduralBase->_shape = blorinSkin.shape;
  PrepareBlorinBody(*proceduralBase);
  PrepareBlorinAnimator(*proceduralBase);
  // A resolved seed has no palette, and the arms, face and ears steps throw without one when they
  // need it.
  if (blorinSkin.age != BlorinAge::Seed) {
    PrepareBlorinArms(*proceduralBase);
    PrepareBlorinFace(*proceduralBase);
    PrepareBlorinEars(*proceduralBase);
    PrepareBlorinTrail(*proceduralBase);
    PrepareBlorinProps(*proceduralBase);
  }
  PrepareBlorinFX(*proceduralBase);
}

// Tints a copy, so the colour stays on one creature and the shared material keeps its own. The
// caller owns the copy.
std::unique_ptr<engine::Material> BlorinsFactory::Tinted(const engine::Material& material, glm::vec4 color) {
  auto copy = std::make_unique<engine::Material>(material);
  copy->SetColor("_Color", color);
  return copy;
}

// A seed gets its own copy of its family's material. Later stages share the skin's body material,
// so a change made to that material shows on each creature using it.
void BlorinsFactory::PrepareBlorinBody(ProceduralBase& proceduralBase) {
  engine::SceneObject* body = proceduralBase._body.get();
  engine::Renderer* renderer = body ? body->GetComponent<engine::Renderer>() : nullptr;
  if (!renderer) throw std::runtime_error("the ProceduralBase of " + proceduralBase.sceneObject()->name() + " has no body renderer");
  const BlorinSkin& skin = proceduralBase._skin;
  if (skin.age == BlorinAge::Seed) {
    const engine::Material* seed = _seedMaterialsByFamily[skin.family].get();
    if (!seed) throw std::runtime_error("no seed material for family " + ToString(skin.family));
    renderer->SetMaterial(0, std::make_unique<engine::Material>(*seed));
    return;
  }
  renderer->SetSharedMaterial(skin.bodyMaterial.get());
}

// A skin without overrides leaves the template's animations as they are. With overrides, a missing
// animator or controller is an error, since there would be nothing to apply them to.
void BlorinsFactory::PrepareBlorinAnimator(ProceduralBase& proceduralBase) {
  const AnimationOverrides* overrides = proceduralBase._skin.animationOverrides.get();
  if (!overrides) return;
  engine::Animator* animator = proceduralBase._bodyAnimator.get();
  if (!animator || !animator->controller())
    throw std::runtime_error("the ProceduralBase of " + proceduralBase.sceneObject()->name() +
                             " has no body animator with a controller for the skin's animation overrides");
  ExtAnimator::ApplyAnimationOverrides(animator, overrides);
}

namespace {

// Looks for a skinned mesh first and a plain mesh filter second, as arms may be built either way;
// null if there is neither.
const engine::Mesh* SharedMeshOf(const engine::SceneObject* o) {
  if (const auto* skinned = o->GetComponent<engine::SkinnedMeshRenderer>()) return skinned->sharedMesh();
  if (const auto* filter = o->GetComponent<engine::MeshFilter>()) return filter->sharedMesh();
  return nullptr;
}

const BlorinPalette& PaletteOf(const BlorinSkin& skin) {
  if (!skin.facePalette) throw std::runtime_error("the skin has no face palette");
  return *skin.facePalette;
}

}  // namespace

// The template carries several candidate arms. Those with the skin's mesh are kept and given new
// materials, the rest are destroyed. With meshes A, B and C and a skin asking for B, A and C go.
void BlorinsFactory::PrepareBlorinArms(ProceduralBase& proceduralBase) {
  const BlorinSkin& skin = proceduralBase._skin;
  const BlorinPalette& palette = PaletteOf(skin);
  // Pairs each template material with the palette colour that replaces its own on this creature.
  const std::pair<const engine::Material*, glm::vec4> tints[] = {{_hornsMaterial.get(), palette.GetHornsColor()},
                                                                 {_armsMaterial.get(), palette.GetArmsColor()}};
  std::vector<engine::SceneObject*> unmatched;
  bool matched = false;
  for (const engine::Ref<engine::SceneObject>& ref : proceduralBase._allArms) {
    engine::SceneObject* arm = ref.get();
    if (!arm) continue;
    if (SharedMeshOf(arm) != skin.arms.get()) {
      // Collected and not destroyed yet, because whether one must stay as a fallback is known only
      // after the whole list has been seen.
      unmatched.push_back(arm);
      continue;
    }
    matched = true;
    engine::Renderer* renderer = arm->GetComponent<engine::Renderer>();
    if (!renderer) continue;
    std::vector<std::unique_ptr<engine::Material>> dressed;
    // Builds one new material per existing slot, so the slot count and order stay. A slot is
    // recognised by pointer: the horns or arms material becomes a tinted copy, anything else, an
    // empty slot included, a copy of the body material.
    for (engine::Material* shared : renderer->sharedMaterials()) {
      const glm::vec4* tint = nullptr;
      for (const auto& [material, color] : tints)
        if (shared && material == shared) tint = &color;
      if (tint)
        dressed.push_back(Tinted(*shared, *tint));
      else if (skin.bodyMaterial)
        dressed.push_back(std::make_unique<engine::Material>(*skin.bodyMaterial));
      else
        throw std::runtime_error("the skin has no body material for its arms");
    }
    renderer->SetMaterials(std::move(dressed));
  }
  // Without a match the last candidate is spared, so that the creature still has arms; it keeps
  // the template's materials. With A, B and C and no match, C stays.
  if (!matched && !unmatched.empty()) {
    HDebug::LogError((skin.arms ? skin.arms->name() : std::string("null")) + "-> No match with any arms! Choosing default.");
    unmatched.pop_back();
  }
  // Destroyed immediately, so that the sweep below already finds these refs empty and drops them
  // from the list.
  for (engine::SceneObject* arm : unmatched) engine::Object::DestroyImmediate(arm);
  std::erase_if(proceduralBase._allArms, [](const engine::Ref<engine::SceneObject>& arm) { return !arm; });
}

// Sets the mesh from the skin and replaces the template's face materials with one copy of the
// factory's face material, coloured from the palette. A missing mesh filter, palette, face
// material or renderer ends the whole creation.
void BlorinsFactory::PrepareBlorinFace(ProceduralBase& proceduralBase) {
  const BlorinSkin& skin = proceduralBase._skin;
  engine::MeshFilter* filter = proceduralBase._faceMeshFilter.get();
  if (!filter) throw std::runtime_error("the ProceduralBase of " + proceduralBase.sceneObject()->name() + " has no face");
  filter->SetSharedMesh(skin.faceMesh.get());
  // Logs which look lacks the palette before PaletteOf throws, as its message names neither age,
  // shape nor family.
  if (!skin.facePalette)
    HDebug::LogError("Null facePalette-> age: " + ToString(skin.age) + " shape: " + ToString(skin.shape) +
                     " family: " + ToString(skin.family));
  const BlorinPalette& palette = PaletteOf(skin);
  if (!_faceMaterial) throw std::runtime_error("the factory has no face material");
  auto face = std::make_unique<engine::Material>(*_faceMaterial);
  face->SetColor("_FaceColor", palette.GetSkinColor());
  face->SetColor("_MouthColor", palette.GetMouthColor());
  face->SetColor("_DetailColor", palette.GetInnerMouthColor());
  face->SetColor("_BlackReplaceColor", palette.GetBlackAlphaColor());
  face->SetColor("_WhiteReplaceColor", palette.GetWhiteAlphaColor());
  face->SetTexture("_MainTex", skin.faceTexture.get());
  engine::Renderer* renderer = filter->GetComponent<engine::Renderer>();
  if (!renderer) throw std::runtime_error("the face of " + proceduralBase.sceneObject()->name() + " has no renderer");
  // Clears the template's materials first, so that none beyond slot 0 stays on the face.
  renderer->SetMaterials({});
  renderer->SetMaterial(0, std::move(face));
}

// A skin without ears is valid and leaves the creature as it is; ears without a parent to hang on
// are an error.
void BlorinsFactory::PrepareBlorinEars(ProceduralBase& proceduralBase) {
  const BlorinSkin& skin = proceduralBase._skin;
  engine::SceneObject* original = skin.ears.get();
  if (!original) return;
  engine::Transform* parent = proceduralBase._earsParent.get();
  if (!parent) throw std::runtime_error("the ProceduralBase of " + proceduralBase.sceneObject()->name() + " has no ears parent");
  engine::SceneObject* ears = engine::Instantiate(original, parent, false);
  if (!ears) throw std::runtime_error("the ears " + original->name() + " could not be made");
  PrepareEarsGroup(ears, skin);
  ears->transform()->SetParent(parent, false);
  ExtTransform::ResetLocal(ears->transform());
  const PropDef* head = skin.propDefs.empty() ? nullptr : skin.propDefs[std::size_t(PropType::Head)].get();
  // The skin already lists its props here although their models are made later, so the ears can
  // start out hidden.
  if (head && head->hideEars) ears->SetActive(false);
}

// The children's names in the ears model say which material each gets, so renaming a child there
// leaves it with the material it came with.
void BlorinsFactory::PrepareEarsGroup(engine::SceneObject* ears, const BlorinSkin& skin) {
  const BlorinPalette& palette = PaletteOf(skin);
  auto rendererOf = [](engine::Transform* child) { return child->sceneObject()->GetComponent<engine::Renderer>(); };
  for (engine::Transform* child : ExtTransform::FindChildsWithName(ears->transform(), "bodyMaterial"))
    if (engine::Renderer* r = rendererOf(child)) r->SetSharedMaterial(skin.bodyMaterial.get());
  // Colours the material the renderer already has instead of replacing it, unlike the horns and
  // arms parts below.
  for (engine::Transform* child : ExtTransform::FindChildsWithName(ears->transform(), "faceMaterial"))
    if (engine::Renderer* r = rendererOf(child); r && r->material()) {
      engine::Material* own = r->material();
      own->SetColor("_FaceColor", palette.GetSkinColor());
      own->SetColor("_MouthColor", palette.GetMouthColor());
      own->SetColor("_DetailColor", palette.GetInnerMouthColor());
      own->SetTexture("_MainTex", skin.faceTexture.get());
    }
  // Same source materials and palette colours as in PrepareBlorinArms, so horns and arms parts
  // match across the creature.
  const std::pair<const char*, std::pair<const engine::Material*, glm::vec4>> tinted[] = {
      {"hornsMaterial", {_hornsMaterial.get(), palette.GetHornsColor()}},
      {"armsMaterial", {_armsMaterial.get(), palette.GetArmsColor()}}};
  for (const auto& [name, tint] : tinted)
    for (engine::Transform* child : ExtTransform::FindChildsWithName(ears->transform(), name))
      if (engine::Renderer* r = rendererOf(child); r && tint.first) r->SetMaterial(0, Tinted(*tint.first, tint.second));
}

// Gives the trail the body's colour. A creature without a trail or a body material is left as it
// is, without an error.
void BlorinsFactory::PrepareBlorinTrail(ProceduralBase& proceduralBase) {
  BlorinTrail* trail = proceduralBase.sceneObject()->GetComponentInChildren<BlorinTrail>(true);
  engine::TrailRenderer* renderer = trail ? trail->trailRenderer() : nullptr;
  const engine::Material* body = proceduralBase._skin.bodyMaterial.get();
  if (!renderer || !body) return;
  // Drops the alpha, since the trail's transparency comes from separate keys.
  const glm::vec3 color(body->GetColor("_Color"));
  std::vector<engine::GradientColorKey> keys = renderer->colorGradient.colorKeys;
  // Only the colour of each key changes; its position along the trail and the alpha keys stay.
  for (engine::GradientColorKey& key : keys) key.color = color;
  renderer->colorGradient.SetKeys(std::move(keys), renderer->colorGradient.alphaKeys);
}

void BlorinsFactory::PrepareBlorinProps(ProceduralBase& proceduralBase) {
  // Passes a copy, because putting a prop on clears and refills slots of the very skin the list
  // would be read from.
  AddPropsToBlorin(proceduralBase, BlorinSkin(proceduralBase._skin));
}

// Goes through the slots in the order head, face, body. If two props exclude each other the later
// one wins: a face prop that does not go with the head prop takes it off again.
void BlorinsFactory::AddPropsToBlorin(ProceduralBase& proceduralBase, const BlorinSkin& blorinSkin) {
  for (PropType slot : {PropType::Head, PropType::Face, PropType::Body}) {
    const auto index = std::size_t(slot);
    PropDef* prop = index < blorinSkin.propDefs.size() ? blorinSkin.propDefs[index].get() : nullptr;
    if (prop && prop->IsValid()) AddPropToBlorin(proceduralBase, prop);
  }
}

// Seeds get this step too. It runs last, when the face, ears and props of older creatures are in
// place.
void BlorinsFactory::PrepareBlorinFX(ProceduralBase& proceduralBase) {
  BlorinFX* fx = proceduralBase.sceneObject()->GetComponentInChildren<BlorinFX>(true);
  if (!fx) return;
  fx->sfxPack = proceduralBase._skin.sfxPack;
  fx->RefreshFaceAnimators();
}

// Takes the first child of the ears parent to be the ears, so nothing else may be placed before
// them there. Without children it does nothing.
void BlorinsFactory::SetEarsShown(ProceduralBase& proceduralBase, bool how) {
  engine::Transform* parent = proceduralBase._earsParent.get();
  if (parent && parent->childCount() > 0) parent->GetChild(0)->sceneObject()->SetActive(how);
}

// Puts on one prop and takes off whatever it replaces or excludes. Template and attachment point
// are checked before anything is removed, so a prop that lacks either leaves the worn ones
// untouched.
void BlorinsFactory::AddPropToBlorin(ProceduralBase& proceduralBase, PropDef* propDef) {
  if (!propDef) return;
  BlorinSkin& skin = proceduralBase._skin;
  engine::SceneObject* original = propDef->GetTemplate(proceduralBase._shape);
  if (!original) return;
  engine::Transform* parent = proceduralBase.PropParent(propDef->bipParentType);
  if (!parent) {
    HDebug::LogError(proceduralBase.sceneObject()->name() + " has no attachment point for " + propDef->name());
    return;
  }
  const auto own = std::size_t(propDef->type);
  // The type is used as an index below, so a value outside the slots ends here.
  if (own >= kNumPropTypes) return;
  // The skin's slot count follows the id list it was resolved from and may differ, so both lists
  // are brought to one slot per type before they are indexed.
  skin.propDefs.resize(kNumPropTypes);
  proceduralBase._generatedProps.resize(kNumPropTypes);
  // Compatibility is checked from both sides, as either prop may rule out the other. A body prop
  // that does not accept head props removes the worn head prop and the old body prop; a face prop
  // stays if both accept each other.
  for (PropType slot : {PropType::Head, PropType::Face, PropType::Body}) {
    const auto i = std::size_t(slot);
    if (!propDef->compatibleWithType[i] || i == own) RemovePropOfBlorin(proceduralBase, slot);
    const PropDef* worn = skin.propDefs[i].get();
    if (worn && !worn->compatibleWithType[own]) RemovePropOfBlorin(proceduralBase, slot);
  }
  engine::SceneObject* instance = engine::Instantiate(original, parent, false);
  if (!instance) return;
  ExtSceneObject::SetLayerRecursivelyOnRenderers(instance, Layers::NameToLayer("Blorin"));
  // Has to follow the loop: removing an old head prop that hid the ears shows them again, and this
  // hides them for the new one.
  if (propDef->type == PropType::Head && propDef->hideEars) SetEarsShown(proceduralBase, false);
  instance->transform()->SetParent(parent, false);
  ExtTransform::ResetLocal(instance->transform());
  // The definition and its model are recorded in the same slot, which is how RemovePropOfBlorin
  // finds the model to destroy.
  skin.propDefs[own] = propDef;
  proceduralBase._generatedProps[own] = instance;
}

// Clears the slot in the skin and in the generated models together. An empty slot or one outside
// the list is left alone, so repeated calls do no harm.
void BlorinsFactory::RemovePropOfBlorin(ProceduralBase& proceduralBase, PropType type) {
  BlorinSkin& skin = proceduralBase._skin;
  const auto i = std::size_t(type);
  if (i >= skin.propDefs.size() || !skin.propDefs[i]) return;
  const PropDef* removed = skin.propDefs[i].get();
  // The slot can name a prop whose model was never made, as during the first dressing; then there
  // is just the entry to clear.
  if (i < proceduralBase._generatedProps.size()) {
    if (engine::SceneObject* instance = proceduralBase._generatedProps[i].get()) engine::Object::Destroy(instance);
    proceduralBase._generatedProps[i] = nullptr;
  }
  skin.propDefs[i] = nullptr;
  // Ears come back only if this head prop was one that hides them.
  if (type == PropType::Head && removed->hideEars) SetEarsShown(proceduralBase, true);
}

// Ears hidden by a head prop reappear through the head slot's removal.
void BlorinsFactory::RemoveAllPropsOfBlorin(ProceduralBase& proceduralBase) {
  for (PropType slot : {PropType::Head, PropType::Face, PropType::Body}) RemovePropOfBlorin(proceduralBase, slot);
}

}  // namespace Tolvan::Blorins
