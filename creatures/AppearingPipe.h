#pragma once
#include "creatures/CharacterState.h"

namespace Tolvan::Blorins::BlorinsWorld {

// A player creature coming out of its start tube, its first state. Only walk() moves it on: it
// cannot fall, be hurt, jump or die while it comes out.
class AppearingPipe : public CharacterState {
  ENGINE_TYPE(AppearingPipe, CharacterState)

  // Straight to the walking state, for a virus machine too.
  void walk() override;

  void stunt(float) override {}
  void stopStunt() override {}
  void ouch() override {}
  void dance() override {}
  void jump(const engine::Vector3&, bool) override {}
  void jumpTo(const engine::Vector3&, float, bool) override {}
  void floorLost() override {}
  void floorRecovered() override {}
  void enterTeleport(const engine::Vector3&, const engine::Quaternion&, float, SplinePath*) override {}
  void die(const DyingConfig&) override {}
  void eat(BlorinInGame*, bool) override {}
  void startVirusEvent() override {}
  void angry() override {}
  void laugh(float) override {}
  void stopLaugh() override {}
  void alert(BlorinInGame*) override {}
};

}  // namespace Tolvan::Blorins::BlorinsWorld
