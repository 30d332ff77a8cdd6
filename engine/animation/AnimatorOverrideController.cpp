#include "engine/animation/AnimatorOverrideController.h"

#include <algorithm>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/JsonObjectReader.h"
#include "engine/data/AssetDatabase.h"

namespace engine {

AnimatorOverrideController::AnimatorOverrideController(RuntimeAnimatorController* base,
                                                       std::shared_ptr<RuntimeAnimatorController> keepAlive) {
  SetRuntimeAnimatorController(base, std::move(keepAlive));
}

void AnimatorOverrideController::SetRuntimeAnimatorController(RuntimeAnimatorController* base,
                                                              std::shared_ptr<RuntimeAnimatorController> keepAlive) {
  base_ = base;
  keepAlive_ = std::move(keepAlive);
}

const AnimatorController* AnimatorOverrideController::baseController() const {
  RuntimeAnimatorController* base = base_.get();
  return base ? base->baseController() : nullptr;
}

const AnimationClip* AnimatorOverrideController::ResolveClip(const AnimationClip* original) const {
  for (const auto& o : overrides_)
    if (o.original.get() == original) {
      if (const AnimationClip* replacement = o.replacement.get()) return replacement;
      break;
    }
  RuntimeAnimatorController* base = base_.get();
  return base ? base->ResolveClip(original) : original;
}

std::vector<AnimatorOverrideController::ClipPair> AnimatorOverrideController::GetOverrides() const {
  std::vector<ClipPair> out;
  const AnimatorController* base = baseController();
  if (!base) return out;
  for (int i = 0; i < base->clipCount(); ++i) {
    const AnimationClip* original = base->clip(i);
    if (!original) continue;
    const AnimationClip* replacement = nullptr;
    for (const auto& o : overrides_)
      if (o.original.get() == original) replacement = o.replacement.get();
    out.emplace_back(original, replacement);
  }
  return out;
}

void AnimatorOverrideController::ApplyOverrides(const std::vector<ClipPair>& overrides) {
  for (const auto& [original, replacement] : overrides) SetOverride(original, replacement);
}

void AnimatorOverrideController::SetOverride(const AnimationClip* original, const AnimationClip* replacement) {
  if (!original) return;
  auto it = std::find_if(overrides_.begin(), overrides_.end(), [&](const Override& o) { return o.original.get() == original; });
  if (!replacement) {
    if (it != overrides_.end()) overrides_.erase(it);
    return;
  }
  if (it != overrides_.end())
    it->replacement = replacement;
  else
    overrides_.push_back({original, replacement});
}

bool AnimatorOverrideController::SetOverride(std::string_view originalName, const AnimationClip* replacement) {
  const AnimatorController* base = baseController();
  const AnimationClip* original = base ? base->FindClip(originalName) : nullptr;
  if (!original) return false;
  SetOverride(original, replacement);
  return true;
}

int AnimatorOverrideController::overridesCount() const {
  return int(std::count_if(overrides_.begin(), overrides_.end(), [](const Override& o) { return o.replacement.get(); }));
}

const AnimationClip* AnimatorOverrideController::Own(std::unique_ptr<AnimationClip> clip) {
  ownedClips_.push_back(std::move(clip));
  return ownedClips_.back().get();
}

void AnimatorOverrideController::HeldObjects(std::vector<HeldObject>& out) const {
  for (const auto& clip : ownedClips_) {
    long ownRefs = 0;
    for (const Override& o : overrides_) ownRefs += (o.original.get() == clip.get()) + (o.replacement.get() == clip.get());
    out.push_back({clip.get(), ownRefs});
  }
}

std::unique_ptr<AnimatorOverrideController> AnimatorOverrideController::FromJson(const nlohmann::json& json) {
  JsonObjectReader r(json, {});
  r.Raw("kind");
  auto controller = std::make_unique<AnimatorOverrideController>();
  controller->SetIdentity({}, r.String("name"));
  std::string basePath = r.String("controller");
  if (basePath.empty()) r.Fail("an override controller needs the 'controller' it overrides");
  auto* base = AssetDatabase::Get().Load<RuntimeAnimatorController>(basePath);
  if (!base || !base->baseController()) r.Fail("the controller '" + basePath + "' cannot be loaded");
  controller->SetRuntimeAnimatorController(base);

  const auto& clips = r.Array("clips");
  for (size_t i = 0; i < clips.size(); ++i) {
    std::string place = r.ElementPlace("clips", i);
    auto clip = AnimationClip::FromJson(clips[i], place);
    if (clip->name().empty()) throw AnimationDataError(place + ": a clip needs a 'name'");
    controller->Own(std::move(clip));
  }
  const auto& overrides = r.Array("overrides");
  for (size_t i = 0; i < overrides.size(); ++i) {
    JsonObjectReader o(overrides[i], r.ElementPlace("overrides", i));
    std::string original = o.String("original");
    std::string name = o.String("clip");
    o.Finish();
    const AnimationClip* replacement = nullptr;
    if (name.rfind("asset:", 0) == 0) {
      replacement = AssetDatabase::Get().Load<AnimationClip>(name);
      if (!replacement) o.Fail("the clip '" + name + "' cannot be loaded as an AnimationClip");
    } else {
      for (const auto& owned : controller->ownedClips_)
        if (owned->name() == name) replacement = owned.get();
      if (!replacement) o.Fail("no clip named '" + name + "' in this file");
    }
    if (!controller->SetOverride(original, replacement)) o.Fail("the controller has no clip named '" + original + "'");
  }
  r.Finish();
  return controller;
}

std::unique_ptr<Asset> AnimatorOverrideController::Load(const std::string& path, const nlohmann::json& data,
                                                        std::string& error) {
  return LoadAnimationAsset(path, error, [&]() -> std::unique_ptr<Asset> { return FromJson(data); });
}

}  // namespace engine

namespace engine {
ENGINE_REGISTER_LOADER(AnimatorOverrideController, &AnimatorOverrideController::Load)
}  // namespace engine
