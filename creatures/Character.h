#pragma once
#include <cstdint>
#include <vector>

#include "cameras/Shake.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "framework/core/CompGetter.h"
#include "traps/base/Platform.h"

class AnimatorControllerWrapper;
class BlorinShadowProjector;

namespace engine {
class Reflector;
class Rigidbody;
struct Collision;
}  // namespace engine

namespace Tolvan {
class RotationInterpolator;
struct GridShadingConfig;
}  // namespace Tolvan

namespace Tolvan::Blorins {
class CharacterFX;
}

namespace Tolvan::Blorins::BlorinsWorld {

class CharacterDetector;
class CharacterState;
class CharacterStates;
class FloorDetector;
class GameState;
class HatCollider;
class ObstacleDetector;
class PathFinder;
class SpringWayPoint;
class Trap;
class TrapBehaviour;
class WayPoint;

// The physical creature, player creature or virus: the hub between its sensors, its path follower
// and its behaviour states. Sensor and way-point events go on to the current state, which decides;
// the body reacts itself only where the reaction does not depend on the state.
class Character : public engine::Behaviour {
  ENGINE_TYPE(Character, engine::Behaviour)

  using ChangeDirectionDelegate = engine::Event<Character*>;
  using OnCollisionEnterDelegate = engine::Event<const engine::Collision&>;

  static void Reflect(engine::Reflector& r);

  // Out of line: the cached lookups need their complete types.
  Character();
  ~Character() override;

  // Collaborators, each looked up once among the creature's object and its descendants.
  CharacterStates* states();
  // The state every event for the creature goes to; null without a machine.
  CharacterState* currentState();
  CharacterFX* characterFX();
  AnimatorControllerWrapper* animatorWrapper();
  PathFinder* pathFinder();
  engine::Rigidbody* rigidBody();
  FloorDetector* floorDetector();
  CharacterDetector* characterDetector();
  ObstacleDetector* obstacleDetector();
  RotationInterpolator* rotInterpolator();
  // The object tagged "MainCamera"; looked up again whenever the kept one is gone.
  engine::SceneObject* mainCamera();

  // Keeps the game state and finds the head collider; subclasses call it first.
  virtual void Init(GameState* gameState);
  virtual void OnAppearingPipeExit();
  virtual void OnFloorLost();
  virtual void OnFloorRecovererd();
  // Landed on another creature: hops off it, 1 m beyond it along the walking direction, and hurts
  // it when it stands on the ground.
  virtual void OnCharacterBellow(Character* characterBellow);
  // Freezes a creature that leaves play (death, exit tube, end of level): the walk stops, the
  // floor sensor and way-point reactions end, and the body and its own colliders are set as told;
  // a creature that keeps collisions and changes layer becomes a ghost that nothing lands on.
  virtual void OnGoingToBeRemoved(bool makeItKinematic, bool enableCollisions, bool bChangeLayer, bool stopIt);
  virtual bool IsTouchingGround();
  // The end of a death: the trap behaviour goes and the creature is switched off.
  virtual void OnDeath();
  // The death entries: each builds the death of its cause and passes it to the current state.
  virtual void OnCrushed(float timeToShadeOut);
  virtual void OnFallingDead(float timeToShadeOut);
  virtual void OnOuchingDead(float timeToShadeOut);
  virtual void OnDrawn(float timeToShadeOut);
  virtual void OnNonWalkableFloorDeath(float timeToShadeOut);
  virtual void OnDeathByProjectile(float timeToShadeOut);
  virtual void OnPlatformTypeChanged(PlatformType platformType, Platform* platform);
  virtual void OnWayPointReached(WayPoint* wayPoint);
  virtual void OnWayPointTargetSet(engine::SceneObject* blorinObj, WayPoint* srcWP, WayPoint* targetWP);
  // Plays the shading run on the creature's grid shading controller, from its start.
  virtual void ShadeExit(const GridShadingConfig& gridShadingConfig);
  // A creature facing away from the camera turns smoothly to show it its side instead.
  void OrientateToCameraOnPath();

  HatCollider* GetHatCollider() const;

  // Stops path walking, sets the body's velocity and, with rotate, faces its horizontal part.
  void makeJump(const engine::Vector3& velocity, bool rotate);
  bool isObstacleFront();
  std::vector<engine::Transform*> getObstaclesInFront();
  bool isObstacleBack();
  bool isSomethingFrontPath();
  bool isSomethingBackPath();

  float ouchLandingTime = 1.5f;
  float ouchLandingDistance = 1.0f;
  // Public: some traps set these directly.
  PlatformType _currentPlatformType = PlatformType::None;
  engine::Ref<Platform> _currPlatform;
  Shake::TShakeParams _onDeathShake;
  float minDistanceToSomeoneInFront = 1.0f;
  float minDistanceToSomeoneBehind = 1.5f;
  float minDistanceToSomeoneBellow = 0.35f;
  float bounciness = 0.5f;
  int32_t numOuchingsOnSameBlorin = 0;
  engine::Ref<Character> lastCharacterBellow;
  engine::Ref<BlorinShadowProjector> blorinShadowProjector;
  engine::Ref<engine::Transform> indicatorUI;
  engine::Ref<GameState> gameState;

  ChangeDirectionDelegate onChangeDirection;
  ChangeDirectionDelegate onCharacterBellow;
  OnCollisionEnterDelegate onCollisionEnter;

 protected:
  // Answers the clip event "OnExitTubeLand" of the tube-exit animation.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // The mid-air bounce: off the ground, an obstacle ahead turns the creature back.
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  template <class T>
  void AddTrapBehaviour(Trap* trapController);
  void RemoveTrapBehaviour();
  void OnEnterToPlatformType(PlatformType platformType, Platform* platformObj);
  void OnExitsFromPlatformType(PlatformType platformType, Platform* platform);
  // The puff of a creature touching down out of a tube; none while it falls.
  void OnExitTubeLand();

  engine::Ref<TrapBehaviour> _trapBehaviour;
  engine::Ref<HatCollider> hatCollider;

 private:
  // Passes a death of this cause to the current state.
  void Die(int32_t animTriggerHash, float timeToShadeOut, bool makeItKinematic, bool stopIt, bool enableCollisions);
  // The mid-air bounce: the walk turns round and the horizontal velocity reverses at
  // `bounciness` of its speed.
  void ChangeDirection();
  // The walking direction for the obstacle queries.
  engine::Vector3 ObstacleDirection();

  CompGetter<CharacterStates> _states;
  CompGetter<CharacterFX> _characterFX;
  CompGetter<AnimatorControllerWrapper> _animatorWrapper;
  CompGetter<PathFinder> _pathFinder;
  CompGetter<engine::Rigidbody> _rigidBody;
  CompGetter<FloorDetector> _floorDetector;
  CompGetter<CharacterDetector> _characterDetector;
  CompGetter<ObstacleDetector> _obstacleDetector;
  CompGetter<RotationInterpolator> _rotInterpolator;
  engine::Ref<engine::SceneObject> _mainCamera;
  // The spring way point this creature took on its way there; a creature thrown, turned back or
  // sent elsewhere before it arrives hands it back when it sets its next target.
  engine::Ref<SpringWayPoint> _heldSpringWayPoint;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
