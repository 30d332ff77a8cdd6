#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/NonPersistentSingleton.h"
#include "genome/BlorinEnums.h"
#include "level/Score.h"
#include "progress/WorldServer.h"
#include "scenes/ScenePath.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

enum class LevelResult : std::int32_t { Unresolved = 0, Completed = 1, Failed = 2 };

// The play session carried from the menus into the level scenes and back: the chosen world and
// level, and what the current level produces. Its object comes from the first scene's data with a
// keep-alive. Every level start resets the per-level state first.
class GameSession : public NonPersistentSingleton<GameSession> {
  ENGINE_TYPE(GameSession, NonPersistentSingleton<GameSession>)

  static void Reflect(engine::Reflector& r);

  // The menus' entry: an index outside the world's level list, or no world, is ignored with a
  // warning. The loading screen then waits for the start button. The count of levels won starts
  // again.
  void BlorinsSelected(WorldServer* world, std::int32_t levelIdx);
  // Zeroes the score, the shapes, the seed and virus counts and the previous best; the result
  // becomes Unresolved. The world, the level index, the seed total and preventTraveling stay.
  virtual void ResetLevelState();
  // Loads the level at levelIdx through the scene fader. A retry passes reload true, which makes
  // the level skip its intro fly-over.
  virtual void StartGame(bool reload, bool waitForButton);
  // What follows the world's last level.
  virtual void OnLastLevelCompleted() = 0;
  // The level's result is known: a won level is saved; the controls end in every case.
  virtual void LevelFinished();
  // The records of a won level: its total capped at the score settings' maximum, the level's and
  // the world's records, the session's count and world score, then the whole save file.
  virtual void UpdateSaveGame();

  // Empty level names are gaps that both directions step over.
  void StartNext();
  // Before the first level: the menu, with levelIdx left at -1.
  void StartPrevious();
  bool IslastLevel() const;
  void GoToMenu();
  // The way back from the hub: the menu opens on the world select, whatever world was chosen.
  void GoToWorldSelect();
  // Through the scene fader; without one the call is ignored with a warning.
  static void FadeToScene(const std::string& sceneName, bool waitForUserInput);

  engine::Ref<WorldServer> world;
  std::int32_t levelIdx = 0;
  Score score;
  // Shapes of the creatures rescued in the current level, in rescue order.
  std::vector<BlorinShape> blorinsRescuedShapes;
  std::int32_t numTotalSeeds = 0;
  std::int32_t numRescuedSeeds = 0;
  std::int32_t numKilledViruses = 0;
  LevelResult levelStatus = LevelResult::Unresolved;
  // The level's stored best before this result was saved; 0 when there was none.
  std::int32_t prevLevelBestScore = 0;
  // Levels won since the world was chosen in the menus, and the capped totals they added up to.
  std::int32_t numLevelsWon = 0;
  std::int32_t worldScore = 0;
  ScenePath _menuScenePath;
  // Set by a retry; the retried level's camera set-up clears it.
  bool preventTraveling = false;
  // Set on leaving the hub; the menu scene's start clears it.
  bool returnToWorldSelect = false;

 protected:
  // The session in charge also tells the progression where its chosen world is read.
  void ClaimInstance() override;

 private:
  // The world's level scene name at the index; empty when there is none.
  std::string LevelName(std::int32_t index) const;
  std::int32_t NumLevels() const;
};

}  // namespace Tolvan::Blorins::BlorinsWorld

namespace Tolvan {

// The session kept across scene loads lives outside the active scene, where the generic search
// looks; a level opened without one gets a single-player session made on demand.
template <>
Blorins::BlorinsWorld::GameSession* NonPersistentSingleton<Blorins::BlorinsWorld::GameSession>::Get();

}  // namespace Tolvan
