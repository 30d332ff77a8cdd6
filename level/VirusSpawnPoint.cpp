#include "level/VirusSpawnPoint.h"

#include "creatures/CharacterCountingGroup.h"
#include "engine/data/Reflector.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VirusSpawnPoint)

void VirusSpawnPoint::Reflect(engine::Reflector& r) {
  r.Field("characterCountingGroup", &VirusSpawnPoint::characterCountingGroup);
}

bool VirusSpawnPoint::IsSpawnPointAvailable() const {
  const CharacterCountingGroup* group = characterCountingGroup.get();
  return !group || group->IsGroupEmpty();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
