#include "traps/behaviours/ElevatorTrapBehaviour.h"

#include "creatures/Character.h"
#include "creatures/CharacterState.h"
#include "creatures/CharacterStates.h"
#include "creatures/Dancing.h"
#include "creatures/Falling.h"
#include "creatures/PathFinder.h"
#include "creatures/WayPoint.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/RotationInterpolator.h"
#include "level/GameState.h"
#include "traps/elevator/ElevatorPlatform.h"
#include "traps/elevator/RailLink.h"
#include "traps/elevator/TrapElevator.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(ElevatorTrapBehaviour)

void ElevatorTrapBehaviour::Init(Character* character, Trap* trapController, GameState* gameState) {
  TrapBehaviour::Init(character, trapController, gameState);
  _gameState = gameState;
  _elevatorController = dynamic_cast<TrapElevator*>(trapController);
  if (_elevatorController)
    _elevatorController->onReachedRailLinkEvent.Add(this, &ElevatorTrapBehaviour::OnElevatorEntersRaillink);
  if (CharacterStates* states = character ? character->states() : nullptr)
    states->onStateChangedEvent.Add(this, &ElevatorTrapBehaviour::OnCharacterChangedState);
  StartRoutine(CoWaitUntilCanStay());
}

engine::Routine ElevatorTrapBehaviour::CoWaitUntilCanStay() {
  engine::Wait::Until settled{[this] { return !character || CanStayOnElevator(); }};
  co_await std::move(settled);
  if (character) OnStayOnElevator();
}

bool ElevatorTrapBehaviour::CanStayOnElevator() {
  CharacterStates* states = character->states();
  return !states || !states->IsInState<Falling>();
}

void ElevatorTrapBehaviour::OnStayOnElevator() {
  CharacterStates* states = character->states();
  if (states && states->IsInState<Dancing>())
    if (RotationInterpolator* turn = character->rotInterpolator())
      if (PathFinder* path = character->pathFinder()) turn->InterpolateToDir(path->_currDir);
  if (_elevatorController) _elevatorController->OnCharacterStayOnElevator(character);
}

void ElevatorTrapBehaviour::Update() {
  TrapBehaviour::Update();
  if (character && BlorinCanLand()) LandBlorin();
}

bool ElevatorTrapBehaviour::BlorinCanLand() {
  TrapElevator* elevator = _elevatorController.get();
  RailLink* nearest = elevator ? elevator->nearestRailLink() : nullptr;
  ElevatorPlatform* platform = elevator ? elevator->elevatorPlatform() : nullptr;
  if (!nearest || !platform || !nearest->GetBestWayPoint(character)) return false;
  CharacterStates* states = character->states();
  if (states && states->IsInState<Dancing>() &&
      TrapElevator::ManhattanDistance(platform->transform()->position(), nearest->transform()->position()) <=
          elevator->GetLandDistThreshold())
    return true;
  return !nearest->IsOneWay();
}

void ElevatorTrapBehaviour::LandBlorin() {
  RailLink* nearest = _elevatorController ? _elevatorController->nearestRailLink() : nullptr;
  WayPoint* wayPoint = nearest ? nearest->GetBestWayPoint(character) : nullptr;
  CharacterState* state = character->currentState();
  if (!wayPoint || !state) return;
  const engine::Vector3 from = character->transform()->position();
  const engine::Vector3 target = wayPoint->position() + engine::Normalize(wayPoint->position() - from) * 1.0f;
  state->jumpTo(target, 1.0f, true);
}

void ElevatorTrapBehaviour::OnElevatorEntersRaillink(RailLink* railLink) {
  if (!character || !railLink) return;
  if (ElevatorPlatform* platform = _elevatorController->elevatorPlatform())
    character->transform()->SetPosition(platform->transform()->position());
  WayPoint* wayPoint = railLink->GetBestWayPoint(character);
  if (!wayPoint) return;
  const engine::Vector3 toWayPoint = engine::Planar(wayPoint->position() - character->transform()->position());
  if (BlorinCanLand() && engine::Dot(toWayPoint, engine::Planar(character->transform()->forward())) > 0.0f)
    LandBlorin();
}

void ElevatorTrapBehaviour::OnCharacterChangedState(CharacterState*, CharacterState* newState) {
  CharacterStates* states = character ? character->states() : nullptr;
  if (!states || !newState || newState != states->ouching.get() || !_elevatorController) return;
  if (ElevatorPlatform* platform = _elevatorController->elevatorPlatform())
    if (platform->body) platform->body->SetVelocity(engine::Vec3::zero);
}

void ElevatorTrapBehaviour::OnDestroy() {
  if (_elevatorController) {
    _elevatorController->OnCharacterExitsElevator(character);
    _elevatorController->onReachedRailLinkEvent.Remove(this, &ElevatorTrapBehaviour::OnElevatorEntersRaillink);
  }
  if (character) {
    if (CharacterStates* states = character->states())
      states->onStateChangedEvent.Remove(this, &ElevatorTrapBehaviour::OnCharacterChangedState);
    if (engine::Rigidbody* body = character->rigidBody())
      body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
  }
  TrapBehaviour::OnDestroy();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
