#pragma once
#include <cstdint>

#include "framework/core/Singleton.h"

namespace Tolvan::Blorins::BlorinsWorld {

// The game's own first-time tutorial flags, kept in the save record's user stats and saved at once.
class TutorialManager : public Singleton<TutorialManager> {
  ENGINE_TYPE(TutorialManager, Singleton<TutorialManager>)

 public:
  enum class HubTutorialID : std::int32_t { ScrollCamera = 0, TapBlorin = 1 };
  enum class InGameTutorialID : std::int32_t {
    Block = 0,
    Teleport = 1,
    Fan = 2,
    Spring = 3,
    Elevator = 4,
    Arrow = 5,
    Rotate = 6,
    Gyro = 7,
    Accel = 8
  };

  // Sets the flag in the current save record, then asks for the whole file to be saved.
  void CompleteTutorial(HubTutorialID tutorialID);
  void CompleteTutorial(InGameTutorialID tutorialID);
  // False without a save record.
  bool IsTutorialCompleted(HubTutorialID tutorialID) const;
  bool IsTutorialCompleted(InGameTutorialID tutorialID) const;

 private:
  static void Save();
};

}  // namespace Tolvan::Blorins::BlorinsWorld
