#include "creatures/FlyingNoGravity.h"

#include <optional>
#include <string>

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/FloorDetector.h"
#include "creatures/PathFinder.h"
#include "creatures/PathManager.h"
#include "creatures/WaySegment.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/data/MathCodecs.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"
#include "level/BlorinInGame.h"
#include "traps/blocks/MovableBlockVelocity.h"
#include "traps/fan/TrapFan.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(FlyingNoGravity)

namespace {

// Within this of the nearest path point the flight hops onto the path; further away it jumps up.
constexpr float kMaxDistanceToPath = 1.5f;
constexpr float kHopToPathTime = 0.7f;
constexpr float kLandingPointReach = 0.05f;

}  // namespace

void FlyingNoGravity::Reflect(engine::Reflector& r) {
  CharacterState::Reflect(r);
  r.Field("speedCurve", &FlyingNoGravity::speedCurve);
  r.Field("speedAnimationDistance", &FlyingNoGravity::speedAnimationDistance);
  r.Field("virusMode", &FlyingNoGravity::virusMode);
  r.Field("landingPoint", &FlyingNoGravity::landingPoint);
  r.Field("upOffset", &FlyingNoGravity::upOffset);
  r.Field("maxFlightTime", &FlyingNoGravity::maxFlightTime);
}

void FlyingNoGravity::SetLandingBlockHorizontal(engine::Transform* landingBlock, engine::Transform* target) {
  landingBlockHorizontal = landingBlock;
  landingBlockTarget = target;
}

void FlyingNoGravity::OnEnable() {
  CharacterState::OnEnable();
  _flightTime = 0.0f;
  Character* c = character();
  if (!c) return;
  if (auto* wrapper = c->animatorWrapper()) {
    wrapper->SetBool(HashBlorins::_hashFalling, true);
    wrapper->SetBool(HashBlorins::_hashWalk, false);
    wrapper->SetBool(HashBlorins::_hashLandHard, false);
    wrapper->SetBool(HashBlorins::_hashLandWalk, false);
    wrapper->SetBool(HashBlorins::_hashHasFloor, false);
  }
  engine::Rigidbody* body = c->rigidBody();
  initialVelocity = body ? body->velocity() : engine::Vector3(0.0f);
  initialPosition = c->transform()->position();
  if (auto* fan = dynamic_cast<TrapFan*>(c->_currPlatform.get())) fan->RemoveCharacter(c);
  // Cleared before the sensor reports it, so that no trap behaviour is detached by that report.
  c->_currentPlatformType = PlatformType::None;
  c->_currPlatform = nullptr;
  if (FloorDetector* floor = c->floorDetector()) {
    floor->SmoothLost();
    floor->SetEnabled(false);
  }
  if (PathFinder* path = c->pathFinder()) path->StopWalking();
  if (body) body->SetUseGravity(false);
  c->onCollisionEnter.Add(this, &FlyingNoGravity::OnContact);
  if (!virusMode && !(speedAnimationDistance > 0.0f))
    engine::Debug::LogWarning("FlyingNoGravity on " + c->sceneObject()->name() +
                              ": speedAnimationDistance must be above 0, was " + std::to_string(speedAnimationDistance) +
                              "; the flight keeps its launch speed");
}

void FlyingNoGravity::OnDisable() {
  CharacterState::OnDisable();
  if (Character* c = character()) {
    c->onCollisionEnter.Remove(this, &FlyingNoGravity::OnContact);
    // A flight left by any other way (death, teleport) must not leave the creature weightless
    // and blind to the floor.
    if (engine::Rigidbody* body = c->rigidBody()) body->SetUseGravity(true);
    if (FloorDetector* floor = c->floorDetector()) floor->SetEnabled(true);
  }
  landingBlockHorizontal = nullptr;
  landingBlockTarget = nullptr;
}

void FlyingNoGravity::Update() {
  CharacterState::Update();
  Character* c = character();
  engine::Rigidbody* body = c ? c->rigidBody() : nullptr;
  if (!body) return;
  _flightTime += engine::Time::deltaTime();
  if (_flightTime > maxFlightTime) {
    engine::Debug::LogWarning("FlyingNoGravity on " + c->sceneObject()->name() + " ended after " +
                              std::to_string(maxFlightTime) + " s without a contact");
    Stop(engine::Normalize(engine::Planar(-initialVelocity)));
    return;
  }
  const engine::Vector3 position = c->transform()->position();
  if (virusMode) {
    const engine::Vector3 a = landingPoint - initialPosition;
    const engine::Vector3 b = landingPoint - position;
    if (engine::Dot(a, b) > 0.0f && engine::Magnitude(b) > kLandingPointReach) return;
    body->SetUseGravity(true);
    jump(engine::Vec3::up * 1.0f, false);
    return;
  }
  if (speedAnimationDistance > 0.0f) {
    const float flown = engine::Distance(initialPosition, position) / speedAnimationDistance;
    if (flown <= 1.0f) body->SetVelocity(initialVelocity * speedCurve.Evaluate(flown));
  }
  if (landingBlockHorizontal) AlignWithLandingBlock();
}

void FlyingNoGravity::AlignWithLandingBlock() {
  Character* c = character();
  engine::Rigidbody* body = c->rigidBody();
  if (!landingBlockTarget) {
    landingBlockHorizontal = nullptr;
    return;
  }
  const engine::Vector3 lift = engine::Vec3::up * upOffset;
  const engine::Vector3 s = landingBlockHorizontal->position() + lift;
  const engine::Vector3 e = landingBlockTarget->position() + lift;
  const engine::Vector3 path = e - s;
  const float length = engine::Magnitude(path);
  // A block on its own target gives no line to follow.
  if (!(length > 0.0f)) {
    landingBlockHorizontal = nullptr;
    return;
  }
  const engine::Vector3 dir = path / length;
  const engine::Vector3 rel = c->transform()->position() - s;
  const float t = engine::Dot(rel, dir) / length;
  if (t > 1.0f) {
    landingBlockHorizontal = nullptr;
    return;
  }
  const engine::Vector3 cross = engine::Cross(path, rel);
  if (engine::Magnitude(cross) == 0.0f) return;
  const engine::Vector3 side = engine::Normalize(engine::Cross(cross, path));
  const float lateral = engine::Dot(rel, side);
  const engine::Vector3 along = dir * engine::Dot(body->velocity(), dir);
  const float alongSpeed = engine::Magnitude(along);
  if (!(alongSpeed > 0.0f)) return;
  const float k = engine::Magnitude(rel) / alongSpeed;
  if (!(k > 0.0f)) return;
  body->SetVelocity(along + side * (-t * lateral) / k);
}

void FlyingNoGravity::OnContact(const engine::Collision& collision) {
  if (!IsActiveState()) return;
  Character* c = character();
  if (!c) return;
  const engine::Vector3 contactPoint = collision.contacts.empty()
                                           ? (collision.transform ? collision.transform->position() : initialPosition)
                                           : collision.contacts.front().point;
  if (engine::SceneObject* hit = collision.sceneObject.get())
    if (auto* block = hit->GetComponentInParent<MovableBlockVelocity>())
      if (block->IsBlockMoving() && !collision.contacts.empty()) {
        engine::Rigidbody* blockBody = block->rigidBody();
        const engine::Vector3 blockVelocity = blockBody ? blockBody->velocity() : engine::Vector3(0.0f);
        // The block pushes the creature along: no reason to end the flight.
        if (engine::Dot(engine::Normalize(blockVelocity), engine::Normalize(collision.contacts.front().normal)) >=
            0.25f)
          return;
      }
  Stop(engine::Normalize(engine::Planar(c->transform()->position() - contactPoint)));
}

void FlyingNoGravity::eat(BlorinInGame* blorin, bool) {
  if (blorin) blorin->OnEatenByVirus();
}

void FlyingNoGravity::Stop(const engine::Vector3& reaction) {
  Character* c = character();
  if (!c) return;
  if (engine::Rigidbody* body = c->rigidBody()) body->SetUseGravity(true);
  if (FloorDetector* floor = c->floorDetector()) floor->SetEnabled(true);
  const engine::Vector3 position = c->transform()->position();
  PathFinder* path = c->pathFinder();
  PathManager* graph = path ? path->pathManager() : nullptr;
  std::optional<WaySegment> segment;
  engine::Vector3 point = position;
  if (graph) graph->GetNearestWaySegmentAndPoint(position, segment, point, WayPoint::WalkableBy::Blorin);
  // Without a usable segment the point is the creature's own position: no path to hop onto.
  if (segment && engine::Distance(point, position) <= kMaxDistanceToPath)
    jumpTo(point, kHopToPathTime, false);
  else
    jump(engine::Vec3::up * 3.0f + reaction, false);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
