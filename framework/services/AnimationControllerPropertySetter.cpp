#include "framework/services/AnimationControllerPropertySetter.h"

#include "engine/data/Reflector.h"
#include "engine/render/DebugLines.h"

namespace Tolvan {

ENGINE_REGISTER(AnimationControllerPropertySetter)

void AnimationControllerPropertySetter::Reflect(engine::Reflector& r) {
  r.Field("animator", &AnimationControllerPropertySetter::animator);
  r.Field("sortedMergedBones", &AnimationControllerPropertySetter::sortedMergedBones);
  r.Field("lookAtReference", &AnimationControllerPropertySetter::lookAtReference);
  r.Field("target", &AnimationControllerPropertySetter::target);
  r.Field("bUpdate", &AnimationControllerPropertySetter::bUpdate);
}

void AnimationControllerPropertySetter::Init() {
  for (auto& bone : sortedMergedBones)
    if (MergedBone* b = bone.get()) {
      b->target = target;
      b->Init();
    }
}

void AnimationControllerPropertySetter::LateUpdate() {
  engine::Behaviour::LateUpdate();
  if (!bUpdate) return;
  for (auto& bone : sortedMergedBones)
    if (MergedBone* b = bone.get()) b->UpdateBone();
  // Where the look-at reference points, for the debug-shape pass.
  if (const engine::Transform* reference = lookAtReference.get())
    engine::DebugLines::DrawRay(reference->position(), reference->up() * kDebugRayLength, kDebugRayColor);
}

}  // namespace Tolvan
