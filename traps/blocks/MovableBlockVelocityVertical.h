#pragma once
#include "framework/core/CompGetter.h"
#include "traps/blocks/MovableBlockVelocity.h"

namespace Tolvan::Blorins::BlorinsWorld {

class Character;
class CharacterCountingCollision;

// A lift block that creatures ride: they walk slower while on it, lose the vertical speed it gave
// them when they walk off, and join the way-point graph again from where they stand when it stops.
// A creature that jumps off keeps its speed.
class MovableBlockVelocityVertical : public MovableBlockVelocity {
  ENGINE_TYPE(MovableBlockVelocityVertical, MovableBlockVelocity)

  MovableBlockVelocityVertical();
  ~MovableBlockVelocityVertical() override;

  static void Reflect(engine::Reflector& r);

  // The path-follower speed multiplier of the creatures on the block.
  float speedMultiplier = 0.8f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStopMove() override;

 private:
  CharacterCountingCollision* characterCountingCollision() { return _characterCountingCollision.Get(this); }
  void OnCharacterEnter(Character* character);
  void OnCharacterExit(Character* character);
  // Keeps only the horizontal part of the velocity, at the creature's walking speed.
  static void RemoveVerticalSpeed(Character* character);

  Tolvan::CompGetter<CharacterCountingCollision> _characterCountingCollision;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
