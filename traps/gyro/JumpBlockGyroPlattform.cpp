#include "traps/gyro/JumpBlockGyroPlattform.h"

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
#include "traps/gyro/TrapGyroHorizontal.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(JumpBlockGyroPlattform)

void JumpBlockGyroPlattform::Reflect(engine::Reflector& r) {
  r.Field("acPlatformController", &JumpBlockGyroPlattform::acPlatformController);
  r.Field("minDistance", &JumpBlockGyroPlattform::minDistance);
  r.Field("jumpingTime", &JumpBlockGyroPlattform::jumpingTime);
}

void JumpBlockGyroPlattform::OnTriggerEnter(engine::Collider* other) {
  engine::Behaviour::OnTriggerEnter(other);
  Character* character = other ? other->sceneObject()->GetComponent<Character>() : nullptr;
  if (!character || !character->IsTouchingGround()) return;
  const engine::Vector3 forward = character->transform()->forward();
  if (engine::Dot(forward, transform()->forward()) <= 0.0f) return;
  CharacterState* state = character->currentState();
  if (!state) return;

  const engine::Vector3 at = character->transform()->position();
  engine::Transform* nearest = nullptr;
  float nearestDistance = engine::kInfinity;
  if (acPlatformController) {
    for (const auto& point : acPlatformController->possibleLandingPoints) {
      if (!point) continue;
      const float distance = engine::Distance(point->position(), at);
      if (distance <= nearestDistance) {
        nearest = point;
        nearestDistance = distance;
      }
    }
  }

  const float g = engine::Physics::gravity().y;
  const float time = jumpingTime;
  // A jump of no duration has no speed that lands it.
  if (!(time > 0.0f)) {
    if (!_reportedNoJumpTime)
      engine::Debug::LogWarning("[JumpBlockGyroPlattform] " + sceneObject()->name() + " has a jumping time of " +
                                std::to_string(time) + "; nobody jumps");
    _reportedNoJumpTime = true;
    return;
  }
  engine::Vector3 jump;
  if (nearest && nearestDistance <= minDistance) {
    const engine::Vector3 d = nearest->position() - at;
    jump = engine::Planar(d) / time;
    jump.y = (d.y - 0.5f * g * time * time) / time;
  } else {
    // A hop that comes back down to the creature's height after the jump time.
    PathFinder* pathFinder = character->pathFinder();
    const engine::Vector3 direction = pathFinder ? pathFinder->_currDir : forward;
    jump = engine::Planar(direction) * 0.75f;
    jump.y = -0.5f * g * time;
  }
  state->jump(jump, true);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
