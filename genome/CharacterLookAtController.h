#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "framework/core/CompGetter.h"
#include "framework/core/TargetFollower.h"

namespace engine {
class Reflector;
class SceneObject;
class Transform;
}  // namespace engine

namespace Tolvan {
class LookAtTarget;
class LookAtTrigger;
class MergedBone;
}  // namespace Tolvan

namespace Tolvan::Blorins::BlorinsWorld {

// Turns a creature's head chain toward the most interesting target in its look-at volume while the
// target is in its field of view. The bones look at a follower that eases toward the target, so the
// head turns smoothly; the whole effect fades in and out.
class CharacterLookAtController : public engine::Behaviour {
  ENGINE_TYPE(CharacterLookAtController, engine::Behaviour)

  struct MergedBoneConfig {
    engine::Ref<engine::SceneObject> _bone;
    float _weight = 0.0f;
    engine::Vector3 _boneForward{0.0f, 1.0f, 0.0f};
    engine::Vector3 _boneUp{-1.0f, 0.0f, 0.0f};
    static void Reflect(engine::Reflector& r);
  };

  // Out of line: the bone and trigger types are complete only there.
  CharacterLookAtController();
  ~CharacterLookAtController() override;

  static void Reflect(engine::Reflector& r);

  void Init();
  void SetTarget(engine::Transform* target);
  // The creature's own target is never counted.
  void IgnoreLookAtTarget(LookAtTarget* lookAtTarget);
  bool TargetIsInCharacterView(const engine::Transform* target) const;
  static bool IsAngleBetweenVectorsMinorThanLimit(const engine::Vector3& a, const engine::Vector3& b, float angleLimit);
  MergedBone* GetLastBone() const;
  engine::Transform* GetTarget() const { return _target.get(); }
  bool IsInitialized() const { return !_mergedBones.empty(); }
  float weightMultiplier() const { return _weightMultiplier; }
  TargetFollower* targetFollower() const { return _targetFollower.get(); }
  LookAtTrigger* lookAtTrigger() { return _lookAtTrigger.Get(this); }

  std::vector<MergedBoneConfig> _mergedBoneConfigs;
  TargetFollower::TranslationConfig _followerTranslationConfig;
  float _weightBlendingSpeed = 1.0f;
  engine::Vector2 _eulerLimit{60.0f, 60.0f};
  bool _trace = false;
  float _weightMultiplier = 0.0f;
  bool _ignoreLookat = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // After the animation has posed the bones.
  void LateUpdate() override;

 private:
  void UpdateBones();
  void PlaceFollowerInFrontOfHead();

  std::vector<engine::Ref<MergedBone>> _mergedBones;
  engine::Ref<engine::Transform> _target;
  engine::Ref<TargetFollower> _targetFollower;
  CompGetter<LookAtTrigger> _lookAtTrigger;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
