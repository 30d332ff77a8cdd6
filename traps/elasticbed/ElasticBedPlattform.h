#pragma once
#include <cstdint>
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "traps/elasticbed/ElasticBedInitialCharacterData.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;
class Character;
class CharacterCountingTrigger;
class TrapLauncherElasticBed;

// Records how each creature arrived on the bed, from its entry into the bed's volume until it is
// thrown, leaves or dies.
class ElasticBedPlattform : public engine::Behaviour {
  ENGINE_TYPE(ElasticBedPlattform, engine::Behaviour)

  struct Entry {
    engine::Ref<Character> character;
    ElasticBedInitialCharacterData data;
  };

  static void Reflect(engine::Reflector& r);

  // Stores the creature's position and velocity now, replacing an older record.
  void OnCharacterEnter(Character* character);
  // Forgets the creature and lets it collide with the bed's surface again.
  void RemoveCharacter(Character* character);

  engine::Ref<TrapLauncherElasticBed> elasticBedTrap;
  // Keyed by the creature's instance id, so the throws run in a fixed order.
  std::map<uint64_t, Entry> initialData;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnBlorinDead(BlorinInGame* blorin);
  // The volume subscribed to, kept so the subscription can be removed from it.
  engine::Ref<CharacterCountingTrigger> subscribedVolume_;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
