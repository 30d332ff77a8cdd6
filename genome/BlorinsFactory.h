#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "genome/Arrangers.h"
#include "genome/BlorinEnums.h"
#include "genome/BlorinSkin.h"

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
  // Null, with an error line, when the table has no template there.
  engine::SceneObject* GetBlorinTemplate(BlorinAge age, BlorinShape shape, std::int32_t aiType) const;

  AgeProceduralTemplates _seedProceduralTemplates;
  AgeProceduralTemplates _pupProceduralTemplates;
  AgeProceduralTemplates _adultProceduralTemplates;
  // Body material of seeds per family.
  BlorinFamilyMaterialArranger _seedMaterialsByFamily;
  bool trace = false;

 private:
  const AgeProceduralTemplates* ForAge(BlorinAge age) const;
  // The steps that can fail throw; the caller undoes the creature.
  static void Dress(engine::SceneObject* blorin, const BlorinSkin& blorinSkin);
  static void PrepareBlorinAnimator(ProceduralBase& proceduralBase);
};

}  // namespace Tolvan::Blorins
