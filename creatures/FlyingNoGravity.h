#pragma once
#include "creatures/CharacterState.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Math.h"
#include "framework/core/HAnimationCurve.h"

namespace engine {
class Reflector;
struct Collision;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

// A launched flight without gravity: the launch speed shaped by a curve over the first metres,
// ended by a contact or, for a virus, by reaching its landing point; either way the creature
// jumps back toward the path.
class FlyingNoGravity : public CharacterState {
  ENGINE_TYPE(FlyingNoGravity, CharacterState)

  static void Reflect(engine::Reflector& r);

  // The flight aligns with the line from the landing block to its target until it passes the
  // target.
  void SetLandingBlockHorizontal(engine::Transform* landingBlock, engine::Transform* target);
  // Ends the flight; reaction is a horizontal unit vector pointing away from what was hit.
  void Stop(const engine::Vector3& reaction);
  // A virus in flight eats its victim at once, without the eating state.
  void eat(BlorinInGame* blorin, bool bKill) override;
  void laugh(float) override {}

  // Speed factor over the flown fraction of speedAnimationDistance.
  engine::AnimationCurve speedCurve = Tolvan::HAnimationCurve::Linear02();
  float speedAnimationDistance = 2.0f;
  bool virusMode = false;
  engine::Vector3 landingPoint{0.0f};
  float upOffset = 0.1f;
  // Seconds: a flight that has neither hit anything nor reached its point by then (it came to
  // rest in the air, or flies off into nothing) ends as if it had hit something ahead.
  float maxFlightTime = 6.0f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnContact(const engine::Collision& collision);
  void AlignWithLandingBlock();

  engine::Vector3 initialPosition{0.0f};
  engine::Vector3 initialVelocity{0.0f};
  engine::Ref<engine::Transform> landingBlockHorizontal;
  engine::Ref<engine::Transform> landingBlockTarget;
  float _flightTime = 0.0f;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
