/*
 * Throws a creature that turns round in mid-air onto an arc ending at a landing point. The trigger
 * callbacks keep a list of the creatures inside the volume, and each listed creature has its
 * change of direction subscribed to here; leaving the volume or dying undoes both. The handler
 * then does the work: it picks the point the new heading aims at, derives a flight time from the
 * walking speed and sets the matching velocity once.
 */
#include "creatures/RescueJump.h"

#include <algorithm>

#include "creatures/Character.h"
#include "creatures/PathFinder.h"
#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "level/BlorinInGame.h"
#include "level/PlayingSubstate.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(RescueJump)

namespace {

engine::Vector3 Planar(engine::Vector3 v) {
  v.y = 0.0f;
  return v;
}

}  // namespace

void RescueJump::Reflect(engine::Reflector& r) { r.Field("landingPoints", &RescueJump::landingPoints); }

void RescueJump::Start() {
  engine::Behaviour::Start();
  PlayingSubstate::onBlorinDeadEvent.Add(this, [this](BlorinInGame* blorin) { RemoveCharacter(blorin); });
}

void RescueJump::OnDestroy() {
  engine::Behaviour::OnDestroy();
  PlayingSubstate::onBlorinDeadEvent.RemoveAll(this);
  // The list records which creatures carry a handler to this object, so it is walked before it is
  // cleared; a handler left behind would call into a destroyed component.
  for (auto& held : characters)
    if (held) held->onChangeDirection.Remove(this, &RescueJump::OnCharacterChangedDirection);
  characters.clear();
}

bool RescueJump::Holds(const Character* character) const {
  return std::any_of(characters.begin(), characters.end(),
                     [character](const engine::Ref<Character>& held) { return held.get() == character; });
}

void RescueJump::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  auto* character = other->sceneObject()->GetComponent<Character>();
  // A creature that enters again while held gets neither a second entry nor a second handler, so
  // one turn is handled once.
  if (!character || Holds(character)) return;
  characters.emplace_back(character);
  character->onChangeDirection.Add(this, &RescueJump::OnCharacterChangedDirection);
}

void RescueJump::OnTriggerExit(engine::Collider* other) {
  if (!other) return;
  if (auto* character = other->sceneObject()->GetComponent<Character>()) RemoveCharacter(character);
}

void RescueJump::RemoveCharacter(Character* character) {
  if (!character) return;
  // References that have gone null are swept out in the same pass. The death event also reports
  // creatures that were not in this volume, so finding no match is normal.
  std::erase_if(characters, [character](const engine::Ref<Character>& held) { return !held || held.get() == character; });
  character->onChangeDirection.Remove(this, &RescueJump::OnCharacterChangedDirection);
}

void RescueJump::OnCharacterChangedDirection(Character* character) {
  if (!character || character->IsTouchingGround()) return;
  PathFinder* pathFinder = character->pathFinder();
  engine::Rigidbody* body = character->rigidBody();
  if (!pathFinder || !body) return;
  const std::string& name = sceneObject()->name();
  if (landingPoints.size() < 2 || !landingPoints[0] || !landingPoints[1]) {
    engine::Debug::LogWarning("[RescueJump] '" + name + "' needs two landing points; the bounce is left alone");
    return;
  }
  const engine::Vector3 position = character->transform()->position();

  engine::Transform* target = nullptr;
  float bestAngle = 360.0f;
  for (auto& point : landingPoints) {
    if (!point) continue;
    // Compares directions in the ground plane. With points at x = 0 and x = 10, a creature at x =
    // 4 now heading towards +x is in line with the second point and opposite to the first, so the
    // second wins. A tie keeps the earlier point.
    const float angle = engine::Angle(pathFinder->_currDir, Planar(point->position() - position));
    if (angle < bestAngle) {
      bestAngle = angle;
      target = point.get();
    }
  }
  if (!target) return;
  engine::Transform* origin = target == landingPoints[0].get() ? landingPoints[1].get() : landingPoints[0].get();

  const engine::Vector3 line = Planar(target->position() - origin->position());
  const float length = glm::length(line);
  // Signed distance already covered from the origin along the line; height drops out because the
  // line is planar.
  const float progress = length > 0.0f ? glm::dot(position - origin->position(), line / length) : 0.0f;
  const float speed = pathFinder->_traslationSpeed;
  // Walking time for the rest of the line: length 10, progress 4 and speed 2 give 3 seconds. The
  // result turns negative once the creature is beyond the target.
  const float flightTime = speed > 0.0f ? (length - progress) / speed : 0.0f;
  // Past the point, on coinciding points or without walking speed there is no arc to land on.
  if (!(flightTime > 0.0f)) {
    engine::Debug::LogWarning("[RescueJump] '" + name + "' has no flight for '" + character->sceneObject()->name() +
                              "'; the bounce is left alone");
    return;
  }

  const engine::Vector3 d = target->position() - position;
  const engine::Vector3 horizontal = Planar(d) / flightTime;
  const float g = engine::Physics::gravity().y;
  // Solves d.y = v * t + g * t * t / 2 for v, where g is negative for downward gravity. With g =
  // -10, t = 3 and a target at the same height, v is 45 / 3 = 15 upwards.
  const float vertical = (d.y - 0.5f * g * flightTime * flightTime) / flightTime;
  body->SetVelocity(engine::Vector3(horizontal.x, vertical, horizontal.z));
}

}  // namespace Tolvan::Blorins::BlorinsWorld
