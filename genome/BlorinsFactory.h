#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "genome/Arrangers.h"
#include "genome/BlorinEnums.h"
#include "genome/BlorinSkin.h"
#include "genome/BlorinsProceduralConfigs.h"
#include "genome/PropDef.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins {

class ProceduralBase;

// Turns a resolved look into a creature object: picks the creature template for the look's age and
// shape and the behaviour type, instantiates it and dresses it. A module of the root service object.
class BlorinsFactory : public engine::Behaviour {
  ENGINE_TYPE(BlorinsFactory, engine::Behaviour)

  enum class BlorinAIType : std::int32_t { Hub = 0 };

  // Creature templates of one age, per shape, each array indexed by behaviour type.
  struct AgeProceduralTemplates {
    std::vector<engine::Ref<engine::SceneObject>> _square;
    std::vector<engine::Ref<engine::SceneObject>> _triangle;
    std::vector<engine::Ref<engine::SceneObject>> _sphere;

    // Null for a shape outside the enumeration.
    const std::vector<engine::Ref<engine::SceneObject>>* ForShape(BlorinShape shape) const;
    static void Reflect(engine::Reflector& r);
  };

  static void Reflect(engine::Reflector& r);

  // The new creature, named "Blorin" + age + shape + family + a number below 1000, with the skin on
  // its ProceduralBase; null when there is no template or dressing it failed (logged, nothing left
  // behind).
  engine::SceneObject* CreateProceduralBlorin(const BlorinSkin& blorinSkin, BlorinsWorld::BlorinsWorldAIType aiType);
  // One entry per skin, in order; null for a skin that could not be built.
  std::vector<engine::SceneObject*> CreateProceduralBlorins(const std::vector<BlorinSkin>& blorinSkins,
                                                            BlorinsWorld::BlorinsWorldAIType aiType);
  // Null, with an error line, when the table has no template there.
  engine::SceneObject* GetBlorinTemplate(BlorinAge age, BlorinShape shape, std::int32_t aiType) const;
  // The look configuration of the skin's shape and family.
  ProceduralConfig* GetProceduralConfigOfBlorin(const BlorinSkin& blorinSkin) const;

  // Puts the prop on, first taking off what it cannot be worn with and what its slot holds. A prop
  // without a model for the creature's shape, or one the creature's face forbids, is not put on.
  void AddPropToBlorin(ProceduralBase& proceduralBase, PropDef* propDef);
  // The skin's valid props, Head, Face and Body in that order.
  void AddPropsToBlorin(ProceduralBase& proceduralBase, const BlorinSkin& blorinSkin);
  void RemovePropOfBlorin(ProceduralBase& proceduralBase, PropType type);
  void RemoveAllPropsOfBlorin(ProceduralBase& proceduralBase);

  engine::Ref<BlorinsProceduralConfigs> _proceduralConfigs;

  AgeProceduralTemplates _seedProceduralTemplates;
  AgeProceduralTemplates _pupProceduralTemplates;
  AgeProceduralTemplates _adultProceduralTemplates;
  // Arms and ears are tinted from these two; every face copies the third.
  engine::Ref<engine::Material> _hornsMaterial;
  engine::Ref<engine::Material> _armsMaterial;
  engine::Ref<engine::Material> _faceMaterial;
  // Body material of seeds per family.
  BlorinFamilyMaterialArranger _seedMaterialsByFamily;
  bool trace = false;

 private:
  const AgeProceduralTemplates* ForAge(BlorinAge age) const;
  // The steps that can fail throw; the caller undoes the creature.
  void Dress(engine::SceneObject* blorin, const BlorinSkin& blorinSkin);
  void PrepareBlorinBody(ProceduralBase& proceduralBase);
  static void PrepareBlorinAnimator(ProceduralBase& proceduralBase);
  void PrepareBlorinArms(ProceduralBase& proceduralBase);
  void PrepareBlorinFace(ProceduralBase& proceduralBase);
  void PrepareBlorinEars(ProceduralBase& proceduralBase);
  void PrepareEarsGroup(engine::SceneObject* ears, const BlorinSkin& skin);
  static void PrepareBlorinTrail(ProceduralBase& proceduralBase);
  void PrepareBlorinProps(ProceduralBase& proceduralBase);
  static void PrepareBlorinFX(ProceduralBase& proceduralBase);
  // A new copy of the material with "_Color" set.
  static std::unique_ptr<engine::Material> Tinted(const engine::Material& material, glm::vec4 color);
  static void SetEarsShown(ProceduralBase& proceduralBase, bool how);
};

}  // namespace Tolvan::Blorins
