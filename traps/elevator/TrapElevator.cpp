/*
 * Drives the platform's body along its rail. Wheel messages leave a speed and a pressed flag,
 * which the next Update turns into a velocity; without usable input the platform snaps, slows or
 * stops. Update then ranks the stations again and handles arrivals, so movement works with the
 * nearest station found earlier, and LateUpdate puts a platform that overran an end back on it.
 * The snap detector's stay and exit events choose and drop the snap target. Jump blocks and the
 * rider are tied in through arrivals and the character callbacks.
 */
#include "traps/elevator/TrapElevator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "creatures/Character.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/ExtRigidBody.h"
#include "framework/services/AudioManager.h"
#include "framework/services/MainSystem.h"
#include "level/BlorinInGame.h"
#include "traps/elevator/ElevatorPlatform.h"
#include "traps/elevator/RailLink.h"
#include "traps/elevator/RailLinkSnap.h"
#include "traps/jump/JumpBlock.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TrapElevator)

namespace {

std::string BoolText(bool b) { return b ? "True" : "False"; }

// Shortens a vector without turning it: length 5 with a limit of 2 is scaled by 0.4. Vectors
// within the limit come back unchanged.
engine::Vector3 ClampMagnitude(const engine::Vector3& v, float maxLength) {
  const float length = engine::Magnitude(v);
  return length > maxLength && length > 0.0f ? v * (maxLength / length) : v;
}

}  // namespace

void TrapElevator::Reflect(engine::Reflector& r) {
  Trap::Reflect(r);
  r.Field("startRailLink", &TrapElevator::startRailLink);
  r.Field("_moveAcceleration", &TrapElevator::_moveAcceleration);
  r.Field("_snapAcceleration", &TrapElevator::_snapAcceleration);
  r.Field("_deceleration", &TrapElevator::_deceleration);
  r.Field("_maxVelocity", &TrapElevator::_maxVelocity);
  r.Field("_landDistThreshold", &TrapElevator::_landDistThreshold);
  r.Field("_waitToSnapTime", &TrapElevator::_waitToSnapTime);
  r.Field("_blorinSnapK", &TrapElevator::_blorinSnapK);
  r.Field("_repelSpeed", &TrapElevator::_repelSpeed);
  r.Field("_inverted", &TrapElevator::_inverted);
  r.Field("leftClip", &TrapElevator::leftClip);
  r.Field("rightClip", &TrapElevator::rightClip);
  r.Field("_audioTimeBeforeStop", &TrapElevator::_audioTimeBeforeStop);
  r.Field("audioSource", &TrapElevator::audioSource);
  r.Field("_trace", &TrapElevator::_trace);
  r.Field("radius", &TrapElevator::radius);
}

float TrapElevator::ManhattanDistance(const engine::Vector3& a, const engine::Vector3& b) {
  const engine::Vector3 d = a - b;
  return std::abs(d.x) + std::abs(d.y) + std::abs(d.z);
}

RailLink* TrapElevator::nearestRailLink() const { return _nearestRailLink.get(); }

Character* TrapElevator::rider() const { return characterInside.get(); }

// The result of SetUpRail gates Update and LateUpdate, which is why the movement code below can
// use the platform's body without checking it for null.
void TrapElevator::Awake() {
  Trap::Awake();
  _controlType = WidgetType::Spin;
  _type = PlatformType::Elevator;
  _hasRail = SetUpRail();
}

// Checks everything before it subscribes to events or touches the body, so a rejected rail leaves
// the platform as it was.
bool TrapElevator::SetUpRail() {
  for (RailLink* link : GetComponentsInChildren<RailLink>(true)) _allRailLinks.push_back(link);
  ElevatorPlatform* platform = elevatorPlatform();
  engine::Rigidbody* body = platformBody();
  std::string missing;
  if (!platform || !body)
    missing = "no platform with a body";
  else if (_allRailLinks.empty())
    missing = "no rail links";
  else if (!startRailLink || !startRailLink->_frontRailLink)
    missing = "no start rail link with a front neighbour";
  if (!missing.empty()) {
    engine::Debug::LogWarning("[ElevatorController] " + sceneObject()->name() + " has " + missing +
                              "; it stays where it is");
    return false;
  }
  // Sorting also sets _nearestRailLink, which the particle check at the end of this method reads.
  SortRailLinks();
  if (RailLinkSnap* snap = platform->snapDetector.get()) {
    snap->onStaySnapZoneEvent.Add(this, &TrapElevator::OnStaySnapZone);
    snap->onExitSnapZoneEvent.Add(this, &TrapElevator::OnExitSnapZone);
  }
  _mainCamera = engine::Camera::main();
  const engine::Vector3 platformForward = body->transform()->forward();
  // Turns the slider's sign into a rail direction as the player sees it: when the camera's right
  // points against the platform's forward, the sign is flipped. Without a main camera it stays 1.
  relativeDir = _mainCamera && engine::Dot(_mainCamera->transform()->right(), platformForward) < 0.0f ? -1.0f : 1.0f;
  // One direction, from the start station to its front neighbour, serves for movement along the
  // whole rail.
  _frontDir = engine::Normalize(startRailLink->_frontRailLink->transform()->position() -
                                startRailLink->transform()->position());
  _backDir = -_frontDir;
  // Everything is frozen first and the rail's direction freed afterwards; in the other order the
  // freeze would lock the rail's direction too.
  body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
  Tolvan::ExtRigidBody::RemoveConstraintsFromDir(body, _frontDir);
  if (_nearestRailLink && PlatformPosition() == _nearestRailLink->transform()->position())
    SetParticles(_nearestRailLink, true);
  return true;
}

void TrapElevator::OnDestroy() {
  if (ElevatorPlatform* platform = elevatorPlatform())
    if (RailLinkSnap* snap = platform->snapDetector.get()) {
      snap->onStaySnapZoneEvent.Remove(this, &TrapElevator::OnStaySnapZone);
      snap->onExitSnapZoneEvent.Remove(this, &TrapElevator::OnExitSnapZone);
    }
  // Arrivals add this listener to the jump blocks, which are separate objects, so it has to be
  // taken off them here.
  for (const auto& link : _allRailLinks)
    if (link)
      for (const auto& block : link->jumpBlocks)
        if (block) block->onBlorinJumpEvent.Remove(this, &TrapElevator::OnCharacterJumpInside);
  StopSound();
  Trap::OnDestroy();
}

engine::Rigidbody* TrapElevator::platformBody() {
  ElevatorPlatform* platform = elevatorPlatform();
  return platform ? platform->body.get() : nullptr;
}

// The body's position is the reference for all station distances; the elevator's own transform
// stands in when there is no body.
engine::Vector3 TrapElevator::PlatformPosition() {
  engine::Rigidbody* body = platformBody();
  return body ? body->position() : transform()->position();
}

// Ranks the stations by distance from the platform and stores the first as the nearest. Dead
// references must go first because the comparison dereferences both sides. With no station left,
// the nearest becomes null, which CheckRailLink handles.
void TrapElevator::SortRailLinks() {
  // A station removed from the scene drops out of the rail.
  std::erase_if(_allRailLinks, [](const engine::Ref<RailLink>& link) { return !link; });
  const engine::Vector3 here = PlatformPosition();
  std::sort(_allRailLinks.begin(), _allRailLinks.end(), [&](const auto& a, const auto& b) {
    return ManhattanDistance(here, a->transform()->position()) < ManhattanDistance(here, b->transform()->position());
  });
  _nearestRailLink = _allRailLinks.empty() ? nullptr : _allRailLinks.front().get();
}

engine::Vector3 TrapElevator::velocity(Character* character) {
  if (!enabled() || !character) return engine::Vec3::zero;
  engine::Rigidbody* body = platformBody();
  if (!body) return engine::Vec3::zero;
  if (character == characterInside.get()) {
    engine::Vector3 v = body->velocity();
    // The pull grows with the distance: 0.2 units off centre with _blorinSnapK at 10 adds a speed
    // of 2. Once the rider is within k_MinDeltaMovement the pull stays off until a jump block
    // event clears blorinAtCenter.
    if (!blorinAtCenter) {
      const engine::Vector3 offset = body->position() - character->transform()->position();
      v += offset * _blorinSnapK;
      if (engine::Magnitude(offset) < k_MinDeltaMovement) blorinAtCenter = true;
    }
    return v;
  }
  if (characterInside) {
    // This vector points from the other creature to the rider, so the minus sign below turns it
    // into a push away at _repelSpeed.
    const engine::Vector3 away =
        engine::Planar(characterInside->transform()->position() - character->transform()->position());
    return -engine::Normalize(away) * _repelSpeed;
  }
  return engine::Vec3::zero;
}

// Estimates the slider speed as the mean of delta / dt over recent messages, times radius. With
// radius 1 and messages at 0.00, 0.02 and 0.04 s, each with delta 0.1, the two steps give 5 each
// and the mean is 5. Until three messages are stored, averageSpeed keeps its former value.
void TrapElevator::OnWheelSpun(const MsgEvtWheelSpun& data) {
  if (engine::Time::timeScale() > 0.0f) {
    messages.push_back(data);
    // A copy, because the erase below may remove the front message while its timestamp still
    // serves as the starting point.
    const MsgEvtWheelSpun first = messages.front();
    if (messages.size() > 2) {
      if (data.timestamp - first.timestamp > MAX_ELAPSED_TIME) messages.erase(messages.begin());
      const MsgEvtWheelSpun* ref = &first;
      float sum = 0.0f;
      for (size_t i = 1; i < messages.size(); ++i) {
        const float dt = messages[i].timestamp - ref->timestamp;
        // Messages with nearly equal timestamps are skipped, which avoids a division by zero or by
        // a tiny step.
        if (dt > k_MinDeltaMovement) {
          sum += messages[i].delta / dt;
          ref = &messages[i];
        }
      }
      averageSpeed = radius * (sum / float(messages.size() - 1));
    }
  }
  // Taken over even while time stands still, so letting go of the slider during a pause is not
  // missed.
  pressed = data.pressed;
}

void TrapElevator::Update() {
  Trap::Update();
  if (!_hasRail) return;
  Movement();
  CheckRailLink();
  UpdateSound();
}

void TrapElevator::LateUpdate() {
  Trap::LateUpdate();
  if (_hasRail) EndClamp();
}

void TrapElevator::Movement() {
  if (_trace) engine::Debug::Log("---Elevator---");
  // MoveByUser also returns false when the rail ends in the wanted direction, so a held slider
  // pushing outward at an end is treated like a released one.
  const bool movedByUser = pressed && MoveByUser();
  if (!movedByUser) ReleasedPlatform();
  if (_trace) {
    engine::Debug::Log("movedByUser: " + BoolText(movedByUser));
    engine::Debug::Log("CanMoveFront: " + BoolText(CanMoveFront()));
    engine::Debug::Log("CanMoveBack: " + BoolText(CanMoveBack()));
    engine::Debug::Log("railLinkReached: " + BoolText(railLinkReached));
  }
}

// Picks the direction from the sign of the speed and the velocity from its size. With averageSpeed
// -0.1, relativeDir 1, no inversion and _moveAcceleration 10, the platform goes back at speed 1,
// below the limit of 2. Zero counts as front and gives zero velocity.
bool TrapElevator::MoveByUser() {
  const float s = (_inverted ? -1.0f : 1.0f) * averageSpeed * relativeDir;
  const bool front = s >= 0.0f;
  if (front ? !CanMoveFront() : !CanMoveBack()) return false;
  engine::Rigidbody* body = platformBody();
  // StopPlatform leaves the body kinematic, so that is undone before it is given a velocity.
  body->SetIsKinematic(false);
  body->SetVelocity(
      ClampMagnitude((front ? _frontDir : _backDir) * std::abs(averageSpeed) * _moveAcceleration, _maxVelocity));
  // Rearmed on each frame the user moves the platform, so the wait before a snap counts from the
  // last such frame.
  _waitToSnapTimer = _waitToSnapTime;
  return true;
}

// At the front end the platform may go on only while it is short of the station. With the back
// neighbour at 0 and the end at 10, a platform at 9 gives 1 * 10 > 0 and may move; at 10 the
// product is 0 and it may not. A station without neighbours gives 0 both ways and blocks both
// directions.
bool TrapElevator::CanMoveFront() {
  RailLink* nearest = _nearestRailLink.get();
  if (!nearest) return false;
  if (nearest->_frontRailLink) return true;
  const float dot = engine::Dot(nearest->transform()->position() - PlatformPosition(), nearest->BackDir());
  if (_trace) engine::Debug::Log("CanMoveFront-> dot: " + std::to_string(dot));
  return dot > 0.0f;
}

bool TrapElevator::CanMoveBack() {
  RailLink* nearest = _nearestRailLink.get();
  if (!nearest) return false;
  if (nearest->_backRailLink) return true;
  return engine::Dot(nearest->transform()->position() - PlatformPosition(), nearest->FrontDir()) > 0.0f;
}

void TrapElevator::ReleasedPlatform() {
  engine::Rigidbody* body = platformBody();
  const float speed = engine::Magnitude(body->velocity());
  // Finishing a snap or leaving the zone clears both _snap and _snapPending, so a pending snap
  // without a target means the station itself has gone.
  if (_snapPending && !_snap) {
    engine::Debug::LogWarning("[ElevatorController] " + sceneObject()->name() +
                              " lost the station it was snapping to; it stops where it is");
    _snapPending = false;
    StopPlatform();
    return;
  }
  if (_snap)
    Snap();
  else if (speed > k_MinDeltaMovement)
    Decelerate();
  else if (speed < k_MinDeltaMovement)
    StopPlatform();
}

// Done when close enough or when the target has been passed. With the last direction +x and the
// target at 5, a platform at 5.02 now sees it towards -x, the dot product is -1 and the snap ends.
// Without that test a step longer than the tolerance could swing back and forth around the
// station.
bool TrapElevator::SnapComplete() {
  const engine::Vector3 toTarget = _snap->position() - PlatformPosition();
  if (engine::Magnitude(toTarget) < k_MinDeltaMovement) return true;
  return engine::Dot(engine::Normalize(toTarget), _lastSnapDir) <= 0.0f;
}

void TrapElevator::Snap() {
  engine::Rigidbody* body = platformBody();
  if (SnapComplete()) {
    // Placing the body exactly on the station removes the remaining gap or overshoot. The body is
    // not made kinematic here; a later released frame finds it at rest and calls StopPlatform.
    body->SetPosition(_snap->position());
    body->SetVelocity(engine::Vec3::zero);
    _snap = nullptr;
    _snapPending = false;
    if (_trace) engine::Debug::Log("Snap Finished");
    return;
  }
  const engine::Vector3 toTarget = _snap->position() - body->position();
  if (engine::Magnitude(toTarget) <= k_MinDeltaMovement) return;
  _lastSnapDir = engine::Normalize(toTarget);
  body->SetIsKinematic(false);
  body->SetVelocity(ClampMagnitude(_lastSnapDir * engine::Time::deltaTime() * _snapAcceleration, _maxVelocity));
  if (_trace) engine::Debug::Log("Snap");
}

// Takes _deceleration * deltaTime off the speed: at 15 and a frame of 0.02 s, speed 2 becomes 1.7.
// The caller ensures a speed above k_MinDeltaMovement, so the direction is well defined.
void TrapElevator::Decelerate() {
  engine::Rigidbody* body = platformBody();
  const engine::Vector3 v = body->velocity();
  const engine::Vector3 n = engine::Normalize(v);
  const bool permitted = engine::Dot(n, _frontDir) > 0.0f ? CanMoveFront() : CanMoveBack();
  if (permitted) {
    engine::Vector3 slowed = v - n * (_deceleration * engine::Time::deltaTime());
    // The last step may overshoot, as 0.2 less 0.3 gives -0.1; the reversed velocity is replaced
    // by zero so that braking never drives the platform backwards.
    if (engine::Dot(slowed, v) < 0.0f) slowed = engine::Vec3::zero;
    body->SetVelocity(slowed);
  } else {
    StopPlatform();
  }
  if (_trace) engine::Debug::Log("DeceleratePlatform");
}

void TrapElevator::StopPlatform() {
  if (_trace) engine::Debug::Log("OnPlatformStopped");
  engine::Rigidbody* body = platformBody();
  // The level and device callbacks come here even for an elevator whose rail was rejected, which
  // may have no body.
  if (!body) return;
  body->SetIsKinematic(true);
  body->SetVelocity(engine::Vec3::zero);
}

// Detects an arrival by the direction to the nearest station turning round between frames: from
// +0.03 to -0.01 the dot product is negative, so the station was crossed. This catches a platform
// that never lands exactly on the point.
void TrapElevator::CheckRailLink() {
  RailLink* before = _nearestRailLink.get();
  SortRailLinks();
  RailLink* nearest = _nearestRailLink.get();
  if (!nearest) {
    engine::Debug::LogWarning("[ElevatorController] " + sceneObject()->name() +
                              " lost all its rail links; it stops where it is");
    StopPlatform();
    _hasRail = false;
    return;
  }
  // Starts the comparison afresh for a new nearest station; the direction to the former one would
  // give a false crossing.
  if (nearest != before) _lastDirToNearestRailLink = nearest->transform()->position() - PlatformPosition();
  const engine::Vector3 v = nearest->transform()->position() - PlatformPosition();
  // After an arrival the flag holds until the platform is _landDistThreshold away, so small
  // movements around a station do not report it again.
  if (railLinkReached) {
    if (engine::Magnitude(v) >= _landDistThreshold) railLinkReached = false;
  } else if (engine::Dot(v, _lastDirToNearestRailLink) <= 0.0f) {
    OnRailLinkReached(nearest);
  }
  _lastDirToNearestRailLink = v;
}

void TrapElevator::OnRailLinkReached(RailLink* railLink) {
  if (_trace) engine::Debug::Log("OnRailLinkReached: " + railLink->sceneObject()->name());
  for (const auto& block : railLink->jumpBlocks) {
    if (!block) continue;
    ActivateJumpblock(block);
    // Removing before adding keeps a single subscription however often the platform returns to
    // this station.
    block->onBlorinJumpEvent.Remove(this, &TrapElevator::OnCharacterJumpInside);
    block->onBlorinJumpEvent.Add(this, &TrapElevator::OnCharacterJumpInside);
  }
  engine::Rigidbody* body = platformBody();
  // Only a station missing a neighbour pulls the platform exactly onto itself; at one in the
  // middle it stops where it is, and a held slider can set it moving again on the next frame.
  if (!railLink->_frontRailLink || !railLink->_backRailLink) body->SetPosition(railLink->transform()->position());
  body->SetVelocity(engine::Vec3::zero);
  // Set before the event is raised, so listeners already see RailLinkReached() as true.
  railLinkReached = true;
  onReachedRailLinkEvent.Raise(railLink);
}

// Undoes an overrun past either end. With the back neighbour at 0, the end at 10 and the platform
// at 10.3, the product is -0.3 * 10, so the body goes back to 10. Stations with both neighbours
// never clamp, since movement is allowed both ways there.
void TrapElevator::EndClamp() {
  RailLink* nearest = _nearestRailLink.get();
  if (!nearest) return;
  const engine::Vector3 v = nearest->transform()->position() - PlatformPosition();
  if ((!CanMoveFront() && engine::Dot(v, nearest->BackDir()) < 0.0f) ||
      (!CanMoveBack() && engine::Dot(v, nearest->FrontDir()) < 0.0f))
    platformBody()->SetPosition(nearest->transform()->position());
}

// Counts down the wait armed by MoveByUser, so a platform the user has not moved does not snap.
// The early return on an expired timer makes the choice of a target happen once per wait.
void TrapElevator::OnStaySnapZone() {
  if (!_hasRail || _waitToSnapTimer <= 0.0f) return;
  _waitToSnapTimer -= engine::Time::deltaTime();
  RailLink* nearest = _nearestRailLink.get();
  if (!nearest) return;
  if (_waitToSnapTimer <= 0.0f) {
    _snap = nearest->transform();
    _snapPending = true;
    // SnapComplete compares against this direction before Snap has set one of its own, so it must
    // be filled in together with the target.
    _lastSnapDir = engine::Normalize(_snap->position() - PlatformPosition());
    SetParticles(nearest, true);
  } else {
    SetParticles(nearest, false);
  }
}

// Both are cleared together; otherwise ReleasedPlatform would take the empty target for a lost
// station and log a warning.
void TrapElevator::OnExitSnapZone() {
  _snap = nullptr;
  _snapPending = false;
}

void TrapElevator::SetParticles(RailLink* railLink, bool play) {
  engine::ParticleSystem* particles = railLink ? railLink->elevatorParticles.get() : nullptr;
  if (!particles) return;
  if (play)
    particles->Play();
  else
    particles->Stop();
}

void TrapElevator::UpdateSound() {
  if (!_launchSfx) return;
  // Runs on unscaled time, so slow motion does not stretch it.
  if (_audioTimer > 0.0f) _audioTimer -= engine::Time::unscaledDeltaTime();
  if (averageSpeed != 0.0f && pressed) {
    engine::AudioClip* wanted = averageSpeed < 0.0f ? leftClip.get() : rightClip.get();
    const bool playing = audioSource && audioSource->isPlaying();
    // A new loop starts when none is playing or when the sign of the speed now calls for the other
    // clip.
    if (wanted && (!playing || _playingClip.get() != wanted)) {
      StopSound();
      Tolvan::AudioManager* audio = Tolvan::MainSystem::audioManager();
      // Without a free source the loop waits for the next frame.
      engine::AudioSource* source = audio ? audio->PlaySfx(wanted, true) : nullptr;
      if (!source) return;
      audioSource = source;
      _playingClip = wanted;
      // Counted from the start of the loop, not from the release: with 0.5 s, a slider let go
      // after 0.2 s is heard for about 0.3 s more.
      _audioTimer = _audioTimeBeforeStop;
    }
    if (audioSource) audioSource->volume = std::abs(averageSpeed) / _maxVelocity;
  } else if (_audioTimer <= 0.0f) {
    StopSound();
  }
}

// Clearing both references lets UpdateSound start a new loop later. Without an audio manager the
// source is stopped directly.
void TrapElevator::StopSound() {
  if (audioSource) {
    if (Tolvan::AudioManager* audio = Tolvan::MainSystem::audioManager())
      audio->StopSfx(_playingClip.get(), -1.0f, audioSource.get());
    else
      audioSource->Stop();
  }
  audioSource = nullptr;
  _playingClip = nullptr;
}

void TrapElevator::OnLevelFinished() {
  KillAllInputEffects();
  StopPlatform();
  // Once disabled, velocity() returns zero for every creature, so neither the pull nor the push
  // goes on. A device disconnect leaves the elevator enabled.
  SetEnabled(false);
  StopSound();
}

void TrapElevator::OnDeviceDisconnected() {
  KillAllInputEffects();
  StopPlatform();
  StopSound();
}

// Pausing keeps the source and clip references, so the same loop can carry on when the game
// resumes.
void TrapElevator::OnGamePaused() {
  if (audioSource) audioSource->Pause();
}

void TrapElevator::OnGameResumed() {
  if (audioSource) audioSource->UnPause();
}

void TrapElevator::ActivateJumpblock(JumpBlock* jumpBlock) {
  if (jumpBlock) jumpBlock->SetEnabled(true);
}

void TrapElevator::DeactivateJumpblock(JumpBlock* jumpBlock) {
  if (jumpBlock) jumpBlock->SetEnabled(false);
}

void TrapElevator::ActivateAllJumpblocks() {
  for (const auto& link : _allRailLinks)
    if (link)
      for (const auto& block : link->jumpBlocks) ActivateJumpblock(block);
}

void TrapElevator::DeactivateAllJumpblocks() {
  for (const auto& link : _allRailLinks)
    if (link)
      for (const auto& block : link->jumpBlocks) DeactivateJumpblock(block);
}

// A null character fails the cast and is ignored, as is everyone while a rider is set. Boarding
// switches off the blocks of all stations; each arrival then switches on those of the station
// reached.
void TrapElevator::OnCharacterStayOnElevator(Character* character) {
  if (characterInside || !dynamic_cast<BlorinInGame*>(character)) return;
  DeactivateAllJumpblocks();
  characterInside = character;
  engine::Debug::Log("[ElevatorController] New character inside: " + character->sceneObject()->name());
}

// Only the rider's own exit counts; another creature stepping off changes neither the blocks nor
// the rider.
void TrapElevator::OnCharacterExitsElevator(Character* character) {
  if (!character || characterInside.get() != character) return;
  ActivateAllJumpblocks();
  characterInside = nullptr;
  engine::Debug::Log("[ElevatorController] Releasing characterInside");
}

// Turns the pull to the centre back on in velocity().
void TrapElevator::OnCharacterJumpInside(JumpBlock*, engine::Transform*) { blorinAtCenter = false; }

}  // namespace Tolvan::Blorins::BlorinsWorld
