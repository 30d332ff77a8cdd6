/*
 * Adds the tube to what the rail camera follows, and takes it off once no creature is left
 * unspawned. Awake finds the camera and Start the game state; the spawn handler needs both and
 * does nothing until it has them. A resurrection makes the camera follow the tube again.
 */
#include "level/StartExtent.h"

#include "cameras/RailCamera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "level/BlorinsInGameManager.h"
#include "level/BlorinsLevel.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/PlayingSubstate.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(StartExtent)

StartExtent::StartExtent() = default;
StartExtent::~StartExtent() = default;

void StartExtent::Awake() {
  engine::Behaviour::Awake();
  if (engine::Scene* scene = sceneObject()->scene()) {
    auto found = scene->FindComponents<RailCamera>(true);
    // The first camera found wins; with none in the scene, a reference set earlier stays as it is.
    if (!found.empty()) railCamera = found.front();
  }
}

void StartExtent::Start() {
  engine::Behaviour::Start();
  if (BlorinsLevel* level = BlorinsLevel::Get())
    if (LevelCommon* common = level->levelCommon()) gameState = common->gameState();
  if (RailCamera* camera = railCamera.get()) camera->FollowCharacter(sceneObject());
}

void StartExtent::OnEnable() {
  engine::Behaviour::OnEnable();
  // These events belong to the PlayingSubstate class and not to one object, so each Add here needs
  // its Remove in OnDisable, or a later event would still call this object.
  PlayingSubstate::onBlorinSpawnedEvent.Add(this, &StartExtent::OnBlorinSpawned);
  PlayingSubstate::onBlorinResurrectedEvent.Add(this, &StartExtent::OnBlorinResurrected);
}

void StartExtent::OnDisable() {
  PlayingSubstate::onBlorinSpawnedEvent.Remove(this, &StartExtent::OnBlorinSpawned);
  PlayingSubstate::onBlorinResurrectedEvent.Remove(this, &StartExtent::OnBlorinResurrected);
  engine::Behaviour::OnDisable();
}

void StartExtent::OnBlorinSpawned(BlorinInGame*) {
  RailCamera* camera = railCamera.get();
  GameState* state = gameState.get();
  if (!camera || !state) return;
  BlorinsInGameManager* roster = state->blorinsInGameManager();
  // With two creatures still Unspawned the tube stays followed; with none it is dropped. Without a
  // roster nothing changes.
  if (roster && !roster->AnyBlorinInState(BlorinInGameState::Unspawned)) camera->UnfollowCharacter(sceneObject());
}

void StartExtent::OnBlorinResurrected(BlorinInGame*) {
  if (RailCamera* camera = railCamera.get()) camera->FollowCharacter(sceneObject());
}

}  // namespace Tolvan::Blorins::BlorinsWorld
