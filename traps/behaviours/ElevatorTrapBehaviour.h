#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "traps/base/TrapBehaviour.h"

namespace Tolvan::Blorins::BlorinsWorld {

class CharacterState;
class GameState;
class RailLink;
class TrapElevator;

// Rides a creature on an elevator: registers it as the rider once it is not
// falling, and makes it get off at a station with a landing way point ahead of
// it.
class ElevatorTrapBehaviour : public TrapBehaviour {
  ENGINE_TYPE(ElevatorTrapBehaviour, TrapBehaviour)

  void Init(Character* character, Trap* trapController, GameState* gameState) override;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void LandBlorin();
  bool BlorinCanLand();
  void OnStayOnElevator();
  void OnElevatorEntersRaillink(RailLink* railLink);
  void OnCharacterChangedState(CharacterState* prevState, CharacterState* newState);
  bool CanStayOnElevator();
  engine::Routine CoWaitUntilCanStay();

  engine::Ref<GameState> _gameState;
  engine::Ref<TrapElevator> _elevatorController;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
