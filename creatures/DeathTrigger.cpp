/*
 * Kills a creature whose collider enters the volume, by one of four routes, and can tell the rail
 * camera to let go of it. An explosive death goes through the creature's current state, while the
 * other modes call the creature directly. The camera is looked up once in Awake, and its absence
 * stops no kill.
 */
#include "creatures/DeathTrigger.h"

#include "cameras/RailCamera.h"
#include "creatures/Character.h"
#include "creatures/CharacterState.h"
#include "creatures/CharacterStates.h"
#include "creatures/DyingConfig.h"
#include "creatures/FloorDetector.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/data/Reflector.h"
#include "engine/physics/Collider.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(DeathTrigger)

void DeathTrigger::Reflect(engine::Reflector& r) {
  r.Field("mode", &DeathTrigger::mode);
  r.Field("cameraUnfollow", &DeathTrigger::cameraUnfollow);
}

void DeathTrigger::Awake() {
  engine::Behaviour::Awake();
  if (engine::Scene* scene = sceneObject()->scene()) {
    auto found = scene->FindComponents<RailCamera>(true);
    // With several rail cameras in the scene, the first one found is used.
    if (!found.empty()) railCamera = found.front();
  }
  if (!railCamera)
    engine::Debug::LogWarning("[DeathTrigger] '" + sceneObject()->name() +
                              "' found no rail camera: the camera keeps following its victims");
}

void DeathTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  // The Character must sit on the collider's own object; a collider on a child object kills
  // nobody.
  if (Character* character = other->sceneObject()->GetComponent<Character>()) KillCharacter(character);
}

void DeathTrigger::KillCharacter(Character* character) {
  if (!character) return;
  switch (mode) {
    case KillMode::Explosive: {
      // Because the request goes to the current state, that state may refuse it: Dying overrides
      // die with an empty body, so a creature already dying does not burst again.
      CharacterState* current = character->currentState();
      if (!current) {
        engine::Debug::LogWarning("[DeathTrigger] '" + character->sceneObject()->name() +
                                  "' has no current state to explode");
        return;
      }
      DyingConfig config;
      // The other fields keep their defaults; the animation and shade-out times play no part in a
      // burst.
      config.explode = true;
      current->die(config);
      if (cameraUnfollow) Unfollow(character);
      break;
    }
    case KillMode::Crush:
      character->OnCrushed(1.0f);
      if (cameraUnfollow) Unfollow(character);
      break;
    case KillMode::Falling:
      // The floor is given up before the fall death starts, so the creature no longer counts as
      // standing.
      if (FloorDetector* floor = character->floorDetector()) floor->ForceLost();
      character->OnFallingDead(1.0f);
      // A fall leaves the picture whatever the volume says.
      Unfollow(character);
      break;
    case KillMode::Drawn:
      character->OnDrawn(1.0f);
      if (cameraUnfollow) Unfollow(character);
      break;
  }
}

void DeathTrigger::Unfollow(Character* character) {
  if (railCamera) railCamera->UnfollowCharacter(character->sceneObject());
}

}  // namespace Tolvan::Blorins::BlorinsWorld
