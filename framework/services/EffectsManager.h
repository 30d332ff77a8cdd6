#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

// Visual effects launched by name, held by the root service object. No effect packs exist yet, so
// a launch places nothing: it is recorded, with where it happened, and logged.
class EffectsManager : public engine::Behaviour {
  ENGINE_TYPE(EffectsManager, engine::Behaviour)

  // Where an effect is launched; made by the caller.
  struct TEffectContext {
    engine::Vector3 lookat_pos{0.0f};
    // The anchor; required.
    engine::Ref<engine::Transform> transform;
    // An extra world x and y offset.
    engine::Vector2 offset{0.0f};
  };

  struct LaunchedEffect {
    std::string name;
    engine::Vector3 position{0.0f};
    engine::Ref<engine::Transform> anchor;
  };

  // Records the launch at the anchor's position plus the context's offset. Without an anchor it
  // logs an error and records nothing.
  void LaunchEffect(const std::string& name, const TEffectContext& context);
  // The root service object's manager launching at `anchor`; false, with a warning, when the root
  // has no effects manager.
  static bool Launch(const std::string& name, engine::Transform* anchor);

  const std::vector<LaunchedEffect>& launchedEffects() const { return _launchedEffects; }

 private:
  std::vector<LaunchedEffect> _launchedEffects;
};
