/*
 * Decides the velocity a creature proposes along a graph of way points. update() clears the
 * proposal, returns early while the creature is held, turning, off the ground or asleep, joins the
 * path when it has no way, and otherwise walks on, waits at traps, turns back or sleeps. The way
 * is the pair _srcWayPoint and _targetWayPoint; reaching the target asks PathManager for the next
 * link and hands it to SetWay, which also starts the animated half turn when the direction
 * reverses. CoTurn180 then keeps turning set, and update() proposes no movement until it is
 * cleared.
 */
#include "creatures/PathFinder.h"

#include <cstdio>
#include <string>
#include <vector>

#include "creatures/Character.h"
#include "creatures/PathManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/math/Geometry.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/RotationInterpolator.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"
#include "genome/CharacterFX.h"
#include "level/BlorinsLevel.h"
#include "level/LevelCommon.h"
#include "level/LevelConfig.h"
#include "traps/base/Trap.h"
#include "traps/toggle/TrapToggle.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(PathFinder)

using engine::Vector3;

namespace {

constexpr const char* kFrameStart = "FRAME START ::::::::::::::::::::::::::::::::::::::::::::";
constexpr const char* kFrameEnd = "END OF FRAME ::::::::::::::::::::::::::::::::::::::::::::";

std::string FloatText(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}

// The name of the way point's parent object, or its own when it has no parent.
std::string ParentName(const WayPoint* wp) {
  const engine::SceneObject* parent = wp->sceneObject()->parentObject();
  return parent ? parent->name() : wp->sceneObject()->name();
}

// Links run one way: from may list to without to listing from. JoinPath compares both directions
// to find which way a segment may be walked.
bool LinksTo(const WayPoint* from, const WayPoint* to) {
  for (const auto& link : from->_linkedWayPoints)
    if (link.get() == to) return true;
  return false;
}

}  // namespace

void PathFinder::Reflect(engine::Reflector& r) {
  r.Field("character", &PathFinder::character);
  r.Field("_traslationSpeed", &PathFinder::_traslationSpeed);
  r.Field("_additionalSpeed", &PathFinder::_additionalSpeed);
  r.Field("_powerupSpeed", &PathFinder::_powerupSpeed);
  r.Field("_speedMultiplier", &PathFinder::_speedMultiplier);
  r.Field("_movementLayerMask", &PathFinder::_movementLayerMask);
  r.Field("walkOverWayPointType", &PathFinder::walkOverWayPointType);
  r.Field("sleep", &PathFinder::sleep);
  r.Field("sleepMin", &PathFinder::sleepMin);
  r.Field("sleepMax", &PathFinder::sleepMax);
  r.Field("_traceState", &PathFinder::_traceState);
  r.Field("_tracePathFinding", &PathFinder::_tracePathFinding);
  r.Field("_srcWayPoint", &PathFinder::_srcWayPoint);
  r.Field("_targetWayPoint", &PathFinder::_targetWayPoint);
  r.Field("_currDir", &PathFinder::_currDir);
  r.Field("K", &PathFinder::K);
  r.Field("bStopMoving", &PathFinder::bStopMoving);
  r.Field("waitForTrapInFront", &PathFinder::waitForTrapInFront);
  r.Field("waitForTrapEndWay", &PathFinder::waitForTrapEndWay);
  r.Field("waitForTrapVertical", &PathFinder::waitForTrapVertical);
  r.Field("searchForParalellSegmentRadius", &PathFinder::searchForParalellSegmentRadius);
}

void PathFinder::Start() {
  engine::Behaviour::Start();
  if (!character) character = GetComponentInParent<Character>();
  pathManager();
  if (Character* c = character.get())
    if (CharacterFX* fx = c->characterFX()) fx->onTurnAnimationEvent.Add(this, &PathFinder::Turn);
}

void PathFinder::OnDisable() {
  engine::Behaviour::OnDisable();
  // Deactivation stops the turn routine before it could clear the flag.
  if (turning) {
    if (Character* c = character.get())
      if (RotationInterpolator* rot = c->rotInterpolator()) rot->_interpolationTime = _turnSavedInterpolationTime;
    turning = false;
  }
}

void PathFinder::SetPathManager(PathManager* manager) { _pathManager = manager; }

PathManager* PathFinder::pathManager() {
  if (!_pathManager) {
    if (LevelCommon* common = BlorinsLevel::Get()->levelCommon()) _pathManager = common->pathManager();
  }
  // Without a level hub that gives one, the graph the scene holds.
  if (!_pathManager)
    if (engine::Scene* scene = sceneObject()->scene()) {
      const auto managers = scene->FindComponents<PathManager>(false);
      if (!managers.empty()) _pathManager = managers.front();
    }
  return _pathManager.get();
}

void PathFinder::Trace(const char* line) const {
  if (_traceState) engine::Debug::Log(line);
}

void PathFinder::TraceBool(const char* label, bool value) const {
  if (_traceState) engine::Debug::Log(std::string(label) + (value ? "True" : "False"));
}

bool PathFinder::update() {
  // Cleared before any return, so a step that decides not to move proposes standing still rather
  // than the last step's speed.
  velocity = engine::Vec3::zero;
  Character* c = character.get();
  const bool canMove = c && c->IsTouchingGround();
  // A way whose end was destroyed counts as none.
  const bool hasWay = _srcWayPoint && _targetWayPoint;
  Trace(kFrameStart);
  TraceBool("canMove:", canMove);
  TraceBool("hasWay:", hasWay);
  // A hold leaves the way and the wait timers as they are, so the creature goes on from the same
  // decision when released.
  if (bStopMoving) return false;
  auto done = [this](bool walks) {
    Trace(kFrameEnd);
    return walks;
  };
  if (turning) return done(true);
  if (!canMove) return done(false);
  // sleep keeps its value and simply runs out against last. After doSleep(0.3) at time 10.0,
  // decisions resume once the clock has passed 10.3.
  if (!(engine::Time::time() > last + sleep)) return done(false);
  if (!hasWay) {
    Trace("JoinPath:");
    JoinPath(std::nullopt, nullptr);
    return done(true);
  }

  WayPoint* src = _srcWayPoint.get();
  WayPoint* target = _targetWayPoint.get();
  // Rebuilt each step from where the ends are now, so the direction follows way points that move
  // and the slope of the floor under them.
  _currDir = engine::Normalize(Surface(target->position()) - Surface(src->position()));

  isSomebodyInFront = c->isSomethingFrontPath();
  isObstacleFront = c->isObstacleFront();
  isSomebodyBack = c->isSomethingBackPath();
  isObstacleBack = c->isObstacleBack();
  const bool isTargetActive = target->isActive(c);
  TraceBool("isTargetActive:", isTargetActive);
  TraceBool("isSomebodyInFront:", isSomebodyInFront);
  const bool canMoveForward = isTargetActive && !isSomebodyInFront && !isObstacleFront;
  const bool canMoveBack = !isSomebodyBack && !isObstacleBack;
  TraceBool("canMoveForward:", canMoveForward);
  TraceBool("isSomebodyBehind:", isSomebodyBack);

  const float stepTime = engine::Time::fixedDeltaTime();
  bool acted = false;
  bool waitingOnToggle = false;
  // On a toggle trap the creature waits at the reached way point before taking the next way. The
  // counter is cleared as soon as any part of this condition fails.
  if (canMoveForward && Reached(src, target) && dynamic_cast<TrapToggle*>(c->_currPlatform.get())) {
    PathManager* pm = pathManager();
    WayPoint* next = pm ? pm->GetNextWayPoint(target, _currDir, walkOverWayPointType, c, _tracePathFinding) : nullptr;
    // When the best link leads back to src the way ends here, which has its own waiting time.
    const float wait = next == src ? waitForTrapEndWay : waitForTrapVertical;
    float t = waitingForTrapVerticalDelta;
    // Counts up to the wait and starts again from zero on the step after it was met. With a wait
    // of 0.05 and steps of 0.02 it reads 0.02, 0.04, 0.06 and acts on the third step; a wait of 0
    // acts at once.
    t = t >= wait ? 0.0f : t + stepTime;
    waitingForTrapVerticalDelta = t;
    if (t >= wait) {
      Trace("MoveToTarget:");
      MoveToTarget();
      acted = true;
    } else {
      waitingOnToggle = true;
    }
  } else {
    waitingForTrapVerticalDelta = 0.0f;
  }

  bool trapInFront = false;
  for (engine::Transform* obstacle : c->getObstaclesInFront())
    if (obstacle && obstacle->GetComponentInParent<Trap>()) {
      trapInFront = true;
      break;
    }
  // A trap ahead overrides the choices below: the creature stands until waitForTrapInFront has
  // passed, then heads back. With that time at 0 it turns on the first step.
  if (trapInFront) {
    float f = waitingForTrapInFrontDelta;
    f = f >= waitForTrapInFront ? 0.0f : f + stepTime;
    waitingForTrapInFrontDelta = f;
    if (f >= waitForTrapInFront) {
      Trace("BackToSrcWayPoint:");
      // Read from the members rather than src and target, since MoveToTarget() above may already
      // have set another way.
      SetWay(_targetWayPoint.get(), _srcWayPoint.get(), isObstacleFront);
    }
    return done(false);
  }
  if (acted) return done(false);
  waitingForTrapInFrontDelta = 0.0f;
  if (waitingOnToggle) return done(false);
  if (canMoveForward) {
    Trace("MoveToTarget:");
    MoveToTarget();
    return done(true);
  }
  if (canMoveBack) {
    Trace("BackToSrcWayPoint:");
    SetWay(target, src, isObstacleFront);
    return done(true);
  }
  Trace("doSleep:");
  // Closed in on both sides. The random length lets creatures blocking one another wake at
  // different moments.
  doSleep(engine::Random::Range(sleepMin, sleepMax));
  return done(false);
}

// The ray starts 0.5 above p and is 1 long, so it finds ground down to 0.5 below p. A way point
// hanging 0.3 over the floor gives the floor point; one hanging 0.8 over it keeps its own height.
Vector3 PathFinder::Surface(const Vector3& p) const {
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(p + Vector3(0.0f, 0.5f, 0.0f), engine::Vec3::down, hit, 1.0f, _movementLayerMask))
    return hit.point;
  return p;
}

// Tests for passing the target, not for touching it, so a step that overshoots still counts. From
// x = 0 to a target at x = 4, a creature at 3.9 gives 4 * 0.1 = 0.4 and is still on its way; at
// 4.1 it gives -0.4 and has arrived. Two ends at the same place count as reached, a null end does
// not.
bool PathFinder::Reached(const WayPoint* src, const WayPoint* target) {
  if (!src || !target) return false;
  const Vector3 s = Surface(src->position());
  const Vector3 t = Surface(target->position());
  const engine::Vector2 toTarget = engine::To2D(t - transform()->position());
  return engine::Dot(engine::To2D(t - s), toTarget) < 0.001f || engine::Magnitude(toTarget) < 0.001f;
}

void PathFinder::MoveToTarget() {
  if (Reached(_srcWayPoint.get(), _targetWayPoint.get())) {
    OnTargetReached();
    return;
  }
  const float speed = (_traslationSpeed + _additionalSpeed + _powerupSpeed) * _speedMultiplier;
  Vector3 v = engine::Normalize(_currDir) * speed;
  if (PathManager* pm = pathManager()) {
    const Vector3 position = transform()->position();
    std::optional<WaySegment> segment;
    Vector3 point;
    pm->GetNearestWaySegmentAndPoint(position, segment, point, walkOverWayPointType);
    const Vector3 pull = engine::Planar(point - position);
    const float length = engine::Magnitude(pull);
    // The pull grows with the distance off the path: 0.2 to the side with K at 1 adds 0.2 sideways
    // to a walking speed of 1.5, a gentle bend.
    if (length > 0.0f) v += engine::Normalize(pull) * (length * K);
  }
  // The pull bends the direction; the speed stays.
  velocity = engine::Normalize(v) * speed;
  TurnBodyTo(engine::Planar(v));
}

void PathFinder::OnTargetReached() {
  WayPoint* reached = _targetWayPoint.get();
  if (!reached) return;
  const WayPoint* src = _srcWayPoint.get();
  if (!(src && src->isMobile) && !reached->isMobile) velocity = engine::Vec3::zero;
  // At an exit the way is left as it is, so IsHeadingToExit() stays true; the event below is still
  // raised.
  if (reached->_type != WayPoint::Type::Exit) {
    PathManager* pm = pathManager();
    WayPoint* next =
        pm ? pm->GetNextWayPoint(reached, _currDir, walkOverWayPointType, character.get(), _tracePathFinding) : nullptr;
    if (next) {
      // 0.5 is the cosine of 60 degrees: the animated turn is allowed while the body faces within
      // 60 degrees of the walking direction. Turn() reverses the body's facing, so a body already
      // turned away would end up facing the wrong way.
      SetWay(reached, next, engine::Dot(_currDir, Forward()) > 0.5f);
    } else {
      _srcWayPoint.reset();
      _targetWayPoint.reset();
    }
  }
  // Saved and put back, not just cleared: a handler may call JoinPath, which can land here again,
  // and the outer raise must still count as running afterwards.
  const bool outer = _raisingWayPointReached;
  _raisingWayPointReached = true;
  onWayPointReachedEvent.Raise(reached);
  _raisingWayPointReached = outer;
}

// Replaces the current way by the given one; a null end logs an error and leaves the old way
// untouched. The order inside matters: the source is saved before it is overwritten, and the
// reversal is judged against the old _currDir.
void PathFinder::SetWay(WayPoint* srcWayPoint, WayPoint* targetWayPoint, bool turnAnimation) {
  if (!srcWayPoint) {
    engine::Debug::LogError("[PathFinder::SetSourceWayPoint] Setting null waypoint as srcTarget");
    return;
  }
  if (!targetWayPoint) {
    engine::Debug::LogError("Setting null waypoint as target.");
    return;
  }
  _previousSrcWayPoint = _srcWayPoint;
  _srcWayPoint = srcWayPoint;
  const Vector3 d = engine::Normalize(engine::Planar(targetWayPoint->position() - transform()->position()));
  _targetWayPoint = targetWayPoint;
  // -0.5 is the cosine of 120 degrees. Turning straight back gives -1 and plays the animation; a
  // right-angled corner gives 0 and does not.
  if (turnAnimation && engine::Dot(engine::Planar(_currDir), d) < -0.5f && HasTurnState()) StartRoutine(CoTurn180());
  _currDir = d;
  onWayPointTargetSetEvent.Raise(sceneObject(), srcWayPoint, targetWayPoint);
  if (_traceState) engine::Debug::Log("Going from " + ParentName(srcWayPoint) + " to " + ParentName(targetWayPoint));
}

void PathFinder::BackToSrcWayPoint() { SetWay(_targetWayPoint.get(), _srcWayPoint.get(), isObstacleFront); }

void PathFinder::StopWalking() {
  _srcWayPoint.reset();
  _targetWayPoint.reset();
}

// Picks a segment, then an end to walk to, then checks whether the end nearest the creature forces
// a direction. An end that can be walked on goes before link direction, and link direction before
// facing.
void PathFinder::JoinPath(const std::optional<WaySegment>& requested, WayPoint* targetWP) {
  const Vector3 position = transform()->position();
  std::optional<WaySegment> segment;
  if (requested && requested->wp1 && requested->wp2) segment = requested;
  if (!segment) {
    PathManager* pm = pathManager();
    if (!pm) return;
    Vector3 point;
    pm->GetNearestWaySegmentAndPoint(position, _currDir, searchForParalellSegmentRadius, segment, point,
                                     walkOverWayPointType);
    // A level without a usable segment: stay off the path and try again at the next decision.
    if (!segment) return;
  }
  WayPoint* wp1 = segment->wp1.get();
  WayPoint* wp2 = segment->wp2.get();
  WayPoint* target = targetWP;
  if (!target) {
    const Vector3 p1 = wp1->position();
    const Vector3 p2 = wp2->position();
    const Vector3 q = engine::Geometry::ProjectPointOnSegment(p1, p2, position);
    const float d1 = engine::Distance(q, p1);
    const float d2 = engine::Distance(q, p2);
    if (d1 < 0.001f || d2 < 0.001f) {
      // Joining exactly at a way point counts as reaching it.
      WayPoint* end = d1 < 0.001f ? wp1 : wp2;
      // Source and target become the same way point for the moment; OnTargetReached then looks for
      // the way on from it.
      _srcWayPoint = end;
      _targetWayPoint = end;
      const WayPoint* nearEnd = d1 < d2 ? wp1 : wp2;
      const WayPoint* farEnd = nearEnd == wp1 ? wp2 : wp1;
      // This direction steers the choice of the next link. With up to two links the facing
      // decides; at a junction the segment found does.
      _currDir = nearEnd->_linkedWayPoints.size() <= 2
                     ? Forward()
                     : engine::Normalize(engine::Planar(farEnd->position() - nearEnd->position()));
      OnTargetReached();
      return;
    }
    const bool walkable1 = PathManager::IsWalkableBy(wp1, walkOverWayPointType);
    const bool walkable2 = PathManager::IsWalkableBy(wp2, walkOverWayPointType);
    const bool links12 = LinksTo(wp1, wp2);
    const bool links21 = LinksTo(wp2, wp1);
    // PathManager accepts a segment with one walkable end, so that end has to be the target here.
    if (walkable1 != walkable2) {
      target = walkable1 ? wp1 : wp2;
    } else if (links12 != links21) {
      target = links12 ? wp2 : wp1;
    } else {
      const Vector3 forward = Forward();
      const Vector3 wayToWP1 = p1 - p2;
      const Vector3 wayToWP2 = p2 - p1;
      const float angleWP1 = engine::Angle(forward, wayToWP1);
      const float angleWP2 = engine::Angle(forward, wayToWP2);
      if (_tracePathFinding) {
        engine::Debug::Log("wayToWP1: " + engine::ToString(wayToWP1));
        engine::Debug::Log("wayToWP2: " + engine::ToString(wayToWP2));
        engine::Debug::Log("angleWP1: " + FloatText(angleWP1));
        engine::Debug::Log("angleWP2: " + FloatText(angleWP2));
      }
      // The end more nearly ahead wins. Facing +z between wp1 at z = 0 and wp2 at z = 4, the
      // angles are 180 and 0, so wp2 is taken; a tie also goes to wp2.
      target = angleWP1 < angleWP2 ? wp1 : wp2;
    }
  }
  WayPoint* source = target == wp1 ? wp2 : wp1;
  const Vector3 along = engine::Normalize(target->position() - source->position());
  const Vector3 projected = engine::Geometry::ProjectPointOnLine(source->position(), along, position);
  WayPoint* joined = engine::Distance(projected, source->position()) < engine::Distance(projected, target->position())
                         ? source
                         : target;
  // The end nearest along the line may prescribe where joining creatures go; its forced link then
  // replaces the way chosen above.
  if (joined->_forceDirOnJoin) {
    const int32_t idx = joined->_forcedDirIdx;
    // A forced index outside the links forces nothing.
    if (idx >= 0 && static_cast<size_t>(idx) < joined->_linkedWayPoints.size())
      if (WayPoint* forced = joined->_linkedWayPoints[static_cast<size_t>(idx)].get()) {
        source = joined;
        target = forced;
      }
  }
  SetWay(source, target, false);
  if (_tracePathFinding)
    engine::Debug::Log("-----Joining path from position [" + FloatText(position.x) + "," + FloatText(position.z) + "]");
}

void PathFinder::Spawn(WayPoint* spawnWP, const engine::Transform* pipeTransform) {
  if (!spawnWP) return;
  const Vector3 spawnPosition = spawnWP->position();
  transform()->SetPosition(spawnPosition);
  if (pipeTransform) {
    const Vector3 out = engine::Normalize(engine::Planar(spawnPosition - pipeTransform->position()));
    if (engine::Magnitude(out) > 0.0f) transform()->SetRotation(engine::LookRotation(out));
  }
}

void PathFinder::turnArround() {
  _currDir = -_currDir;
  TurnBodyTo(_currDir);
  WayPoint* src = _srcWayPoint.get();
  WayPoint* target = _targetWayPoint.get();
  if (!src || !target) return;
  if (!_raisingWayPointReached) {
    SetWay(target, src, false);
    return;
  }
  // Asked while the way point just reached is reported: the way on is set already, so the
  // creature goes back towards the way point it came from instead.
  PathManager* pm = pathManager();
  if (!pm) return;
  const WayPoint* cameFrom = _previousSrcWayPoint.get();
  // The direction back to the earlier way point picks the link. Having come from A to B with the
  // way on set to C, src is B and back points at A; with no earlier way point the flipped
  // direction serves.
  const Vector3 back = cameFrom && cameFrom != src ? engine::Planar(cameFrom->position() - src->position()) : _currDir;
  if (WayPoint* next = pm->GetNextWayPoint(src, back, walkOverWayPointType, character.get(), _tracePathFinding))
    SetWay(src, next, false);
}

void PathFinder::lookIn(const Vector3& direction) {
  if (engine::Magnitude(direction) > 0.0f) {
    _currDir = engine::Normalize(direction);
    TurnBodyTo(_currDir);
  }
}

void PathFinder::doSleep(float time) {
  sleep = time;
  last = engine::Time::time();
  TurnBodyTo(_currDir);
}

void PathFinder::Turn(float duration) {
  Character* c = character.get();
  RotationInterpolator* rot = c ? c->rotInterpolator() : nullptr;
  if (!rot) return;
  rot->_interpolationTime = duration;
  rot->InterpolateToDir(-Forward());
}

void PathFinder::TurnBodyTo(const Vector3& direction) {
  Character* c = character.get();
  if (RotationInterpolator* rot = c ? c->rotInterpolator() : nullptr) rot->InterpolateToDir(direction);
}

Vector3 PathFinder::Forward() const { return transform()->forward(); }

// Also a precondition of CoTurn180, which uses the character and its animator wrapper without
// testing them: a true result means both exist.
bool PathFinder::HasTurnState() {
  Character* c = character.get();
  AnimatorControllerWrapper* wrapper = c ? c->animatorWrapper() : nullptr;
  const engine::Animator* animator = wrapper ? wrapper->GetAnimator() : nullptr;
  return animator && animator->HasState(0, turnStateHash);
}

engine::Routine PathFinder::CoTurn180() {
  Character* c = character.get();
  RotationInterpolator* rot = c->rotInterpolator();
  // Saved before the trigger is set, since the animation's event changes it through Turn.
  _turnSavedInterpolationTime = rot ? rot->_interpolationTime : 0.0f;
  if (engine::Rigidbody* body = c->rigidBody()) body->SetVelocity(engine::Vec3::zero);
  c->animatorWrapper()->SetTrigger(HashBlorins::_hashTurn180);
  turning = true;
  // One deadline covers both waits: if entering the state takes 0.5 s, 1.5 s remain for playing
  // it.
  const float giveUpAt = engine::Time::time() + kMaxTurnSeconds;
  auto inTurn = [this] {
    Character* owner = character.get();
    AnimatorControllerWrapper* animator = owner ? owner->animatorWrapper() : nullptr;
    return animator && animator->IsInState(turnStateHash);
  };
  auto hasAnimator = [this] {
    Character* owner = character.get();
    return owner && owner->animatorWrapper();
  };
  auto late = [giveUpAt] { return engine::Time::time() >= giveUpAt; };
  // The animator need not be in the state the moment the trigger is set. Waiting for the entry
  // first keeps the second wait from ending before the turn has begun.
  engine::Wait::Until entered{[&] { return !hasAnimator() || inTurn() || late(); }};
  co_await std::move(entered);
  engine::Wait::While playing{[&] { return inTurn() && !late(); }};
  co_await std::move(playing);
  if (late())
    engine::Debug::LogWarning((character ? character->sceneObject()->name() : std::string("?")) +
                              ": the turn animation did not play out within " + std::to_string(kMaxTurnSeconds) +
                              " s; walking on");
  // Fetched again, because the character may have been destroyed during the waits.
  if (Character* owner = character.get())
    if (RotationInterpolator* r = owner->rotInterpolator()) r->_interpolationTime = _turnSavedInterpolationTime;
  turning = false;
  co_await engine::Wait::NextFrame{};
}

bool PathFinder::IsHeadingToExit() const {
  const WayPoint* target = _targetWayPoint.get();
  return target && target->_type == WayPoint::Type::Exit;
}

}  // namespace Tolvan::Blorins::BlorinsWorld
