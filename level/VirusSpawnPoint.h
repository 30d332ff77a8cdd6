#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class CharacterCountingGroup;

// A place under a spawner where a virus may appear; it is free while its counting group is empty.
class VirusSpawnPoint : public engine::Behaviour {
  ENGINE_TYPE(VirusSpawnPoint, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  bool IsSpawnPointAvailable() const;

  engine::Ref<CharacterCountingGroup> characterCountingGroup;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
