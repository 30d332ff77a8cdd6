#pragma once
#include <array>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "framework/core/ExtArray.h"
#include "genome/BlorinDNA.h"
#include "genome/BlorinEnums.h"
#include "genome/BlorinSkin.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins {

// Batches of random creatures whose ages, shapes and families follow set proportions, as genomes,
// as looks (through the root's evolver) or as creature objects (through the root's factory).
class BlorinsGenerator : public engine::Behaviour {
  ENGINE_TYPE(BlorinsGenerator, engine::Behaviour)

  using BlorinDNA = SaveData::V0::BlorinDNA;

  static void Reflect(engine::Reflector& r);

  // A negative count gives an empty batch.
  std::vector<BlorinDNA> GenerateDNAs(int numSkins) const;
  // Empty, with an error line, without an evolver on the root.
  std::vector<BlorinSkin> GenerateSkins(int numSkins) const;
  // Placed at the local origin of their scene and switched on; a creature the factory fails to
  // build leaves its slot null. Empty, with an error line, without a factory on the root.
  std::vector<engine::SceneObject*> Generate(int numBlorins, BlorinsWorld::BlorinsWorldAIType aiType) const;
  engine::SceneObject* GenerateSingle(BlorinsWorld::BlorinsWorldAIType aiType) const;

  // numBlorins members of a three-member enumeration, in blocks sized by the proportions (when
  // there are at least as many values as members with a proportion above 0, else each drawn
  // among those members), then shuffled.
  template <class T>
    requires std::is_enum_v<T>
  static std::vector<T> CreateRandomPropertyArray(int numBlorins, const std::array<float, 3>& percentages) {
    std::vector<T> values;
    if (numBlorins <= 0) return values;
    std::vector<int> candidates;
    for (int i = 0; i < 3; ++i)
      if (percentages[static_cast<std::size_t>(i)] > 0.0f) candidates.push_back(i);
    values.reserve(static_cast<std::size_t>(numBlorins));
    if (numBlorins >= static_cast<int>(candidates.size())) {
      std::array<float, 3> sums{};
      float sum = 0.0f;
      for (std::size_t i = 0; i < sums.size(); ++i) sums[i] = sum += percentages[i];
      for (int k = 0; k < numBlorins; ++k) {
        const float at = static_cast<float>(k) / static_cast<float>(numBlorins);
        int member = 0;
        for (int i = 0; i < 3; ++i)
          if (at < sums[static_cast<std::size_t>(i)]) {
            member = i;
            break;
          }
        values.push_back(static_cast<T>(member));
      }
    } else {
      for (int k = 0; k < numBlorins; ++k)
        values.push_back(static_cast<T>(
            candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))]));
    }
    ExtArray::Shuffle(values);
    return values;
  }

  float seedPercentage = 0.33f;
  float pupPercentage = 0.33f;
  float adultPercentage = 0.33f;
  float squarePercentage = 0.33f;
  float trianglePercentage = 0.33f;
  float spherePercentage = 0.33f;
  float lightPercentage = 0.33f;
  float temperaturePercentage = 0.33f;
  float movementPercentage = 0.33f;
  bool trace = false;
};

}  // namespace Tolvan::Blorins
