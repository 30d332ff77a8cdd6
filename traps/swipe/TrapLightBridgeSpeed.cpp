#include "traps/swipe/TrapLightBridgeSpeed.h"

#include "creatures/Character.h"
#include "creatures/PathFinder.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collision.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TrapLightBridgeSpeed)

namespace {

PathFinder* PathFinderOf(const engine::Collision& collision) {
  engine::SceneObject* other = collision.sceneObject.get();
  Character* character = other ? other->GetComponent<Character>() : nullptr;
  return character ? character->pathFinder() : nullptr;
}

}  // namespace

void TrapLightBridgeSpeed::Reflect(engine::Reflector& r) {
  r.Field("speedMultiplier", &TrapLightBridgeSpeed::speedMultiplier);
  r.Field("slowdownMultiplier", &TrapLightBridgeSpeed::slowdownMultiplier);
}

void TrapLightBridgeSpeed::OnCollisionEnter(const engine::Collision& collision) {
  engine::Behaviour::OnCollisionEnter(collision);
  // A retracted bridge still has its surface, squeezed to no length at the near edge: a creature
  // walking past that edge touches it, but nothing is there to walk on.
  if (transform()->lossyScale().z < kMinLength) return;
  if (PathFinder* pathFinder = PathFinderOf(collision)) {
    const bool along = engine::Dot(pathFinder->_currDir, transform()->forward()) >= 0.0f;
    pathFinder->_speedMultiplier = along ? speedMultiplier : slowdownMultiplier;
  }
}

void TrapLightBridgeSpeed::OnCollisionExit(const engine::Collision& collision) {
  engine::Behaviour::OnCollisionExit(collision);
  if (PathFinder* pathFinder = PathFinderOf(collision)) pathFinder->_speedMultiplier = 1.0f;
}

}  // namespace Tolvan::Blorins::BlorinsWorld
