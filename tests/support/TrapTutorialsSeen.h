#pragma once
#include "progress/SaveDataBlorinsWorld.h"
#include "progress/SaveHandler.h"

namespace testsupport {

// A player who has seen every first-time trap tutorial card: no card holds a level at its
// countdown. After the boot, which reads the save.
inline void SeeTrapTutorials() {
  using Record = ::Tolvan::Blorins::BlorinsWorld::SaveData::V0::SaveDataBlorinsWorld;
  if (Record* record = ::Tolvan::SaveData::SaveHandler::GetSaveData<Record>())
    for (auto&& seen : record->userStats.inGameTutorialStatus) seen = true;
}

}  // namespace testsupport
