#pragma once
#include "creatures/CharacterState.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

// A mole hiding in its hole: it cannot be stunned or bite, and comes out when the holes are clear,
// but never before both alertTime and duration have passed.
class EnteringTubeMole : public CharacterState {
  ENGINE_TYPE(EnteringTubeMole, CharacterState)

  static void Reflect(engine::Reflector& r);

  void eat(BlorinInGame*, bool) override {}
  void angry() override {}
  void ouch() override {}
  void dance() override {}
  void jump(const engine::Vector3&, bool) override {}
  void laugh(float) override {}
  void alert(BlorinInGame*) override {}
  void exitPipe() override;

  float duration = 1.0f;
  float alertTime = 0.0f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float startTime = 0.0f;
  bool done = false;
  bool queued = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
