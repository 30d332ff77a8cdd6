#pragma once
#include <cstddef>

#include "engine/core/Ref.h"
#include "framework/core/NonPersistentSingleton.h"

namespace Tolvan::SaveData {
class SaveData;
}

namespace Tolvan {

// The progression singleton's abstract base. The object carrying the concrete class comes from
// scene data, after the save handler and the platform front, and its own scene data keeps it alive
// across scene loads. On its creation it registers and then runs Init.
class GameProgression : public NonPersistentSingleton<GameProgression> {
  ENGINE_TYPE(GameProgression, NonPersistentSingleton<GameProgression>)

  // The live progression; empty when no scene made one. Unlike other singletons it is never made
  // on demand: the class is abstract, and a progression without its scene data would be wrong.
  static GameProgression* Get();

  virtual void Init() = 0;
  virtual void NewGame();
  // One false flag per tutorial of the tutorial registry.
  void InitTutorialsState();

 protected:
  void ClaimInstance() override;

  // The save handler's current record. Read at every use, never kept: a reset of the record frees
  // the old one.
  static ::Tolvan::SaveData::SaveData* saveData();
  // Writes the current record through the platform front's save manager.
  static void AutoSave();

 private:
  // Tutorials of the root service object's tutorial registry.
  static std::size_t NumTutorials();

  static inline engine::Ref<GameProgression> _current;
};

}  // namespace Tolvan
