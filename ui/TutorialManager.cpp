/*
 * Keeps tutorial progress as flags in the current save record, with hub and in-game tutorials in
 * separate lists chosen by the type of the id. Completing a tutorial sets its flag and then asks
 * the platform's save manager for an autosave. Queries read the record afresh, so this class holds
 * no copy that could go stale.
 */
#include "ui/TutorialManager.h"

#include <cstddef>

#include "framework/platform/ISaveManager.h"
#include "framework/platform/PlatformManager.h"
#include "progress/SaveDataBlorinsWorld.h"
#include "progress/SaveHandler.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TutorialManager)

namespace {
using Record = SaveData::V0::SaveDataBlorinsWorld;

Record* CurrentRecord() { return ::Tolvan::SaveData::SaveHandler::GetSaveData<Record>(); }

// An index outside the record's flags (a value cast from a bad number) sets and reads nothing.
template <class Flags>
bool* Flag(Flags& flags, std::int32_t value) {
  // The size of the list is the limit: with nine flags the value 8 gives a pointer and 9 gives
  // null.
  return value >= 0 && static_cast<std::size_t>(value) < flags.size() ? &flags[static_cast<std::size_t>(value)]
                                                                       : nullptr;
}
}  // namespace

void TutorialManager::CompleteTutorial(HubTutorialID tutorialID) {
  // ScrollCamera and Block are both 0 but land in different lists, so neither marks the other.
  if (Record* record = CurrentRecord())
    if (bool* flag = Flag(record->userStats.hubTutorialStatus, static_cast<std::int32_t>(tutorialID))) *flag = true;
  // The save is requested even when no flag was set.
  Save();
}

void TutorialManager::CompleteTutorial(InGameTutorialID tutorialID) {
  if (Record* record = CurrentRecord())
    if (bool* flag = Flag(record->userStats.inGameTutorialStatus, static_cast<std::int32_t>(tutorialID))) *flag = true;
  Save();
}

bool TutorialManager::IsTutorialCompleted(HubTutorialID tutorialID) const {
  Record* record = CurrentRecord();
  // A missing record and an id out of range both read as not completed.
  const bool* flag = record ? Flag(record->userStats.hubTutorialStatus, static_cast<std::int32_t>(tutorialID)) : nullptr;
  return flag && *flag;
}

bool TutorialManager::IsTutorialCompleted(InGameTutorialID tutorialID) const {
  Record* record = CurrentRecord();
  const bool* flag =
      record ? Flag(record->userStats.inGameTutorialStatus, static_cast<std::int32_t>(tutorialID)) : nullptr;
  return flag && *flag;
}

void TutorialManager::Save() {
  const Platform::PlatformManager* platform = Platform::PlatformManager::instance.get();
  // Without a platform or a save manager nothing is written, and the flag stays in the record in
  // memory.
  if (Platform::ISaveManager* saves = platform ? platform->SaveManager() : nullptr) saves->AutoSave(false);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
