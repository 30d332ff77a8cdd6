/*
 * Each frame `LateUpdate` asks the trigger for the closest target within the view limits, hands a
 * changed choice to `SetTarget`, eases one shared weight toward 1 or 0 and pushes it into the
 * bones. The bones aim at a follower object, which in turn pursues the target, so a change of
 * target doesn't make the head jump. `Init` builds the bones and the follower on the first enable;
 * `_mergedBones` and `_mergedBoneConfigs` are matched by index from then on.
 */
#include "genome/CharacterLookAtController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "framework/core/HDebug.h"
#include "framework/core/LookAtTarget.h"
#include "framework/core/LookAtTrigger.h"
#include "framework/services/MergedBone.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(CharacterLookAtController)

namespace {

// The point a target names to be looked at, else its own place.
engine::Transform* LookPoint(LookAtTarget* target) {
  if (!target) return nullptr;
  engine::Transform* point = target->_target.get();
  return point ? point : target->transform();
}

}  // namespace

CharacterLookAtController::CharacterLookAtController() = default;
CharacterLookAtController::~CharacterLookAtController() = default;

void CharacterLookAtController::MergedBoneConfig::Reflect(engine::Reflector& r) {
  r.Field("_bone", &MergedBoneConfig::_bone);
  r.Field("_weight", &MergedBoneConfig::_weight);
  r.Field("_boneForward", &MergedBoneConfig::_boneForward);
  r.Field("_boneUp", &MergedBoneConfig::_boneUp);
}

void CharacterLookAtController::Reflect(engine::Reflector& r) {
  r.Field("_mergedBoneConfigs", &CharacterLookAtController::_mergedBoneConfigs);
  r.Field("_followerTranslationConfig", &CharacterLookAtController::_followerTranslationConfig);
  r.Field("_weightBlendingSpeed", &CharacterLookAtController::_weightBlendingSpeed);
  r.Field("_eulerLimit", &CharacterLookAtController::_eulerLimit);
  r.Field("_trace", &CharacterLookAtController::_trace);
  r.Field("_weightMultiplier", &CharacterLookAtController::_weightMultiplier);
  r.Field("_ignoreLookat", &CharacterLookAtController::_ignoreLookat);
}

// Meant to run once: each call adds new `MergedBone` components and another follower object. The
// follower is created after the bones, so they receive it as their target in a second loop.
void CharacterLookAtController::Init() {
  _mergedBones.clear();
  for (const MergedBoneConfig& config : _mergedBoneConfigs) {
    engine::SceneObject* bone = config._bone.get();
    // A configuration without its bone keeps its slot, so every bone keeps its own weight.
    if (!bone) {
      _mergedBones.emplace_back();
      continue;
    }
    auto* merged = bone->AddComponent<MergedBone>();
    merged->weight = config._weight;
    merged->boneForward = config._boneForward;
    merged->boneUp = config._boneUp;
    merged->Init();
    _mergedBones.emplace_back(merged);
  }
  auto* followerObject = engine::SceneObject::Create("LookAtTargetFollower", transform());
  _targetFollower = followerObject->AddComponent<TargetFollower>();
  _targetFollower->_translationConfig = _followerTranslationConfig;
  for (auto& bone : _mergedBones)
    if (MergedBone* b = bone.get()) b->target = followerObject->transform();
}

void CharacterLookAtController::OnEnable() {
  engine::Behaviour::OnEnable();
  // The follower tells whether `Init` has run; the bone list can't, as it stays empty without
  // configurations.
  if (!_targetFollower) Init();
  for (auto& bone : _mergedBones)
    if (MergedBone* b = bone.get()) b->SetEnabled(true);
  // Placed before the follower is enabled, so its pursuit starts from where the head looks now and
  // not from a stale position.
  PlaceFollowerInFrontOfHead();
  if (TargetFollower* follower = _targetFollower.get()) follower->SetEnabled(true);
}

void CharacterLookAtController::OnDisable() {
  for (auto& bone : _mergedBones)
    if (MergedBone* b = bone.get()) b->SetEnabled(false);
  // Zeroed before `SetTarget`, whose bone update then writes weight 0 into every bone. The next
  // enable also fades in from 0.
  _weightMultiplier = 0.0f;
  if (TargetFollower* follower = _targetFollower.get()) follower->SetEnabled(false);
  SetTarget(nullptr);
  engine::Behaviour::OnDisable();
}

void CharacterLookAtController::PlaceFollowerInFrontOfHead() {
  // Refreshes the bones first, so the position and look vector read below are current. A last bone
  // at (0, 2, 0) with the look vector (0, 0, 1) puts the follower at (0, 2, 1).
  UpdateBones();
  MergedBone* last = GetLastBone();
  TargetFollower* follower = _targetFollower.get();
  if (last && follower) follower->transform()->SetPosition(last->transform()->position() + last->lookAtVector());
}

// Moves the follower back in front of the head before giving it the new target, so the turn starts
// from the present gaze. While the component runs, a target set from outside lasts only until
// `LateUpdate` makes a different choice.
void CharacterLookAtController::SetTarget(engine::Transform* target) {
  PlaceFollowerInFrontOfHead();
  _target = target;
  if (TargetFollower* follower = _targetFollower.get()) follower->_target = target;
  if (_trace)
    engine::Debug::Log(HDebug::GetClassFunctionHeader() + (target ? target->sceneObject()->name() : std::string("none")));
}

void CharacterLookAtController::IgnoreLookAtTarget(LookAtTarget* lookAtTarget) {
  if (LookAtTrigger* trigger = lookAtTrigger()) trigger->IgnoreLookAtTarget(lookAtTarget);
}

bool CharacterLookAtController::IsAngleBetweenVectorsMinorThanLimit(const engine::Vector3& a, const engine::Vector3& b,
                                                                   float angleLimit) {
  return engine::Angle(a, b) < angleLimit;
}

// Tests the direction from the last bone twice: flattened to the ground against the planar
// forward, and with its sideways part removed against the full forward. With limits of 60 and
// forward (0, 0, 1), an offset of (1, 0, 1) passes at 45 and 0 degrees, while (0, 2, 1) fails the
// second test at about 63. An angle equal to the limit is outside.
bool CharacterLookAtController::TargetIsInCharacterView(const engine::Transform* target) const {
  const MergedBone* last = GetLastBone();
  if (!target || !last) return false;
  const engine::Vector3 d = target->position() - last->transform()->position();
  const engine::Transform* own = transform();
  const engine::Vector3 forward = own->forward();
  const engine::Vector3 planarForward(forward.x, 0.0f, forward.z);
  const engine::Vector3 right = own->right();
  const engine::Vector3 vertical = d - right * engine::Dot(d, right);
  return IsAngleBetweenVectorsMinorThanLimit(engine::Vector3(d.x, 0.0f, d.z), planarForward, _eulerLimit.x) &&
         IsAngleBetweenVectorsMinorThanLimit(vertical, forward, _eulerLimit.y);
}

// Searches from the end and skips empty slots, so a missing last bone hands its role to the
// nearest one before it.
MergedBone* CharacterLookAtController::GetLastBone() const {
  for (auto it = _mergedBones.rbegin(); it != _mergedBones.rend(); ++it)
    if (MergedBone* b = it->get()) return b;
  return nullptr;
}

void CharacterLookAtController::UpdateBones() {
  for (size_t i = 0; i < _mergedBones.size(); ++i)
    if (MergedBone* b = _mergedBones[i].get()) {
      // A configured weight of 0.8 at a multiplier of 0.5 gives 0.4. A bone whose configuration
      // has since been removed gets 0.
      b->weight = (i < _mergedBoneConfigs.size() ? _mergedBoneConfigs[i]._weight : 0.0f) * _weightMultiplier;
      b->UpdateBone();
    }
}

void CharacterLookAtController::LateUpdate() {
  engine::Behaviour::LateUpdate();
  if (_ignoreLookat) {
    SetTarget(nullptr);
  } else {
    LookAtTrigger* trigger = lookAtTrigger();
    LookAtTarget* best = trigger ? trigger->GetCloserLookAtTarget([this](LookAtTarget* candidate) {
      return candidate && TargetIsInCharacterView(LookPoint(candidate));
    })
                                 : nullptr;
    engine::Transform* chosen = LookPoint(best);
    // Only on a change: `SetTarget` puts the follower back in front of the head, which would undo
    // its progress if done every frame.
    if (chosen != _target.get()) SetTarget(chosen);
  }
  const bool inView = _target && TargetIsInCharacterView(_target.get());
  const float goal = inView ? 1.0f : 0.0f;
  // Covers a share of the remaining distance each frame: at speed 1 and 0.1 s per frame the weight
  // goes 0, 0.1, 0.19. The clamp catches the overshoot when speed times frame time exceeds 1.
  _weightMultiplier = std::clamp(
      _weightMultiplier + _weightBlendingSpeed * (goal - _weightMultiplier) * engine::Time::deltaTime(), 0.0f, 1.0f);
  if (TargetFollower* follower = _targetFollower.get()) follower->SetEnabled(inView);
  // Comes last so the bones use this frame's weight; they keep updating while the effect fades out
  // with the follower disabled.
  UpdateBones();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
