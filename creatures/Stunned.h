#pragma once
#include "creatures/CharacterState.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

// Stunned: the creature is held until its stun time runs out and the animator has left its stun
// animation, then it walks on.
class Stunned : public CharacterState {
  ENGINE_TYPE(Stunned, CharacterState)

  static void Reflect(engine::Reflector& r);

  // Joins the exit of the animator's "Stunned" state machine, for the creature's life.
  void Init() override;
  // The animator has left its stun animation.
  void OnStateExit() override;

  void idle() override {}
  void walk() override;
  void ouch() override {}
  void jump(const engine::Vector3&, bool) override {}
  void jumpTo(const engine::Vector3&, float, bool) override {}
  void angry() override {}
  void laugh(float) override {}
  void stopLaugh() override {}
  void alert(BlorinInGame*) override {}

  // Seconds left; a stun whose time has run out asks the animator to leave every frame.
  float timeStunned = 5.0f;

 protected:
  void OnEnable() override;
  // Releases the hold whichever way the stun ends, so that no later state is left stuck.
  void OnDisable() override;
  void Update() override;

 private:
  void HoldPath(bool hold);
};

}  // namespace Tolvan::Blorins::BlorinsWorld
