#pragma once
#include "creatures/CharacterState.h"

namespace engine {
class ParticleSystem;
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

  // Dust while the creature walks; optional.
  engine::Ref<engine::ParticleSystem> walkEmitter;

 protected:
  // Notes whether the creature is a flying virus, which counts as on the path everywhere.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  void OnLandWalkEnter();

  bool canFly = false;
  bool wasWalking = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
