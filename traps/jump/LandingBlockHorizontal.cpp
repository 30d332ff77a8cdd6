#include "traps/jump/LandingBlockHorizontal.h"

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/FlyingNoGravity.h"
#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(LandingBlockHorizontal)

namespace {

// cos 45 degrees: the widest angle between the flight and the target's forward direction.
constexpr float kMinAlignment = 0.70710677f;

}  // namespace

void LandingBlockHorizontal::Reflect(engine::Reflector& r) { r.Field("target", &LandingBlockHorizontal::target); }

void LandingBlockHorizontal::OnTriggerEnter(engine::Collider* other) {
  engine::Behaviour::OnTriggerEnter(other);
  Character* character = other ? other->sceneObject()->GetComponent<Character>() : nullptr;
  CharacterStates* states = character ? character->states() : nullptr;
  auto* flight = states ? dynamic_cast<FlyingNoGravity*>(states->flyingNoGravity.get()) : nullptr;
  engine::Rigidbody* body = character ? character->rigidBody() : nullptr;
  if (!flight || !flight->isActiveAndEnabled() || !body) return;
  if (!target) {
    engine::Debug::LogWarning("LandingBlockHorizontal on " + sceneObject()->name() +
                              ": no target; the flight of " + character->sceneObject()->name() + " is not steered");
    return;
  }
  if (engine::Dot(engine::Normalize(body->velocity()), target->forward()) < kMinAlignment) return;
  flight->SetLandingBlockHorizontal(transform(), target);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
