#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Reflector;
struct Collision;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

// The walkable surface of a light bridge: creatures walking along its forward direction speed
// up, those walking against it slow down, while they touch it.
class TrapLightBridgeSpeed : public engine::Behaviour {
  ENGINE_TYPE(TrapLightBridgeSpeed, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

  float speedMultiplier = 2.0f;
  float slowdownMultiplier = 0.8f;

  // Shorter than this along its forward axis, the surface is a retracted bridge.
  static constexpr float kMinLength = 0.01f;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
