#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "genome/BlorinMenu.h"
#include "genome/ProceduralBase.h"

namespace engine {
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The player's creatures standing in the hub: holder i carries stored creature i of the save,
// dressed by the creature factory when the hub opens. A save without stored creatures gets one,
// so that the hub always has a creature to dress.
class SP_HubBlorins : public engine::Behaviour {
  ENGINE_TYPE(SP_HubBlorins, engine::Behaviour)

 public:
  static void Reflect(engine::Reflector& r);

  // Dresses the holders that carry no creature yet.
  void Dress();
  // The dressed creature of the holder; null when it has none.
  static ProceduralBase* Creature(const BlorinHub* holder);
  // Writes the props the holder's creature wears into its stored record and saves.
  void SaveProps(const BlorinHub* holder) const;

  std::vector<engine::Ref<BlorinHub>> holders;

 protected:
  void OnEnable() override;

 private:
  int StoredIndex(const BlorinHub* holder) const;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
