#include "traps/gyro/PistonJump.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "creatures/Character.h"
#include "creatures/CharacterState.h"
#include "creatures/CharacterStates.h"
#include "creatures/PathFinder.h"
#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(PistonJump)

void PistonJump::Reflect(engine::Reflector& r) {
  r.Field("jumpHeight", &PistonJump::jumpHeight);
  r.Field("pointA", &PistonJump::pointA);
  r.Field("pointB", &PistonJump::pointB);
}

void PistonJump::HandleJump(engine::Collider* collider) {
  Character* character = collider ? collider->sceneObject()->GetComponent<Character>() : nullptr;
  CharacterState* state = character ? character->currentState() : nullptr;
  if (!state || !pointA || !pointB) return;
  const engine::Vector3 line = pointB->position() - pointA->position();
  const engine::Vector3 r = character->transform()->position() - pointA->position();
  const engine::Vector3 n = engine::Normalize(engine::Cross(engine::Cross(line, r), line));
  // The way back onto the line.
  const engine::Vector3 back = -n * engine::Dot(r, n);
  const float g = engine::Physics::gravity().y;
  const float up = std::sqrt(-2.0f * g * jumpHeight);
  // A line above the hop's top is out of reach: the hop then comes down from its top at once.
  const float descent = std::max(0.0f, up * up + 2.0f * g * back.y);
  const float time = (-up - std::sqrt(descent)) / g;
  // No height to hop or no gravity to come down: no flight time, so no hop.
  if (!(time > 0.0f) || !std::isfinite(time)) {
    if (!_reportedNoHop)
      engine::Debug::LogWarning("[PistonJump] " + sceneObject()->name() + ": a hop " + std::to_string(jumpHeight) +
                                " high under gravity " + std::to_string(g) + " never lands; nobody hops");
    _reportedNoHop = true;
    return;
  }
  PathFinder* pathFinder = character->pathFinder();
  const engine::Vector3 direction = pathFinder ? pathFinder->_currDir : character->transform()->forward();
  const engine::Vector3 jump = direction * 0.05f + engine::Planar(back) / time + engine::Vec3::up * up;
  state->jump(jump, true);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
