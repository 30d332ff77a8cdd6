#pragma once
#include "creatures/CharacterState.h"

namespace Tolvan::Blorins::BlorinsWorld {

// The end of the level for one character: its win or lose animation, once, with the body frozen
// and turned to show its side to the camera.
class GameFinished : public CharacterState {
  ENGINE_TYPE(GameFinished, CharacterState)

  // Joins the entries of the animator states "Win" and "Lose_in", for the character's life.
  void Init() override;
  // Clears both animation bools, so that the animation plays once.
  void OnResetBools();

  void stunt(float) override {}
  void walk() override {}
  void dance() override {}
  void jump(const engine::Vector3&, bool) override {}
  void eat(BlorinInGame*, bool) override {}
  void startVirusEvent() override {}
  void angry() override {}

  // Set by the machine just before the state is made current.
  bool win = false;

 protected:
  void OnEnable() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
