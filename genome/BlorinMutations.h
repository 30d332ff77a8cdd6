#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "framework/services/AnimationOverrides.h"
#include "genome/BlorinEnums.h"
#include "genome/BlorinPalette.h"
#include "genome/BlorinSfxPack.h"

namespace Tolvan::Blorins {

// One entry of a look group: what a pup gets, and its adult variants.
struct BlorinMutation {
  virtual ~BlorinMutation() = default;
  virtual std::int32_t GetNumAdultMutations() const { return 0; }
};

template <class T>
struct BlorinSkinAssetMutation : BlorinMutation {
  using Asset = T;

  engine::Ref<T> _pup;
  std::vector<engine::Ref<T>> _adults;

  std::int32_t GetNumAdultMutations() const override { return static_cast<std::int32_t>(_adults.size()); }

 protected:
  // The fields are visited on the concrete entry, which is what the reflector was given.
  template <class Self>
  static void ReflectAs(engine::Reflector& r) {
    r.Field("_pup", static_cast<engine::Ref<T> Self::*>(&Self::_pup));
    r.Field("_adults", static_cast<std::vector<engine::Ref<T>> Self::*>(&Self::_adults));
  }
};

#define BLORIN_MUTATION_ENTRY(Name, AssetType)                                         \
  struct Name : BlorinSkinAssetMutation<AssetType> {                                    \
    static void Reflect(engine::Reflector& r) { ReflectAs<Name>(r); }                   \
  };

BLORIN_MUTATION_ENTRY(BlorinMeshMutation, engine::Mesh)
BLORIN_MUTATION_ENTRY(BlorinTemplateMutation, engine::SceneObject)
BLORIN_MUTATION_ENTRY(BlorinMaterialMutation, engine::Material)
BLORIN_MUTATION_ENTRY(BlorinPaletteMutation, BlorinPalette)
BLORIN_MUTATION_ENTRY(BlorinTextureMutation, engine::Texture)
BLORIN_MUTATION_ENTRY(BlorinAnimationOverridesMutation, AnimationOverrides)
BLORIN_MUTATION_ENTRY(BlorinSfxPackMutation, BlorinSfxPack)
#undef BLORIN_MUTATION_ENTRY

// A look group: which genome values pick its entry and the entry's adult variant. An entry the
// editor left empty is a hole (nullopt) in its array.
struct BlorinSkinAssetMutations {
  MutationSensor _pupMutationSensor = MutationSensor::PrimarySensor;
  MutationSensor _adultMutationSensor = MutationSensor::PrimarySensor;
  // Day-tranche groups: how many consecutive entries one pup value owns.
  std::int32_t _grouppedIn = 1;

  virtual ~BlorinSkinAssetMutations() = default;
  // One pointer per entry, null for a hole.
  virtual std::vector<const BlorinMutation*> GetMutations() const { return {}; }
  virtual std::int32_t numMutations() const { return 0; }
};

// The generic group over entries of type E.
template <class E>
struct BlorinSkinAssetMutationsOf : BlorinSkinAssetMutations {
  using Entry = E;

  virtual const std::vector<std::optional<E>>* mutations() const { return nullptr; }

  std::vector<const BlorinMutation*> GetMutations() const override {
    std::vector<const BlorinMutation*> out;
    if (const auto* entries = mutations())
      for (const auto& entry : *entries) out.push_back(entry ? &*entry : nullptr);
    return out;
  }
  std::int32_t numMutations() const override {
    const auto* entries = mutations();
    return entries ? static_cast<std::int32_t>(entries->size()) : 0;
  }
};

#define BLORIN_MUTATION_GROUP(Name, EntryType)                                                      \
  struct Name : BlorinSkinAssetMutationsOf<EntryType> {                                              \
    std::vector<std::optional<EntryType>> _mutations;                                                \
    const std::vector<std::optional<EntryType>>* mutations() const override { return &_mutations; } \
    static void Reflect(engine::Reflector& r) {                                                      \
      r.Field("_pupMutationSensor", static_cast<MutationSensor Name::*>(&Name::_pupMutationSensor));    \
      r.Field("_adultMutationSensor", static_cast<MutationSensor Name::*>(&Name::_adultMutationSensor)); \
      r.Field("_grouppedIn", static_cast<std::int32_t Name::*>(&Name::_grouppedIn));                  \
      r.Field("_mutations", &Name::_mutations);                                                      \
    }                                                                                                \
  };

BLORIN_MUTATION_GROUP(BlorinMeshMutations, BlorinMeshMutation)
BLORIN_MUTATION_GROUP(BlorinTemplateMutations, BlorinTemplateMutation)
BLORIN_MUTATION_GROUP(BlorinMaterialMutations, BlorinMaterialMutation)
BLORIN_MUTATION_GROUP(BlorinPaletteMutations, BlorinPaletteMutation)
BLORIN_MUTATION_GROUP(BlorinTextureMutations, BlorinTextureMutation)
BLORIN_MUTATION_GROUP(BlorinAnimationOverridesMutations, BlorinAnimationOverridesMutation)
BLORIN_MUTATION_GROUP(BlorinSfxPackMutations, BlorinSfxPackMutation)
#undef BLORIN_MUTATION_GROUP

}  // namespace Tolvan::Blorins
