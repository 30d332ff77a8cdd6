#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Ref.h"

namespace engine {

// A controller seen through clip replacements: same state machines, other clips for some states.
// From a file of kind "AnimatorOverrideController":
//   {"kind": "AnimatorOverrideController", "controller": "asset:controllers/creature.json",
//    "clips": [...AnimationClip entries owned by this file...],
//    "overrides": [{"original": "walk", "clip": "walk_fast" (a clip of this file) or "asset:clips/x.json"}]}
// Overrides are keyed by the clips of the underlying controller, also when the base is itself an
// override controller; a clip that this one does not replace plays what its base plays.
class AnimatorOverrideController : public RuntimeAnimatorController {
 public:
  ENGINE_TYPE(AnimatorOverrideController, RuntimeAnimatorController)
  using ClipPair = std::pair<const AnimationClip*, const AnimationClip*>;

  AnimatorOverrideController() = default;
  // `keepAlive` holds a base that was made at run time and has no other owner.
  explicit AnimatorOverrideController(RuntimeAnimatorController* base,
                                      std::shared_ptr<RuntimeAnimatorController> keepAlive = nullptr);

  RuntimeAnimatorController* runtimeAnimatorController() const { return base_.get(); }
  void SetRuntimeAnimatorController(RuntimeAnimatorController* base,
                                    std::shared_ptr<RuntimeAnimatorController> keepAlive = nullptr);

  const AnimatorController* baseController() const override;
  const AnimationClip* ResolveClip(const AnimationClip* original) const override;

  // Every clip of the underlying controller, in its order, with this controller's replacement
  // (null where it has none).
  std::vector<ClipPair> GetOverrides() const;
  // Sets each pair's replacement (a null replacement removes one).
  void ApplyOverrides(const std::vector<ClipPair>& overrides);
  void SetOverride(const AnimationClip* original, const AnimationClip* replacement);
  // By the name of the underlying controller's clip; false when it has none of that name.
  bool SetOverride(std::string_view originalName, const AnimationClip* replacement);
  int overridesCount() const;
  // Keeps a clip made for this controller for as long as it lives.
  const AnimationClip* Own(std::unique_ptr<AnimationClip> clip);

  // Throws AnimationDataError naming the place of the fault.
  static std::unique_ptr<AnimatorOverrideController> FromJson(const nlohmann::json& json);
  static std::unique_ptr<Asset> Load(const std::string& path, const nlohmann::json& data, std::string& error);

 protected:
  // The clips made for it; its overrides refer to them too.
  void HeldObjects(std::vector<HeldObject>& out) const override;

 private:
  struct Override {
    Ref<const AnimationClip> original;
    Ref<const AnimationClip> replacement;
  };
  Ref<RuntimeAnimatorController> base_;
  std::shared_ptr<RuntimeAnimatorController> keepAlive_;
  std::vector<Override> overrides_;
  std::vector<std::unique_ptr<AnimationClip>> ownedClips_;
};

}  // namespace engine
