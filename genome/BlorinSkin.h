#pragma once
#include <cstdint>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "framework/services/AnimationOverrides.h"
#include "genome/BlorinDNA.h"
#include "genome/BlorinEnums.h"
#include "genome/BlorinPalette.h"
#include "genome/BlorinSfxPack.h"
#include "genome/PropDef.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins {

// The resolved look of one creature: what the factory dresses a creature template with. Besides
// the look it keeps what it was resolved from (sub-type and genome), so that later dressing steps
// can resolve further looks from it.
struct BlorinSkin {
  BlorinAge age = BlorinAge::Seed;
  BlorinShape shape = BlorinShape::Square;
  BlorinFamily family = BlorinFamily::Light;
  BlorinFamilySubType subType = BlorinFamilySubType::Light;
  SaveData::V0::BlorinDNA blorinDNA;
  engine::Ref<engine::Material> bodyMaterial;
  engine::Ref<engine::Mesh> arms;
  engine::Ref<engine::Mesh> faceMesh;
  engine::Ref<BlorinPalette> facePalette;
  engine::Ref<engine::Texture> faceTexture;
  engine::Ref<engine::SceneObject> ears;
  // One slot per PropType; a slot may be empty.
  std::vector<engine::Ref<PropDef>> propDefs = std::vector<engine::Ref<PropDef>>(kNumPropTypes);
  engine::Ref<AnimationOverrides> animationOverrides;
  engine::Ref<BlorinSfxPack> sfxPack;
  // Only hand-made skins carry one.
  engine::Ref<engine::AnimationClip> danceAnimClipOverride;

  static void Reflect(engine::Reflector& r);

  // Same look: identity, the look assets and the dance. Worn props and overrides do not count.
  bool Equals(const BlorinSkin& other) const;
  std::int32_t GetHashCode() const;
  friend bool operator==(const BlorinSkin& a, const BlorinSkin& b) { return a.Equals(b); }

  // One log line per part: the shape, the look assets by name, then the worn props by the name of
  // their first model.
  void Dump() const;
};

}  // namespace Tolvan::Blorins
