#pragma once
#include "creatures/CharacterState.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class PathFinder;

// The creature follows its path: every physics step the path follower decides and proposes, and
// the base step writes the velocity.
class Walking : public CharacterState {
  ENGINE_TYPE(Walking, CharacterState)

  static void Reflect(engine::Reflector& r);

  void idle() override;
  void walk() override {}
  void gameFinished(bool win) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  void OnLandWalkEnter();
};

}  // namespace Tolvan::Blorins::BlorinsWorld
