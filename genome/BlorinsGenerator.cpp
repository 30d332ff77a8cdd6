#include "genome/BlorinsGenerator.h"

#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"
#include "framework/core/HDebug.h"
#include "genome/MainSystemBlorins.h"

namespace Tolvan::Blorins {

ENGINE_REGISTER(BlorinsGenerator)

void BlorinsGenerator::Reflect(engine::Reflector& r) {
  r.Field("seedPercentage", &BlorinsGenerator::seedPercentage);
  r.Field("pupPercentage", &BlorinsGenerator::pupPercentage);
  r.Field("adultPercentage", &BlorinsGenerator::adultPercentage);
  r.Field("squarePercentage", &BlorinsGenerator::squarePercentage);
  r.Field("trianglePercentage", &BlorinsGenerator::trianglePercentage);
  r.Field("spherePercentage", &BlorinsGenerator::spherePercentage);
  r.Field("lightPercentage", &BlorinsGenerator::lightPercentage);
  r.Field("temperaturePercentage", &BlorinsGenerator::temperaturePercentage);
  r.Field("movementPercentage", &BlorinsGenerator::movementPercentage);
  r.Field("trace", &BlorinsGenerator::trace);
}

std::vector<BlorinsGenerator::BlorinDNA> BlorinsGenerator::GenerateDNAs(int numSkins) const {
  std::vector<BlorinDNA> dnas;
  if (numSkins <= 0) return dnas;
  const auto ages = CreateRandomPropertyArray<BlorinAge>(numSkins, {seedPercentage, pupPercentage, adultPercentage});
  const auto shapes =
      CreateRandomPropertyArray<BlorinShape>(numSkins, {squarePercentage, trianglePercentage, spherePercentage});
  const auto families = CreateRandomPropertyArray<BlorinFamily>(
      numSkins, {lightPercentage, temperaturePercentage, movementPercentage});
  dnas.reserve(static_cast<std::size_t>(numSkins));
  for (std::size_t i = 0; i < static_cast<std::size_t>(numSkins); ++i) {
    if (trace)
      engine::Debug::Log("Generated blorin-> age: " + ToString(ages[i]) + " shape: " + ToString(shapes[i]) +
                         " family: " + ToString(families[i]));
    dnas.push_back(BlorinDNA::GenerateRandom(ages[i], shapes[i], families[i]));
  }
  return dnas;
}

std::vector<BlorinSkin> BlorinsGenerator::GenerateSkins(int numSkins) const {
  std::vector<BlorinSkin> skins;
  const BlorinsEvolver* evolver = MainSystemBlorins::blorinsEvolver();
  if (!evolver) {
    HDebug::LogErrorWithClassFuncionHeader("No BlorinsEvolver on the root: no skins");
    return skins;
  }
  for (const BlorinDNA& dna : GenerateDNAs(numSkins))
    if (auto skin = evolver->GetBlorinSkin(dna)) skins.push_back(std::move(*skin));
  return skins;
}

std::vector<engine::SceneObject*> BlorinsGenerator::Generate(int numBlorins,
                                                             BlorinsWorld::BlorinsWorldAIType aiType) const {
  std::vector<engine::SceneObject*> blorins;
  BlorinsFactory* factory = MainSystemBlorins::blorinsFactory();
  if (!factory) {
    HDebug::LogErrorWithClassFuncionHeader("No BlorinsFactory on the root: no blorins");
    return blorins;
  }
  for (const BlorinSkin& skin : GenerateSkins(numBlorins)) {
    engine::SceneObject* blorin = factory->CreateProceduralBlorin(skin, aiType);
    if (blorin) {
      blorin->transform()->SetLocalPosition(engine::Vector3(0.0f));
      blorin->transform()->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
      blorin->SetActive(true);
    }
    blorins.push_back(blorin);
  }
  return blorins;
}

engine::SceneObject* BlorinsGenerator::GenerateSingle(BlorinsWorld::BlorinsWorldAIType aiType) const {
  const auto blorins = Generate(1, aiType);
  return blorins.empty() ? nullptr : blorins.front();
}

}  // namespace Tolvan::Blorins
