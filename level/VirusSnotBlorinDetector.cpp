/*
 * Predicts when creatures inside a trigger volume will cross the virus's line of fire and times
 * its shots by that. Update builds one FireLine per frame and a Target per creature; Aim picks a
 * motion model and returns a Shot holding two times. CharacterReadyToBeShooted turns those into
 * nothing, an alert or a scheduled order, and OrderScheduledShots carries out what is due. A
 * creature whose order came due moves to the ignored list and is not aimed at again until
 * RemoveCharacter releases it.
 */
#include "level/VirusSnotBlorinDetector.h"

#include <algorithm>
#include <cmath>

#include "creatures/Alert.h"
#include "creatures/CharacterCountingTrigger.h"
#include "creatures/CharacterState.h"
#include "creatures/CharacterStates.h"
#include "creatures/FloorDetector.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/math/Geometry.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/ExtVector3.h"
#include "level/BlorinInGame.h"
#include "level/Shooting.h"
#include "level/VirusSnot.h"
#include "level/VirusStates.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VirusSnotBlorinDetector)

namespace {

constexpr float kTiny = 1e-6f;

bool Finite(float value) { return std::isfinite(value); }

// The projectile and the creature times, when both are usable.
bool MakeShot(float projectileTimeToHit, float characterTimeToReachHitPoint,
              VirusSnotBlorinDetector::Shot& shot) {
  // A NaN must not reach the schedule: comparisons with it are false, so the waiting tests would
  // pass and the shot would be ordered at once.
  if (!Finite(projectileTimeToHit) || !Finite(characterTimeToReachHitPoint)) return false;
  shot.projectileTimeToHit = projectileTimeToHit;
  shot.characterTimeToReachHitPoint = characterTimeToReachHitPoint;
  return true;
}

}  // namespace

void VirusSnotBlorinDetector::Reflect(engine::Reflector& r) {
  r.Field("virusSnot", &VirusSnotBlorinDetector::virusSnot);
  r.Field("characterCounting", &VirusSnotBlorinDetector::characterCounting);
}

// Horizontal distance from the spit point to the volume's centre plus half the box's depth: a
// centre 6 away and a depth of 8 give 10. It is 0 without a virus or a volume, and then
// DistanceToObstacle casts no ray.
float VirusSnotBlorinDetector::MaxProjetileDistance() const {
  const VirusSnot* snot = virusSnot.get();
  const CharacterCountingTrigger* volume = characterCounting.get();
  if (!snot || !volume) return 0.0f;
  const engine::Vector3 toVolume =
      ExtVector3::PlanarXZ(volume->transform()->position()) - ExtVector3::PlanarXZ(snot->GetShootOrigin());
  const auto* box = volume->GetComponent<engine::BoxCollider>();
  return engine::Magnitude(toVolume) + (box ? box->size().z * 0.5f : 0.0f);
}

float VirusSnotBlorinDetector::DistanceToObstacle(const engine::Vector3& projectilePosition) const {
  const float range = MaxProjetileDistance();
  const VirusSnot* snot = virusSnot.get();
  const engine::Transform* spit = snot ? snot->shootConfig.projectileReference.get() : nullptr;
  const engine::Vector3 forward = spit ? spit->forward() : transform()->forward();
  engine::RaycastHit hit;
  // Trigger volumes (this detector's own among them) stop no projectile.
  if (range > 0.0f && engine::Physics::Raycast(projectilePosition - forward * kAimAhead, forward, hit, range,
                                               engine::Physics::DefaultRaycastLayers,
                                               engine::QueryTriggerInteraction::Ignore))
    return hit.distance;
  return range;
}

// Lifts only the ignore mark; a pending entry in scheduledShootings is left alone.
void VirusSnotBlorinDetector::RemoveCharacter(Character* character) {
  std::erase_if(ignoredCharacters, [character](const engine::Ref<Character>& c) { return c.get() == character; });
}

bool VirusSnotBlorinDetector::IsScheduled(const Character* character) const {
  return std::any_of(scheduledShootings.begin(), scheduledShootings.end(),
                     [character](const auto& entry) { return entry.first.get() == character; });
}

bool VirusSnotBlorinDetector::IsIgnored(const Character* character) const {
  return std::any_of(ignoredCharacters.begin(), ignoredCharacters.end(),
                     [character](const engine::Ref<Character>& c) { return c.get() == character; });
}

// The shooting state sits in the machine's eating slot. Null when the virus, the machine type or
// the state type does not fit, and callers then do nothing.
Shooting* VirusSnotBlorinDetector::shootingState() const {
  VirusSnot* snot = virusSnot.get();
  auto* machine = snot ? dynamic_cast<VirusStates*>(snot->states()) : nullptr;
  return machine ? dynamic_cast<Shooting*>(machine->eating.get()) : nullptr;
}

// Needs a non-null virusSnot, which it dereferences unchecked; Update has made sure of it before
// calling.
VirusSnotBlorinDetector::FireLine VirusSnotBlorinDetector::MakeFireLine() const {
  FireLine line;
  const VirusSnot* snot = virusSnot.get();
  const engine::Transform* spit = snot->shootConfig.projectileReference.get();
  line.S = snot->GetShootOrigin();
  line.F = spit ? spit->forward() : transform()->forward();
  line.R = spit ? spit->right() : transform()->right();
  line.P = line.S + line.F * kAimAhead;
  line.projectileSpeed = snot->shootConfig.projectileVelocity;
  // Kept signed, for instance -9.81 for a downward pull; the falling formulas add it as it is.
  line.g = engine::Physics::gravity().y;
  line.obstacleDistance = DistanceToObstacle(line.P);
  return line;
}

void VirusSnotBlorinDetector::Update() {
  engine::Behaviour::Update();
  VirusSnot* snot = virusSnot.get();
  CharacterStates* machine = snot ? snot->states() : nullptr;
  Shooting* shooting = shootingState();
  // Without its shooting state the virus cannot be ordered to shoot.
  if (!machine || !shooting || machine->IsInState<Shooting>()) return;
  // Cleared on each prediction pass and set again by CharacterReadyToBeShooted, so at the end it
  // tells whether somebody is near enough to stay alert for.
  alert = false;
  const engine::Rigidbody* virusBody = snot->rigidBody();
  const engine::Vector3 virusVelocity = virusBody ? virusBody->velocity() : engine::Vector3(0.0f);
  if (CharacterCountingTrigger* volume = characterCounting.get()) {
    const FireLine line = MakeFireLine();
    // A copy: a shot order may change the volume's list.
    const std::vector<engine::Ref<Character>> inside = volume->GetCharactersList();
    for (const auto& entry : inside) {
      auto* blorin = dynamic_cast<BlorinInGame*>(entry.get());
      // A scheduled creature keeps the time it was given, and an ignored one has had its order, so
      // neither is predicted again.
      if (!blorin || IsScheduled(blorin) || IsIgnored(blorin)) continue;
      const engine::Rigidbody* body = blorin->rigidBody();
      Target target;
      if (const auto* capsule = blorin->GetComponent<engine::CapsuleCollider>()) target.radius = capsule->radius();
      // Lifts the creature's position by the height of P above the detector. With P 1.5 above it,
      // a creature level with the detector is aimed at 1.5 up, and so has no height offset from
      // the line of fire.
      target.C = blorin->transform()->position() + line.U * engine::Dot(line.P - transform()->position(), line.U);
      target.velocity = body ? body->velocity() : engine::Vector3(0.0f);
      target.v = target.velocity - virusVelocity;
      // The part of the relative velocity perpendicular to the line of fire; motion along the line
      // never brings a creature across it.
      target.vAcross = engine::Geometry::ProjectVectorOnPlane(line.F, target.v);
      const FloorDetector* floor = blorin->floorDetector();
      const bool constantVelocity = (floor && floor->_hasFloor) || !body || !body->useGravity();
      Shot shot;
      if (Aim(line, target, constantVelocity, shot))
        CharacterReadyToBeShooted(blorin, shot.projectileTimeToHit, shot.characterTimeToReachHitPoint);
    }
  }
  if (!scheduledShootings.empty()) {
    OrderScheduledShots(shooting);
    return;
  }
  // Reached only with no shot pending: if nobody fell inside the alert window this frame, an
  // alerted virus calms down.
  if (!alert && machine->IsInState<Alert>())
    if (CharacterState* current = machine->currentState.get()) current->idle();
}

void VirusSnotBlorinDetector::OrderScheduledShots(Shooting* shooting) {
  const float now = engine::Time::time();
  // A copy: an order runs state changes that may reach back here.
  const auto due = scheduledShootings;
  for (const auto& [character, time] : due) {
    if (now < time) continue;
    auto* blorin = dynamic_cast<BlorinInGame*>(character.get());
    VirusSnot* snot = virusSnot.get();
    CharacterState* current = snot ? snot->currentState() : nullptr;
    if (blorin && current) {
      // Written before eat(), so the shooting state already holds the order's time when the state
      // change runs.
      shooting->startTime = now;
      current->eat(blorin, false);
    }
    // Marked even if no order could be given, so a due entry is used up either way and is not
    // retried every frame.
    if (character && !IsIgnored(character.get())) ignoredCharacters.emplace_back(character);
  }
  std::erase_if(scheduledShootings, [this](const auto& entry) { return !entry.first || IsIgnored(entry.first.get()); });
}

void VirusSnotBlorinDetector::CharacterReadyToBeShooted(Character* character, float projectileTimeToHit,
                                                        float characterTimeToReachHitPoint) {
  const Shooting* shooting = shootingState();
  if (!shooting || !character) return;
  // The time from order to impact. With delay 0.5, flight 0.3 and alertTime 1.0 the window is 0.8:
  // a creature 2.0 away in time is left alone, one at 1.2 raises the alert, and one at 0.6 is
  // scheduled.
  const float fireWindow = shooting->delay + projectileTimeToHit;
  if (characterTimeToReachHitPoint > fireWindow + shooting->alertTime) return;
  alert = true;
  if (characterTimeToReachHitPoint > fireWindow) {
    VirusSnot* snot = virusSnot.get();
    if (CharacterState* current = snot ? snot->currentState() : nullptr)
      current->alert(dynamic_cast<BlorinInGame*>(character));
    return;
  }
  // Never later than now, because the creature's time is at most the window here: 0.6 against 0.8
  // gives now - 0.2. Update therefore orders the shot in the same pass.
  const float time = engine::Time::time() + characterTimeToReachHitPoint - fireWindow;
  for (auto& entry : scheduledShootings)
    if (entry.first.get() == character) {
      entry.second = time;
      return;
    }
  scheduledShootings.emplace_back(character, time);
}

bool VirusSnotBlorinDetector::Aim(const FireLine& line, const Target& target, bool constantVelocity, Shot& shot) {
  // Positive only when the sideways motion points at the line. For P - C = (-3, 0, 0), a velocity
  // of (-2, 0, 0) gives 6 and passes, while (2, 0, 0) gives -6 and fails. The negated test also
  // turns a NaN away.
  if (!(engine::Dot(target.vAcross, line.P - target.C) > 0.0f)) return false;
  return constantVelocity ? ConstantVelocityShot(line, target, shot) : FallingShot(line, target, shot);
}

bool VirusSnotBlorinDetector::ConstantVelocityShot(const FireLine& line, const Target& target, Shot& shot) {
  const float speed = engine::Magnitude(target.v);
  const float across = engine::Magnitude(target.vAcross);
  if (speed < kTiny || across < kTiny || !(line.projectileSpeed > 0.0f)) return false;
  const engine::Vector3 direction = target.v / speed;
  const engine::Vector3 normal = target.vAcross / across;
  // The plane through P whose normal is the sideways direction contains the line of fire, so the
  // creature's straight path meets it at X, beside the line or on it.
  const auto X = engine::Geometry::LinePlaneIntersection(target.C, direction, normal, line.P);
  if (!X) return false;
  const float along = engine::Dot(*X - line.P, line.F);
  if (!(along > 0.0f)) return false;
  // X may still lie above or below the line; the miss is accepted up to the two radii added
  // together.
  if (engine::Geometry::PointLineDistance(line.P, line.F, *X) > target.radius + kProjectileRadius) return false;
  const float projectileTime = along / line.projectileSpeed;
  // Where the creature should be when the projectile leaves. With the virus at rest, a creature 6
  // from X at speed 3 and a projectile needing 10 / 20 = 0.5, this lies 1.5 before X, and the
  // creature gets there in 4.5 / 3 = 1.5.
  const engine::Vector3 firingPoint = *X - target.velocity * projectileTime;
  if (along > line.obstacleDistance) return false;
  // The flight time is already taken off through the firing point, so it is passed as 0; the
  // falling cases hand it over separately.
  return MakeShot(0.0f, engine::Magnitude(firingPoint - target.C) / speed, shot);
}

bool VirusSnotBlorinDetector::FallingShot(const FireLine& line, const Target& target, Shot& shot) {
  const engine::Vector3 h = ExtVector3::PlanarXZ(target.v);
  const float horizontal = engine::Magnitude(h);
  // A straight drop runs along no direction: it is the parallel case with no sideways motion.
  if (horizontal < kTiny || std::fabs(engine::Dot(h / horizontal, line.F)) > kParallelCosine)
    return ParallelFallShot(line, target, shot);
  return CrossingFallShot(line, target, shot);
}

bool VirusSnotBlorinDetector::ParallelFallShot(const FireLine& line, const Target& target, Shot& shot) {
  if (!(line.projectileSpeed > 0.0f) || std::fabs(line.g) < kTiny) return false;
  const engine::Vector3 h = ExtVector3::PlanarXZ(target.v);
  const engine::Vector3 d = target.C - line.P;
  const float dy = engine::Dot(d, line.U);
  const float vy = engine::Dot(target.v, line.U);
  // Height offset and vertical speed must have opposite signs; a creature already level with P, or
  // without vertical speed, gets no shot.
  if (!(dy * vy < 0.0f)) return false;
  // For a creature above P: dy = 10, vy = -5 and g = -10 give D = 25 + 200 = 225 and root 15, so
  // t1 = (5 - 15) / -10 = 1 and t2 = -2, and T is 1. Check: 10 - 5 - 5 = 0.
  const float D = vy * vy - 2.0f * line.g * std::fabs(dy);
  if (D < 0.0f) return false;
  const float root = std::sqrt(D);
  const float t1 = (-vy - root) / line.g;
  const float t2 = (root - vy) / line.g;
  float T = 0.0f;
  if (t2 >= 0.0f && t2 < t1)
    T = t2;
  else if (t1 >= 0.0f)
    T = t1;
  else
    return false;
  // The offset from P after the horizontal travel. Starting 8 ahead and approaching at 2, the
  // creature is 6 ahead after t1 = 1, which a projectile of speed 20 covers in 0.3.
  const engine::Vector3 L = d + h * t1;
  const float along = engine::Dot(L, line.F);
  if (along < 0.0f || along > line.obstacleDistance) return false;
  if (std::fabs(engine::Dot(L, line.R)) > target.radius + kProjectileRadius) return false;
  return MakeShot(along / line.projectileSpeed, T, shot);
}

bool VirusSnotBlorinDetector::CrossingFallShot(const FireLine& line, const Target& target, Shot& shot) {
  if (!(line.projectileSpeed > 0.0f)) return false;
  const engine::Vector3 h = ExtVector3::PlanarXZ(target.v);
  const float horizontal = engine::Magnitude(h);
  const float vx = engine::Dot(target.vAcross, line.R);
  if (horizontal < kTiny || std::fabs(vx) < kTiny) return false;
  const engine::Vector3 hDir = h / horizontal;
  const engine::Vector3 d = engine::Geometry::ProjectVectorOnPlane(line.F, target.C - line.P);
  const float x0 = engine::Dot(d, line.R);
  const float y0 = engine::Dot(d, line.U);
  const float vy = engine::Dot(target.v, line.U);
  // Seen along a level line of fire, with P as origin, the fall is the parabola y = y0 + B * dx +
  // A * dx * dx, time being replaced by dx / vx. For g = -10, vx = -2, vy = 0, x0 = 4 and y0 = 20,
  // A is -1.25 and the path passes through the origin: 20 - 1.25 * 16 = 0.
  const float A = line.g / (2.0f * vx * vx);
  const float B = vy / vx;
  // Coefficients of x + y * y' = 0, the condition for the squared distance x * x + y * y to be
  // stationary. In the example above e is 200 - 200 = 0, so x = 0 is a root.
  const float a = 2.0f * A * A;
  const float b = 3.0f * A * B - 6.0f * A * A * x0;
  const float c = 1.0f + B * B + 2.0f * A * y0 - 6.0f * A * B * x0 + 6.0f * A * A * x0 * x0;
  const float e = B * y0 - 2.0f * A * x0 * y0 - B * B * x0 + 3.0f * A * B * x0 * x0 - 2.0f * A * A * x0 * x0 * x0;
  const engine::Geometry::CubicRoots roots = engine::Geometry::SolveCubic(a, b, c, e);
  // Normal of the vertical plane the creature falls in. Sliding Q along the line of fire onto that
  // plane turns the flat solution back into a point on the real path.
  const engine::Vector3 planeNormal = engine::Cross(hDir, line.U);
  const float normalLength = engine::Magnitude(planeNormal);
  if (normalLength < kTiny) return false;
  bool found = false;
  float best = 0.0f;
  engine::Vector3 X(0.0f);
  for (int i = 0; i < roots.count; ++i) {
    const float x = roots.values[static_cast<size_t>(i)];
    if (!Finite(x)) continue;
    const float dx = x - x0;
    const float y = y0 + B * dx + A * dx * dx;
    // Built from S instead of P without effect on the result: both lie on the line of fire, so the
    // distance to it and the slide along it are the same.
    const engine::Vector3 Q = line.S + line.R * x + line.U * y;
    const auto hit = engine::Geometry::LinePlaneIntersection(Q, line.F, planeNormal / normalLength, target.C);
    if (!hit) continue;
    const float distance = engine::Geometry::PointLineDistance(line.P, line.F, Q);
    if (!Finite(distance)) continue;
    // The cubic can have several roots, and one may be a local maximum of the distance, so the
    // nearest point wins.
    if (!found || distance < best) {
      found = true;
      best = distance;
      X = *hit;
    }
  }
  if (!found || best > target.radius + kProjectileRadius) return false;
  const float alongH = engine::Dot(hDir, ExtVector3::PlanarXZ(X - target.C));
  // A negative value means that the closest point lies behind the creature on its path.
  if (alongH < 0.0f) return false;
  const float along = engine::Dot(X - line.P, line.F);
  if (along > line.obstacleDistance) return false;
  return MakeShot(along / line.projectileSpeed, alongH / horizontal, shot);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
