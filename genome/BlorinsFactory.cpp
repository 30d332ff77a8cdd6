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
#include "genome/ProceduralBase.h"

namespace Tolvan::Blorins {

ENGINE_REGISTER(BlorinsFactory)

void BlorinsFactory::AgeProceduralTemplates::Reflect(engine::Reflector& r) {
  r.Field("_square", &AgeProceduralTemplates::_square);
  r.Field("_triangle", &AgeProceduralTemplates::_triangle);
  r.Field("_sphere", &AgeProceduralTemplates::_sphere);
}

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
  r.Field("_seedProceduralTemplates", &BlorinsFactory::_seedProceduralTemplates);
  r.Field("_pupProceduralTemplates", &BlorinsFactory::_pupProceduralTemplates);
  r.Field("_adultProceduralTemplates", &BlorinsFactory::_adultProceduralTemplates);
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
  if (!original) return nullptr;
  engine::SceneObject* blorin = engine::Instantiate(original);
  if (!blorin) return nullptr;
  try {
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

void BlorinsFactory::Dress(engine::SceneObject* blorin, const BlorinSkin& blorinSkin) {
  ProceduralBase* proceduralBase = blorin->GetComponentInChildren<ProceduralBase>(true);
  if (!proceduralBase) throw std::runtime_error("no ProceduralBase on " + blorin->name());
  proceduralBase->_skin = blorinSkin;
  // The template was picked for the skin's shape; one template may serve several shapes.
  proceduralBase->_shape = blorinSkin.shape;
  PrepareBlorinAnimator(*proceduralBase);
}

void BlorinsFactory::PrepareBlorinAnimator(ProceduralBase& proceduralBase) {
  const AnimationOverrides* overrides = proceduralBase._skin.animationOverrides.get();
  if (!overrides) return;
  engine::Animator* animator = proceduralBase._bodyAnimator.get();
  if (!animator || !animator->controller())
    throw std::runtime_error("the ProceduralBase of " + proceduralBase.sceneObject()->name() +
                             " has no body animator with a controller for the skin's animation overrides");
  ExtAnimator::ApplyAnimationOverrides(animator, overrides);
}

}  // namespace Tolvan::Blorins
