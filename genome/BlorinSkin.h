#pragma once
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "framework/services/AnimationOverrides.h"
#include "genome/BlorinDNA.h"
#include "genome/BlorinEnums.h"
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
  // One slot per PropType; a slot may be empty.
  std::vector<engine::Ref<PropDef>> propDefs = std::vector<engine::Ref<PropDef>>(kNumPropTypes);
  engine::Ref<AnimationOverrides> animationOverrides;
  // Only hand-made skins carry one.
  engine::Ref<engine::AnimationClip> danceAnimClipOverride;

  static void Reflect(engine::Reflector& r);

  // One log line per part: the shape, then the worn props by the name of their first model.
  void Dump() const;
};

}  // namespace Tolvan::Blorins
