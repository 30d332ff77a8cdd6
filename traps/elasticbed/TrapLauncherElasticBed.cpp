/*
 * Throws the creatures recorded by ElasticBedPlattform towards landing targets. A gyro message
 * launches them with a height derived from their arrival, and Update launches them with
 * defaultHeight once the rising bed body reaches its limit. Both paths meet in LaunchCharacter,
 * which calls Throw for each record, clears the records and drives the bed down again. A throw
 * also switches off collision between creature and surface, until the platform calls
 * RemoveCharacter on exit or death.
 */
#include "traps/elasticbed/TrapLauncherElasticBed.h"

#include <cmath>
#include <map>

#include "creatures/Character.h"
#include "creatures/CharacterCountingTrigger.h"
#include "creatures/CharacterState.h"
#include "creatures/PathFinder.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/core/Random.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/core/RotationInterpolator.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"
#include "traps/elasticbed/ElasticBedPlattform.h"
#include "traps/spring/LauncherVertex.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TrapLauncherElasticBed)

namespace {

// Seconds the creature takes to turn to its throw.
constexpr float kTurnTime = 0.2f;
// The bed's three input effects, one shown at random after a throw.
constexpr int kInputEffects = 3;

}  // namespace

void TrapLauncherElasticBed::Reflect(engine::Reflector& r) {
  // Binds the settings of the base launcher first; this class's own Reflect hides that one.
  TrapLauncher::Reflect(r);
  r.Field("baseBody", &TrapLauncherElasticBed::baseBody);
  r.Field("autoLaunchLimitTransform", &TrapLauncherElasticBed::autoLaunchLimitTransform);
  r.Field("defaultHeight", &TrapLauncherElasticBed::defaultHeight);
  r.Field("feedbackSpeed", &TrapLauncherElasticBed::feedbackSpeed);
  r.Field("sleepTime", &TrapLauncherElasticBed::sleepTime);
  r.Field("lastLaunch", &TrapLauncherElasticBed::lastLaunch);
}

void TrapLauncherElasticBed::OnAccelerometerAngularVelocityChanged(const MsgEvtAccelGyroAngularVelocityChanged&) {
  const float now = engine::Time::time();
  // With lastLaunch 10 and sleepTime 1, a message at time 11 is still dropped and a later one
  // passes. Automatic launches from Update neither check nor set this time.
  if (now <= lastLaunch + sleepTime) return;
  lastLaunch = now;
  LaunchCharacter(true);
}

void TrapLauncherElasticBed::LaunchInputEffect() {
  Trap::LaunchInputEffect(engine::Random::Range(0, kInputEffects), false);
}

void TrapLauncherElasticBed::Update() {
  TrapLauncher::Update();
  if (!charaterCounting || charaterCounting->GetCharactersCount() == 0 || !baseBody || !autoLaunchLimitTransform)
    return;
  const engine::Vector3 up = engine::Vec3::up;
  // Launches only while the bed moves upwards. LaunchCharacter then sets a downward velocity, for
  // a positive feedbackSpeed, so the same rise does not launch again in the next frame.
  if (engine::Dot(baseBody->velocity(), up) <= 0.0f) return;
  if (engine::Dot(baseBody->position(), up) < engine::Dot(autoLaunchLimitTransform->position(), up)) return;
  LaunchCharacter(false);
}

void TrapLauncherElasticBed::LaunchCharacter(bool calculateHeight) {
  // Takes the size of the vertical component, as the formulas below need a positive number.
  const float gravity = std::fabs(engine::Physics::gravity().y);
  if (ElasticBedPlattform* platform = elasticBedPlatform()) {
    // The throws may end in the creatures' exit handlers, which edit the records.
    const std::map<uint64_t, ElasticBedPlattform::Entry> recorded = platform->initialData;
    for (const auto& [id, entry] : recorded)
      if (entry.character) Throw(entry.character, entry.data, calculateHeight, gravity);
    // Also drops the records of creatures whose throw was refused; they need a new entry into the
    // volume to be recorded again.
    platform->initialData.clear();
  } else {
    ReportOnce("platform", "has no ElasticBedPlattform among its children; nobody is thrown");
  }
  // Runs even when nobody was thrown, so the bed swings back after each launch.
  if (baseBody) baseBody->SetVelocity(engine::Vec3::up * -feedbackSpeed);
  LaunchInputEffect();
}

// Makes all its checks before it touches the creature, so a refused throw leaves movement,
// animation and collision as they were. Returns true only if the creature was thrown.
bool TrapLauncherElasticBed::Throw(Character* character, const ElasticBedInitialCharacterData& entry,
                                   bool calculateHeight, float gravity) {
  CharacterState* state = character->currentState();
  if (!state) return false;
  // Written as a negation so that NaN is refused along with zero.
  if (!(gravity > 0.0f)) {
    ReportOnce("gravity", "cannot throw without gravity; nobody is thrown");
    return false;
  }
  const engine::Vector3 up = engine::Vec3::up;
  const engine::Vector3 at = character->transform()->position();
  float height = defaultHeight;
  if (calculateHeight) {
    const float fall = engine::Dot(entry.velocity, up);
    // Gives back the height the creature fell from, measured from where it is now: its entry
    // height above this point plus v² / 2g. Entering 0.5 higher at a vertical speed of -6 under
    // gravity 10 gives 0.5 + 36 / 20 = 2.3.
    height = engine::Dot(entry.position - at, up) + fall * fall / (2.0f * gravity);
  }
  // A negative height would make the square root below NaN, and that would reach the creature's
  // velocity.
  if (!std::isfinite(height) || height < 0.0f) {
    ReportOnce("height", "a throw height of " + std::to_string(height) + " has no launch speed; " +
                             character->sceneObject()->name() + " is not thrown");
    return false;
  }
  // The speed that just reaches the height: 5 units under gravity 10 need √100 = 10.
  const float speed = std::sqrt(2.0f * gravity * height);
  PathFinder* pathFinder = character->pathFinder();
  engine::Vector3 walking = engine::Planar(pathFinder ? pathFinder->_currDir : character->transform()->forward());
  // A creature whose path finder has no current direction is thrown the way it faces.
  if (engine::SqrMagnitude(walking) <= 0.0f) walking = engine::Planar(character->transform()->forward());
  if (engine::SqrMagnitude(walking) <= 0.0f) {
    ReportOnce("direction", character->sceneObject()->name() + " has no walking direction and is not thrown");
    return false;
  }
  const engine::Vector3 dir = engine::Normalize(walking);
  LauncherVertex* target = GetBestVertex(height, dir, character);
  if (!target) {
    ReportOnce("target", "has no landing target ahead of " + character->sceneObject()->name() + "; it is not thrown");
    return false;
  }
  const engine::Vector3 toTarget = target->transform()->position() - at;
  const float rise = engine::Dot(toTarget, up);
  // Measures only the distance along dir; a target off to the side does not bend the throw.
  const float ahead = engine::Dot(toTarget, dir);
  // Up to the top, then down to the target's height; a target above the top is out of reach.
  const float fallBack = 2.0f * (height - rise) / gravity;
  // With height 5, gravity 10 and a target 1.8 up, fallBack is 2 * 3.2 / 10 = 0.64, so the flight
  // lasts 10 / 10 + 0.8 = 1.8 seconds. The -1 stands for out of reach and is refused by the next
  // check.
  const float flight = fallBack >= 0.0f ? speed / gravity + std::sqrt(fallBack) : -1.0f;
  if (!(flight > 0.0f) || !std::isfinite(flight)) {
    ReportOnce("flight", "target " + target->sceneObject()->name() + " lies above a throw of " +
                             std::to_string(height) + "; " + character->sceneObject()->name() + " is not thrown");
    return false;
  }
  // Horizontal speed is distance over flight time: 3.6 ahead in 1.8 seconds gives 2. Zero flight
  // times were refused above, so the division holds.
  state->jump(up * speed + dir * (ahead / flight), true);
  if (AnimatorControllerWrapper* animator = character->animatorWrapper()) {
    // Both flags are written on each throw, so one left from an earlier throw cannot stay set
    // beside the new one.
    animator->SetBool(HashBlorins::_hashJumpHigh, target->highJump);
    animator->SetBool(HashBlorins::_hashJumpMedium, !target->highJump);
  }
  if (RotationInterpolator* turn = character->rotInterpolator()) {
    turn->_interpolationTime = kTurnTime;
    turn->InterpolateToDir(dir);
  }
  // Lets the creature pass the bed's surface after the jump; RemoveCharacter restores the
  // collision.
  SetIgnoreSurface(character, true);
  return true;
}

void TrapLauncherElasticBed::RemoveCharacter(Character* character) {
  if (character) SetIgnoreSurface(character, false);
}

void TrapLauncherElasticBed::SetIgnoreSurface(Character* character, bool ignore) {
  // The surface collider is looked up on the object of baseBody itself; if either collider is
  // missing, nothing changes.
  engine::Collider* own = character->sceneObject()->GetComponent<engine::Collider>();
  engine::Collider* surface = baseBody ? baseBody->sceneObject()->GetComponent<engine::Collider>() : nullptr;
  if (own && surface) engine::Physics::IgnoreCollision(own, surface, ignore);
}

void TrapLauncherElasticBed::ReportOnce(const std::string& cause, const std::string& text) {
  // insert reports true only for a cause not seen before, so later creatures refused for the same
  // cause log nothing, even though their text would differ.
  if (reported_.insert(cause).second)
    engine::Debug::LogWarning("TrapLauncherElasticBed on " + sceneObject()->name() + ": " + text);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
