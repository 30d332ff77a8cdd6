#pragma once
#include "engine/core/Event.h"
#include "engine/core/SceneManager.h"
#include "framework/core/CompGetter.h"
#include "framework/core/NonPersistentSingleton.h"

namespace engine {
class Transform;
}

class PlayerColors;

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;
class CameraConfig;
class LevelCamera;
class LevelCommon;
class LevelConfig;
class LevelSpace;
class PlayingSubstate;

// The level object: the one entry point through which the level reaches its configuration and
// its common services.
class BlorinsLevel : public NonPersistentSingleton<BlorinsLevel> {
  ENGINE_TYPE(BlorinsLevel, NonPersistentSingleton<BlorinsLevel>)

  // These outlive the level scene; listeners remove their handlers when disabled.
  static inline engine::Event<> onLevelLoadedEvent;
  static inline engine::Event<> onLevelPreparedToEndEvent;
  static inline engine::Event<bool> onLevelEndEvent;
  static inline engine::Event<bool> onGamePauseEvent;

  // Out of line: the cached lookups need their complete types.
  BlorinsLevel();
  ~BlorinsLevel() override;

  // Among this object and its descendants, inactive ones included.
  LevelConfig* levelConfig();
  LevelCommon* levelCommon();
  CameraConfig* cameraConfig();
  LevelSpace* levelSpace();
  // The level's playing substate through its hub, or none while the level is not built.
  PlayingSubstate* playingSubstate();

  void PrepareSceneToFinishLevel();
  // The content root's end steps.
  void FinishingLevel();
  // The level camera's win move toward the exit that the creature walks to.
  void WinningLevel(BlorinInGame* lastBlorin);
  // The level camera's lose move toward the transform; with none the camera stays.
  void LosingLevel(engine::Transform* lastBlorinTrans);
  // The session records the result, the level camera ends, the content root is deactivated on a
  // win and stays on a loss, then the listeners hear of it.
  void LevelFinished(bool playerWon);
  virtual void Pause();
  void Resume();
  // The player colours of the session's world; none when the world has none.
  PlayerColors* GetPlayerColors();

 protected:
  // Builds the level, then tells the listeners that it is loaded.
  void ClaimInstance() override;

 private:
  LevelCamera* levelCamera();
  void OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode mode);
  void InitLevel();

  CompGetter<LevelConfig> _levelConfig;
  CompGetter<LevelCommon> _levelCommon;
  CompGetter<CameraConfig> _cameraConfig;
  CompGetter<LevelSpace> _levelSpace;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
