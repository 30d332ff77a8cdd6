#include "genome/AnimationFaceSetter.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/data/Reflector.h"

ENGINE_REGISTER(AnimationFaceSetter)

void AnimationFaceSetter::Reflect(engine::Reflector& r) {
  r.Field("size", &AnimationFaceSetter::size);
  r.Field("frame", &AnimationFaceSetter::frame);
}

glm::vec2 AnimationFaceSetter::CellOffset(int size, int cell) {
  const float step = 1.0f / float(size);
  return {step * float(cell % size), 1.0f - step * float(cell / size)};
}

void AnimationFaceSetter::Awake() {
  engine::Behaviour::Awake();
  if (auto* animator = GetComponent<engine::Animator>())
    animator->RegisterFloatSetter("frame", [this](float value) { frame = value; }, this);
}

void AnimationFaceSetter::Start() {
  engine::Behaviour::Start();
  renderer_ = GetComponent<engine::Renderer>();
  uvCoordinates_.clear();
  // An atlas of no cells shows nothing new.
  const int cells = size > 0 ? size * size : 0;
  for (int i = 0; i < cells; ++i) uvCoordinates_.push_back(CellOffset(size, i));
  maxFrame_ = float(cells - 1);
}

void AnimationFaceSetter::LateUpdate() {
  engine::Behaviour::LateUpdate();
  if (frame < 0.0f || frame > maxFrame_) return;
  engine::Renderer* renderer = renderer_.get();
  engine::Material* material = renderer ? renderer->material() : nullptr;
  // A material swapped in since (the grid shading's copies and back) gets the cell again.
  if (!material || (frame == prevFrame_ && material == appliedTo_.get())) return;
  const auto cell = static_cast<std::size_t>(std::floor(frame));
  if (cell >= uvCoordinates_.size()) return;
  material->SetTextureOffset("_MainTex", uvCoordinates_[cell]);
  prevFrame_ = frame;
  appliedTo_ = material;
}
