#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/core/CompGetter.h"

class PlayerColors;

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;
class BlorinsLevel;
class GameState;
class LevelControls;
class PathManager;
class PathMapper;

// The level's common services: cached access to the game state, the way-point graph, the traffic
// map, the control registry and the main camera.
class LevelCommon : public engine::Behaviour {
  ENGINE_TYPE(LevelCommon, engine::Behaviour)

  // Out of line: the cached lookups need their complete types.
  LevelCommon();
  ~LevelCommon() override;

  // The control registry first, then the game state.
  virtual void Init();
  // Hides the controls.
  void PrepareSceneToFinishLevel();
  // The confetti at the main camera, the level camera's win move, and the end steps again.
  void WiningLevel(BlorinInGame* lastBlorin);
  void LosingLevel(engine::Transform* lastBlorinTrans);
  // Ends double speed through the current substate.
  void Pause();
  // The level object's player colours.
  PlayerColors* GetPlayerColors();

  // Among this object and its ancestors.
  BlorinsLevel* blorinsLevel();
  // Among this object and its descendants, inactive ones included.
  GameState* gameState();
  PathManager* pathManager();
  PathMapper* pathMapper();
  LevelControls* levelControls();
  // Fetched again whenever the kept one no longer exists.
  engine::SceneObject* mainCamera();

 private:
  CompGetter<BlorinsLevel> _blorinsLevel;
  CompGetter<GameState> _gameState;
  CompGetter<PathManager> _pathManager;
  CompGetter<PathMapper> _pathMapper;
  CompGetter<LevelControls> _levelControls;
  engine::Ref<engine::SceneObject> _mainCamera;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
