#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "framework/core/CompGetter.h"
#include "traps/base/Trap.h"

namespace engine {
class Camera;
class Rigidbody;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class ElevatorPlatform;
class JumpBlock;
class RailLink;

// A platform that slides along a chain of stations while the speed slider of
// its control is held: it slows down when the slider is let go, snaps onto a
// nearby station after a pause, stops at each station it reaches and stays
// within the ends of the rail. It carries one rider, pulled to its centre, and
// pushes every other creature on it away from the rider.
class TrapElevator : public Trap {
  ENGINE_TYPE(TrapElevator, Trap)

  using OnEnterRailLinkDelegate = engine::Event<RailLink*>;

  static constexpr float MAX_ELAPSED_TIME = 0.1f;
  static constexpr float SAVING_TIME_RANGE = 0.1f;
  static constexpr float k_MinDeltaMovement = 0.001f;

  static void Reflect(engine::Reflector& r);
  // |dx| + |dy| + |dz|: how stations are ranked and how near a rider must be to
  // get off.
  static float ManhattanDistance(const engine::Vector3& a, const engine::Vector3& b);

  // The rider: the platform's motion plus a pull to the centre; anyone else
  // while there is a rider: a push away from it; zero otherwise and once the
  // elevator is disabled.
  engine::Vector3 velocity(Character* characeter) override;
  void OnWheelSpun(const MsgEvtWheelSpun& data) override;
  void OnLevelFinished() override;
  void OnDeviceDisconnected() override;
  void OnGamePaused() override;
  void OnGameResumed() override;

  float GetLandDistThreshold() const { return _landDistThreshold; }
  ElevatorPlatform* elevatorPlatform() { return _elevatorPlatform.Get(this); }
  RailLink* nearestRailLink() const;
  Character* rider() const;
  float AverageSpeed() const { return averageSpeed; }
  bool RailLinkReached() const { return railLinkReached; }
  // False for an elevator without a usable rail, which then never moves.
  bool HasRail() const { return _hasRail; }

  // Enables or disables one jump block; nothing for none.
  void ActivateJumpblock(JumpBlock* jumpBlock);
  void DeactivateJumpblock(JumpBlock* jumpBlock);
  void ActivateAllJumpblocks();
  void DeactivateAllJumpblocks();
  // The first player creature that settles becomes the rider.
  void OnCharacterStayOnElevator(Character* character);
  void OnCharacterExitsElevator(Character* character);

  engine::Ref<RailLink> startRailLink;
  float _moveAcceleration = 10.0f;
  float _snapAcceleration = 10.0f;
  float _deceleration = 15.0f;
  float _maxVelocity = 2.0f;
  float _landDistThreshold = 1.0f;
  float _waitToSnapTime = 1.0f;
  float _blorinSnapK = 10.0f;
  float _repelSpeed = 10.0f;
  bool _inverted = false;
  engine::Ref<engine::AudioClip> leftClip;
  engine::Ref<engine::AudioClip> rightClip;
  float _audioTimeBeforeStop = 0.5f;
  engine::Ref<engine::AudioSource> audioSource;
  bool _trace = false;
  float radius = 1.0f;

  OnEnterRailLinkDelegate onReachedRailLinkEvent;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  // Finds the stations and directions; false, with a log line, when the rail is
  // unusable.
  bool SetUpRail();
  void SortRailLinks();
  void Movement();
  bool MoveByUser();
  void ReleasedPlatform();
  void Snap();
  bool SnapComplete();
  void Decelerate();
  void StopPlatform();
  bool CanMoveFront();
  bool CanMoveBack();
  void CheckRailLink();
  void OnRailLinkReached(RailLink* railLink);
  void EndClamp();
  void UpdateSound();
  void StopSound();
  void OnStaySnapZone();
  void OnExitSnapZone();
  void OnCharacterJumpInside(JumpBlock* jumpBlock, engine::Transform* blorin);
  void SetParticles(RailLink* railLink, bool play);
  engine::Rigidbody* platformBody();
  engine::Vector3 PlatformPosition();

  Tolvan::CompGetter<ElevatorPlatform> _elevatorPlatform;
  engine::Ref<RailLink> _nearestRailLink;
  engine::Vector3 _lastDirToNearestRailLink{0.0f};
  bool railLinkReached = false;
  std::vector<engine::Ref<RailLink>> _allRailLinks;
  engine::Vector3 _frontDir{0.0f};
  engine::Vector3 _backDir{0.0f};
  engine::Ref<engine::Transform> _snap;
  // Set while a snap target was chosen, so that a target removed from the scene
  // is noticed.
  bool _snapPending = false;
  engine::Vector3 _lastSnapDir{0.0f};
  float _waitToSnapTimer = 0.0f;
  engine::Ref<Character> characterInside;
  bool blorinAtCenter = false;
  bool pressed = false;
  float averageSpeed = 0.0f;
  std::vector<MsgEvtWheelSpun> messages;
  float relativeDir = 1.0f;
  float _audioTimer = 0.0f;
  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<engine::AudioClip> _playingClip;
  bool _hasRail = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
