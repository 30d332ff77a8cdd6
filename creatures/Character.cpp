#include "creatures/Character.h"

#include "cameras/MainCamera.h"
#include "creatures/CharacterDetector.h"
#include "creatures/CharacterState.h"
#include "creatures/CharacterStates.h"
#include "creatures/FloorDetector.h"
#include "creatures/ObstacleDetector.h"
#include "creatures/PathFinder.h"
#include "creatures/WayPoint.h"
#include "creatures/WaySegment.h"
#include "engine/animation/AnimationClip.h"
#include "engine/data/MathCodecs.h"
#include "engine/data/Reflector.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/Layers.h"
#include "framework/core/RotationInterpolator.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/EffectsManager.h"
#include "framework/services/HashBlorins.h"
#include "genome/BlorinShadowProjector.h"
#include "genome/CharacterFX.h"
#include "genome/GridShadingController.h"
#include "level/GameState.h"
#include "level/HatCollider.h"
#include "traps/base/Trap.h"
#include "traps/base/TrapBehaviour.h"
#include "traps/behaviours/DanceableTrapBehaviour.h"
#include "traps/behaviours/ElevatorTrapBehaviour.h"
#include "traps/spring/SpringWayPoint.h"
#include "traps/swipe/TrapArrow.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(Character)

Character::Character() = default;
Character::~Character() = default;

void Character::Reflect(engine::Reflector& r) {
  r.Field("ouchLandingTime", &Character::ouchLandingTime);
  r.Field("ouchLandingDistance", &Character::ouchLandingDistance);
  r.Field("_onDeathShake", &Character::_onDeathShake);
  r.Field("minDistanceToSomeoneInFront", &Character::minDistanceToSomeoneInFront);
  r.Field("minDistanceToSomeoneBehind", &Character::minDistanceToSomeoneBehind);
  r.Field("minDistanceToSomeoneBellow", &Character::minDistanceToSomeoneBellow);
  r.Field("bounciness", &Character::bounciness);
  r.Field("blorinShadowProjector", &Character::blorinShadowProjector);
  r.Field("indicatorUI", &Character::indicatorUI);
}

CharacterStates* Character::states() { return _states.Get(this); }

CharacterState* Character::currentState() {
  CharacterStates* machine = states();
  return machine ? machine->currentState.get() : nullptr;
}
Blorins::CharacterFX* Character::characterFX() { return _characterFX.Get(this); }
AnimatorControllerWrapper* Character::animatorWrapper() { return _animatorWrapper.Get(this); }
PathFinder* Character::pathFinder() { return _pathFinder.Get(this); }
engine::Rigidbody* Character::rigidBody() { return _rigidBody.Get(this); }
FloorDetector* Character::floorDetector() { return _floorDetector.Get(this); }
CharacterDetector* Character::characterDetector() { return _characterDetector.Get(this); }
ObstacleDetector* Character::obstacleDetector() { return _obstacleDetector.Get(this); }
RotationInterpolator* Character::rotInterpolator() { return _rotInterpolator.Get(this); }

engine::SceneObject* Character::mainCamera() {
  if (!_mainCamera) _mainCamera = FindMainCamera();
  return _mainCamera.get();
}

void Character::Init(GameState* state) {
  gameState = state;
  hatCollider = sceneObject()->GetComponentInChildren<HatCollider>(false);
}

HatCollider* Character::GetHatCollider() const { return hatCollider.get(); }

void Character::Awake() {
  engine::Behaviour::Awake();
  // Looked up without the cached getters, which would keep a model added after creation unseen.
  if (auto* model = sceneObject()->GetComponentInChildren<engine::Animator>(true))
    model->RegisterEvent("OnExitTubeLand", [this](const engine::AnimationEvent&) { OnExitTubeLand(); }, this);
}

void Character::OnEnable() {
  engine::Behaviour::OnEnable();
  if (FloorDetector* floor = floorDetector()) {
    floor->onFloorLosedEvent.Add(this, &Character::OnFloorLost);
    floor->onFloorRecoveredEvent.Add(this, &Character::OnFloorRecovererd);
    floor->onPlatformTypeChangedEvent.Add(this, &Character::OnPlatformTypeChanged);
  }
  if (PathFinder* path = pathFinder()) {
    path->onWayPointReachedEvent.Add(this, &Character::OnWayPointReached);
    path->onWayPointTargetSetEvent.Add(this, &Character::OnWayPointTargetSet);
  }
}

void Character::OnDisable() {
  engine::Behaviour::OnDisable();
  if (FloorDetector* floor = floorDetector()) {
    floor->onFloorLosedEvent.Remove(this, &Character::OnFloorLost);
    floor->onFloorRecoveredEvent.Remove(this, &Character::OnFloorRecovererd);
    floor->onPlatformTypeChangedEvent.Remove(this, &Character::OnPlatformTypeChanged);
  }
  if (PathFinder* path = pathFinder()) {
    path->onWayPointReachedEvent.Remove(this, &Character::OnWayPointReached);
    path->onWayPointTargetSetEvent.Remove(this, &Character::OnWayPointTargetSet);
  }
}

void Character::OnAppearingPipeExit() {
  if (CharacterState* state = currentState()) state->walk();
}

void Character::OnFloorLost() {
  if (CharacterState* state = currentState()) state->floorLost();
  if (auto* wrapper = animatorWrapper()) wrapper->SetBool(HashBlorins::_hashHasFloor, false);
}

void Character::OnFloorRecovererd() {
  FloorDetector* floor = floorDetector();
  // A floor not all tagged "Walkable" is no landing: it kills.
  if (floor && !floor->FloorIsWalkable()) {
    OnNonWalkableFloorDeath(0.0f);
    return;
  }
  if (CharacterState* state = currentState()) state->floorRecovered();
  if (auto* wrapper = animatorWrapper()) wrapper->SetBool(HashBlorins::_hashHasFloor, true);
  numOuchingsOnSameBlorin = 0;
  lastCharacterBellow = nullptr;
}

void Character::OnCharacterBellow(Character* characterBellow) {
  if (!characterBellow) return;
  if (numOuchingsOnSameBlorin > 1) ChangeDirection();
  const PathFinder* path = pathFinder();
  const engine::Vector3 walking = path ? engine::Normalize(engine::Planar(path->_currDir)) : engine::Vector3(0.0f);
  const engine::Vector3 target = characterBellow->transform()->position() + walking * ouchLandingDistance;
  if (CharacterState* state = currentState()) state->jumpTo(target, ouchLandingTime, true);
  if (characterBellow->IsTouchingGround())
    if (CharacterState* below = characterBellow->currentState()) below->ouch();
  if (lastCharacterBellow && lastCharacterBellow.get() != characterBellow)
    numOuchingsOnSameBlorin = 0;
  else
    ++numOuchingsOnSameBlorin;
  lastCharacterBellow = characterBellow;
  onCharacterBellow.Raise(this);
}

void Character::Update() {
  engine::Behaviour::Update();
  // Over a void nothing is bounced off: the creature is meant to fall there.
  if (!IsTouchingGround() && _currentPlatformType != PlatformType::Void && isObstacleFront()) ChangeDirection();
}

void Character::ChangeDirection() {
  if (PathFinder* path = pathFinder()) path->turnArround();
  if (engine::Rigidbody* body = rigidBody()) {
    const engine::Vector3 v = body->velocity();
    body->SetVelocity(engine::Vector3(-bounciness * v.x, v.y, -bounciness * v.z));
  }
  onChangeDirection.Raise(this);
}

void Character::OnGoingToBeRemoved(bool makeItKinematic, bool enableCollisions, bool bChangeLayer, bool stopIt) {
  if (CharacterState* state = currentState()) state->idle();
  engine::Rigidbody* body = rigidBody();
  if (stopIt && body) body->SetVelocity(engine::Vector3(0.0f));
  if (PathFinder* path = pathFinder()) path->onWayPointReachedEvent.Remove(this, &Character::OnWayPointReached);
  if (FloorDetector* floor = floorDetector()) floor->SetEnabled(false);
  if (body) body->SetIsKinematic(makeItKinematic);
  for (engine::Collider* collider : sceneObject()->GetComponents<engine::Collider>())
    collider->SetEnabled(enableCollisions);
  if (enableCollisions && bChangeLayer) {
    sceneObject()->SetLayer(Layers::NameToLayer("CharacterGhost"));
    if (HatCollider* hat = hatCollider.get()) hat->sceneObject()->SetActive(false);
  }
}

void Character::OnDeath() {
  RemoveTrapBehaviour();
  sceneObject()->SetActive(false);
}

void Character::Die(int32_t animTriggerHash, float timeToShadeOut, bool makeItKinematic, bool stopIt,
                    bool enableCollisions) {
  DyingConfig config;
  config.animTriggerHash = animTriggerHash;
  config.timeToShadeOut = timeToShadeOut;
  config.makeItKinematic = makeItKinematic;
  config.stopIt = stopIt;
  config.enableCollisions = enableCollisions;
  if (CharacterState* state = currentState()) state->die(config);
}

void Character::OnCrushed(float timeToShadeOut) {
  Die(HashBlorins::_hashCrushedFloor, timeToShadeOut, false, true, true);
}

void Character::OnFallingDead(float timeToShadeOut) {
  Die(HashBlorins::_hashFallingDead, timeToShadeOut, false, false, false);
}

void Character::OnOuchingDead(float timeToShadeOut) { Die(HashBlorins::_hashOuch, timeToShadeOut, true, false, false); }

void Character::OnDrawn(float timeToShadeOut) { Die(HashBlorins::_HashDrawnDead, timeToShadeOut, true, false, false); }

void Character::OnNonWalkableFloorDeath(float timeToShadeOut) {
  Die(HashBlorins::_hashNonWalkableFloor, timeToShadeOut, true, false, false);
}

void Character::OnDeathByProjectile(float timeToShadeOut) {
  Die(HashBlorins::_hashBeingEaten, timeToShadeOut, true, false, false);
}

void Character::ShadeExit(const GridShadingConfig& gridShadingConfig) {
  CharacterFX* fx = characterFX();
  if (GridShadingController* shading = fx ? fx->gridShadingController() : nullptr)
    shading->Shade(gridShadingConfig, 0.0f);
}

void Character::OrientateToCameraOnPath() {
  engine::SceneObject* camera = mainCamera();
  if (!camera) return;
  const engine::Vector3 toCam = engine::Planar(camera->transform()->position() - transform()->position());
  const PathFinder* path = pathFinder();
  const engine::Vector3 dir = path ? path->_currDir : transform()->forward();
  if (engine::Dot(dir, toCam) >= 0.0f) return;
  const engine::Vector3 a = engine::AngleAxis(-85.0f, engine::Vec3::up) * dir;
  const engine::Vector3 b = engine::AngleAxis(85.0f, engine::Vec3::up) * dir;
  const engine::Vector3 side = engine::Angle(a, toCam) < engine::Angle(b, toCam) ? a : b;
  if (RotationInterpolator* turn = rotInterpolator()) turn->InterpolateToDir(side);
}

void Character::OnExitTubeLand() {
  AnimatorControllerWrapper* wrapper = animatorWrapper();
  if (wrapper && wrapper->GetBool(HashBlorins::_hashFalling)) return;
  EffectsManager::Launch("Ploof", transform());
}

bool Character::IsTouchingGround() {
  FloorDetector* floor = floorDetector();
  return floor && floor->_hasFloor;
}

void Character::OnPlatformTypeChanged(PlatformType platformType, Platform* platform) {
  OnExitsFromPlatformType(_currentPlatformType, _currPlatform.get());
  _currPlatform = platform;
  _currentPlatformType = platformType;
  OnEnterToPlatformType(platformType, platform);
}

void Character::OnExitsFromPlatformType(PlatformType platformType, Platform*) {
  if (platformType == PlatformType::DanceablePlatform || platformType == PlatformType::Elevator) RemoveTrapBehaviour();
}

void Character::OnEnterToPlatformType(PlatformType platformType, Platform* platformObj) {
  // The per-creature behaviours work with the trap; a plain platform of these types carries none.
  Trap* trap = dynamic_cast<Trap*>(platformObj);
  if (!trap) return;
  if (platformType == PlatformType::DanceablePlatform) AddTrapBehaviour<DanceableTrapBehaviour>(trap);
  if (platformType == PlatformType::Elevator) AddTrapBehaviour<ElevatorTrapBehaviour>(trap);
}

template <class T>
void Character::AddTrapBehaviour(Trap* trapController) {
  T* behaviour = sceneObject()->AddComponent<T>();
  _trapBehaviour = behaviour;
  behaviour->Init(this, trapController, gameState.get());
}

void Character::RemoveTrapBehaviour() {
  if (TrapBehaviour* behaviour = _trapBehaviour.get()) engine::Object::Destroy(behaviour);
  _trapBehaviour = nullptr;
}

void Character::OnWayPointReached(WayPoint* wayPoint) {
  if (!wayPoint) return;
  switch (wayPoint->_type) {
    case WayPoint::Type::Arrow:
      if (TrapArrow* arrow = wayPoint->sceneObject()->GetComponentInParent<TrapArrow>())
        if (WayPoint* active = arrow->GetActiveWaypoint())
          if (PathFinder* path = pathFinder()) path->JoinPath(WaySegment(wayPoint, active), active);
      break;
    case WayPoint::Type::Spring:
      if (auto* spring = dynamic_cast<SpringWayPoint*>(wayPoint)) spring->release();
      break;
    case WayPoint::Type::OccupyAsk:
      if (Trap* trap = wayPoint->sceneObject()->GetComponentInParent<Trap>())
        if (!trap->shouldTurnArround())
          if (PathFinder* path = pathFinder()) path->turnArround();
      break;
    default:
      break;
  }
}

void Character::OnWayPointTargetSet(engine::SceneObject*, WayPoint*, WayPoint* targetWP) {
  if (engine::Rigidbody* body = rigidBody()) body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
  if (SpringWayPoint* held = _heldSpringWayPoint.get(); held && held != targetWP) {
    if (held->character.get() == this) held->release();
    _heldSpringWayPoint = nullptr;
  }
  if (targetWP && targetWP->_type == WayPoint::Type::Spring)
    if (auto* spring = dynamic_cast<SpringWayPoint*>(targetWP)) {
      spring->take(this);
      _heldSpringWayPoint = spring;
    }
}

void Character::OnCollisionEnter(const engine::Collision& collision) {
  engine::Behaviour::OnCollisionEnter(collision);
  onCollisionEnter.Raise(collision);
}

void Character::makeJump(const engine::Vector3& velocity, bool rotate) {
  PathFinder* path = pathFinder();
  if (path) path->StopWalking();
  if (engine::Rigidbody* body = rigidBody()) body->SetVelocity(velocity);
  if (rotate && path) path->lookIn(engine::Planar(velocity));
}

engine::Vector3 Character::ObstacleDirection() {
  if (PathFinder* path = pathFinder()) return engine::Normalize(path->_currDir);
  return transform()->forward();
}

std::vector<engine::Transform*> Character::getObstaclesInFront() {
  ObstacleDetector* detector = obstacleDetector();
  if (!detector) return {};
  return detector->getObstaclesInFront(ObstacleDirection(), IsTouchingGround());
}

bool Character::isObstacleFront() { return !getObstaclesInFront().empty(); }

bool Character::isObstacleBack() {
  ObstacleDetector* detector = obstacleDetector();
  return detector && !detector->getObstaclesBehind(-ObstacleDirection(), IsTouchingGround()).empty();
}

bool Character::isSomethingFrontPath() {
  CharacterDetector* detector = characterDetector();
  return detector && detector->IsSomeoneFrontPath(minDistanceToSomeoneInFront);
}

bool Character::isSomethingBackPath() {
  CharacterDetector* detector = characterDetector();
  return detector && detector->IsSomeoneBackPath(minDistanceToSomeoneBehind);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
