#pragma once
#include "creatures/CharacterState.h"
#include "creatures/DyingConfig.h"
#include "engine/core/Routine.h"

namespace Tolvan::Blorins::BlorinsWorld {

// The death: the creature is frozen for removal, plays its death animation, shades out and is
// switched off; or, told to explode, bursts at once. A dying creature dies once.
class Dying : public CharacterState {
  ENGINE_TYPE(Dying, CharacterState)

  using DyingConfig = BlorinsWorld::DyingConfig;

  // The burst of an exploding death.
  virtual void OnExplode() {}

  void stunt(float) override {}
  void stopStunt() override {}
  void walk() override {}
  void ouch() override {}
  void dance() override {}
  void jump(const engine::Vector3&, bool) override {}
  void jumpTo(const engine::Vector3&, float, bool) override {}
  void die(const DyingConfig&) override {}
  void startVirusEvent() override {}
  void laugh(float) override {}
  void alert(BlorinInGame*) override {}

  // Set by the machine just before the state is made current.
  DyingConfig dyingConfig;

 protected:
  // Starts the death routine.
  void OnEnable() override;

 private:
  engine::Routine CoDying();
};

}  // namespace Tolvan::Blorins::BlorinsWorld
