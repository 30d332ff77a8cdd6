/*
 * Adapts the generic tween to one material: GetSrc supplies the starting state,
 * InterpolateToColors builds the target and starts the tween, and Lerp writes the mix into the
 * live material taken in Awake. Start and target are private copies owned here, and the Refs
 * handed out only point at them.
 */
#include "genome/MaterialColorInterpolator.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace Tolvan {

ENGINE_REGISTER(MaterialColorInterpolator)

void MaterialColorInterpolator::Awake() {
  Interpolator::Awake();
  if (auto* renderer = GetComponent<engine::Renderer>()) _material = renderer->material();
}

void MaterialColorInterpolator::InterpolateToColors(glm::vec4 albedo, glm::vec4 emission) {
  engine::Material* live = _material.get();
  if (!live) {
    engine::Debug::LogError("MaterialColorInterpolator of " + sceneObject()->name() + " has no material to tween");
    return;
  }
  _dstCopy = std::make_unique<engine::Material>(*live);
  _dstCopy->SetColor("_Color", albedo);
  _dstCopy->SetColor("_EmissionColor", emission);
  InterpolateTo(engine::Ref<engine::Material>(_dstCopy.get()));
}

// A snapshot is needed because Lerp writes to the live material. Mixing from that one would
// compound: from 0 to 1, a step at 0.5 followed by one at 0.75 would give 0.875, not 0.75.
engine::Ref<engine::Material> MaterialColorInterpolator::GetSrc() {
  engine::Material* live = _material.get();
  _srcCopy = live ? std::make_unique<engine::Material>(*live) : nullptr;
  return engine::Ref<engine::Material>(_srcCopy.get());
}

void MaterialColorInterpolator::Lerp(engine::Ref<engine::Material> src, engine::Ref<engine::Material> dst, float lerp) {
  engine::Material* live = _material.get();
  if (!live || !src || !dst) return;
  const float k = std::clamp(lerp, 0.0f, 1.0f);
  live->SetColor("_Color", glm::mix(src->GetColor("_Color"), dst->GetColor("_Color"), k));
  live->SetColor("_EmissionColor", glm::mix(src->GetColor("_EmissionColor"), dst->GetColor("_EmissionColor"), k));
}

}  // namespace Tolvan
