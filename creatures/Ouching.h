#pragma once
#include "creatures/CharacterState.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

// Hurt: the creature is held where it is for stunDuration seconds, then walks on, dances when it
// stands on an elevator or a danceable platform, or goes back to the end-of-level state it was
// hurt in.
class Ouching : public CharacterState {
  ENGINE_TYPE(Ouching, CharacterState)

  static void Reflect(engine::Reflector& r);

  // The end of the hurt.
  void OnStateExit() override;

  // Hurt again: the state starts over.
  void ouch() override;
  void jump(const engine::Vector3&, bool) override {}
  void jumpTo(const engine::Vector3&, float, bool) override {}
  void alert(BlorinInGame*) override {}
  void angry() override {}
  void laugh(float) override {}

  float stunDuration = 6.2f;

 protected:
  void OnEnable() override;
  // Releases the hold whichever way the hurt ends, so that no later state is left stuck.
  void OnDisable() override;
  void Update() override;

 private:
  void HoldPath(bool hold);

  float ouchTimer = 0.0f;
  bool wasOnGameFinished = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
