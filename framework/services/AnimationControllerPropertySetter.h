#pragma once
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/services/MergedBone.h"

namespace engine {
class Reflector;
}

namespace Tolvan {

// Drives a list of merged bones every frame, after the animation has posed them.
class AnimationControllerPropertySetter : public engine::Behaviour {
  ENGINE_TYPE(AnimationControllerPropertySetter, engine::Behaviour)
  static void Reflect(engine::Reflector& r);

  engine::Ref<engine::Animator> animator;
  std::vector<engine::Ref<MergedBone>> sortedMergedBones;  // in driving order
  engine::Ref<engine::Transform> lookAtReference;
  engine::Ref<engine::Transform> target;
  bool bUpdate = false;

  // Gives every bone this setter's target and initialises it.
  void Init();

 protected:
  void LateUpdate() override;

 private:
  static constexpr float kDebugRayLength = 10.0f;
  static constexpr glm::vec4 kDebugRayColor{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Tolvan
