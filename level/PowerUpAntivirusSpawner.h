#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "level/ItemSpawnerBase.h"

namespace Tolvan::Blorins::BlorinsWorld {

class Virus;

// The antivirus, kept in one inventory shared by every antivirus spawner until a tap on a virus
// spends it: that virus is stunned the next frame.
class PowerUpAntivirusSpawner : public ItemSpawnerBase {
  ENGINE_TYPE(PowerUpAntivirusSpawner, ItemSpawnerBase)

  static void Reflect(engine::Reflector& r);

  void ItemCatch(BlorinInGame* grabber) override;
  void ItemRespawn() override;
  bool CanItemSpawn() override;
  bool IsItemCatched() override;

  // A tapped virus: with the antivirus held and the virus stunnable, the antivirus is spent on it.
  static void ConsumeItem(Virus* virus);

  engine::Ref<engine::AudioClip> virusStunSound;
  static inline bool activeInInventory = false;
  static inline engine::Ref<Virus> virusToStun;

 protected:
  void Start() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
