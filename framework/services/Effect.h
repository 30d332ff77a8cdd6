#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"

namespace engine {
class Reflector;
}

// How an effect is placed when it is launched; it sits on the effect's definition object, which
// may be its own template.
class Effect : public engine::Behaviour {
  ENGINE_TYPE(Effect, engine::Behaviour)

 public:
  static void Reflect(engine::Reflector& r);

  // The object that is pooled and launched.
  engine::Ref<engine::SceneObject> effectTemplate;
  // Along the anchor's right (x), up (y) and forward (z) axes.
  engine::Vector3 launchOffset{0.0f};
  // A random world x and y offset.
  engine::Vector2 minRandomizeOffset{0.0f};
  engine::Vector2 maxRandomizeOffset{0.0f};
  // Euler degrees.
  engine::Vector3 rotationOffset{0.0f};
  engine::Vector3 minRandomRotation{0.0f};
  engine::Vector3 maxRandomRotation{0.0f};
  engine::Vector3 scale{1.0f};
  // Applies `scale` once the tracking is set up, so relative to the anchor.
  bool localScale = false;
  bool tracksPosition = false;
  bool tracksRotationX = false;
  bool tracksRotationY = false;
  bool tracksRotationZ = false;
  bool worldRotationTrackingY = false;
  // The instance's renderers show and hide with the anchor's renderer.
  bool hideWithTrackedObject = true;
  bool lookAtObject = false;
  engine::Vector3 lookAtOffset{0.0f};
  // Seconds before the launched instance is killed; negative: never.
  float _timeToKill = -1.0f;
};
