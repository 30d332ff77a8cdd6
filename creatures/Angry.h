#pragma once
#include "creatures/CharacterState.h"
#include "engine/core/Ref.h"

namespace engine {
class Reflector;
class Rigidbody;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

// A virus is angry for the length of its anger animation, held where it is, and then walks on.
class Angry : public CharacterState {
  ENGINE_TYPE(Angry, CharacterState)

  static void Reflect(engine::Reflector& r);

  // Finds the body and joins the animator states "Angry" and "AngryWait", for the virus's life.
  void Init() override;
  void OnStateEnter() override;
  void OnStateExit() override;
  // The anger animation is over: the virus may walk again.
  virtual void OnStateEnterWait();

  void jump(const engine::Vector3&, bool) override {}
  void jumpTo(const engine::Vector3&, float, bool) override {}
  void angry() override {}
  void laugh(float) override {}
  void walk() override;
  void eat(BlorinInGame* blorin, bool bKill) override;
  void gameFinished(bool win) override;

 protected:
  void OnEnable() override;
  // Leaves the virus free to move; the next state decides whether it walks.
  void OnDisable() override;
  void Hold(bool hold);
  // Ends the anger: free to walk, and walks.
  void ReleaseAndWalk();

 private:
  engine::Routine CoWaitAndWalk(bool wait);

  engine::Ref<engine::Rigidbody> rb;
  bool bCanWalk = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
