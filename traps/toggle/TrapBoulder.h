#pragma once
#include "traps/toggle/TrapToggle.h"

namespace Tolvan::Blorins::BlorinsWorld {

class Character;
class MovableBallVelocity;

// A ball that the tilt toggle rolls to either side. It carries every creature on it, pulls them
// toward its top, and throws off a Blorin that has stayed on it kickOutTime seconds after the last
// Blorin got on or the toggle was worked.
class TrapBoulder : public TrapToggle {
  ENGINE_TYPE(TrapBoulder, TrapToggle)

  static void Reflect(engine::Reflector& r);

  // The ball's velocity, for every creature.
  engine::Vector3 velocity(Character* character) override;
  // The horizontal pull from the creature toward the ball's centre.
  engine::Vector3 ToIntendedPositionVelocity(Character* character) override;
  // Closed for +1, open otherwise, whether or not the ball is rolling.
  void OnGyroToggleChanged(const MsgEvtGyroToggleChanged& data) override;
  // The tilt toggle's starting side.
  int GetCurrentTargetAsInt();

  // Seconds a Blorin may stay on the ball.
  float kickOutTime = 0.0f;
  // Game time of the last Blorin getting on or the last toggle.
  float characterEnter = 0.0f;

 protected:
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;

 private:
  // The first block, when it is a ball.
  MovableBallVelocity* ball() const;
  void OnCharacterEnter(Character* character);
};

}  // namespace Tolvan::Blorins::BlorinsWorld
