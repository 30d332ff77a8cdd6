#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <source_location>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Asset.h"
#include "engine/core/SceneObject.h"
#include "genome/BlorinDNA.h"
#include "genome/BlorinEnums.h"
#include "genome/BlorinSkin.h"
#include "genome/BlorinsFactory.h"
#include "genome/PropDef.h"
#include "genome/PropEnums.h"
#include "genome/PropsDictionary.h"
#include "progress/GameProgression.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::SaveData::V0 {
class SaveDataBlorins;
}

namespace Tolvan::Blorins {

// What the player owns apart from worlds and levels: the stored creatures (genomes with the props
// they wear) and the unlocked props. A prop is an asset that the saved-asset provider lists; the
// save holds its saved-asset id.
class GameProgressionBlorins : public GameProgression {
  ENGINE_TYPE(GameProgressionBlorins, GameProgression)

  using BlorinDNA = SaveData::V0::BlorinDNA;

  static void Reflect(engine::Reflector& r);

  void Init() override;
  // Reports a missing record; the record itself is read at every use.
  void InitSaveData();
  // Appends the prop of every saved id, in saved order; ids without an asset are logged and left out.
  void InitUnlockedProps();

  // Stores a random genome of that age, shape and sub-type.
  void NewBlorin(BlorinAge age, BlorinShape shape, BlorinFamilySubType familySubType);
  // Stores the genome, first pushing out the creature in the middle of the list when it is full.
  virtual void NewBlorin(const BlorinDNA& newBlorinDNA);
  // Appends the genome without props; no cap, no save.
  virtual void AddNewBlorinDNA(const BlorinDNA& newBlorinDNA);
  // An index outside the list is logged and changes nothing.
  virtual void RemoveBlorin(int blorinIdx);
  // A missing prop, or one already saved, changes nothing.
  virtual void UnlockProp(engine::Asset* propDef);
  bool IsPropUnlockedOnSaveGame(const engine::Asset* propDef) const;
  // Each set prop takes its slot on the stored creature; empty entries keep the old prop. An index
  // outside the list is logged and changes nothing.
  void UpdateBlorinProps(int blorinIdx, const std::vector<engine::Ref<PropDef>>& newBlorinProps);
  // The stored creature wears exactly these props, one entry per slot, empty entries taking the
  // slot's prop off. An index outside the list is logged and changes nothing.
  void SetBlorinProps(int blorinIdx, const std::vector<engine::Ref<PropDef>>& propsPerSlot);
  // The skins of the stored creatures in stored order; those without a skin are left out.
  std::vector<BlorinSkin> GetBlorinSkins() const;
  // The factory's creatures of those skins; skins it cannot build are left out.
  std::vector<engine::SceneObject*> GenerateBlorins(BlorinsFactory::BlorinAIType aiType) const;
  bool AreAllPropsUnlocked() const;
  // Unlocks every prop of the dictionary not saved yet, in dictionary order.
  void UnlockAll();

  // The props of a world (by sub-type), in dictionary order.
  std::vector<PropDef*> GetPropsOfWorld(BlorinFamilySubType worldType) const;
  // The props of that world and tier not unlocked yet, in dictionary order.
  std::vector<PropDef*> GetTierWorldProps(PropTier tier, BlorinFamilySubType world) const;
  // True when the world (of that tier) has no prop left to unlock.
  bool AreAllWorldPropsUnlocked(BlorinFamilySubType world) const;
  bool AreAllTierWorldPropsUnlocked(PropTier tier, BlorinFamilySubType world) const;
  // The same for the play session's chosen world; before a world is chosen there is none, whose
  // props are none.
  std::vector<PropDef*> GetTierWorldProps(PropTier tier) const;
  bool AreAllWorldPropsUnlocked() const;
  bool AreAllTierWorldPropsUnlocked(PropTier tier) const;

  // The play session lives above this library: it says where its chosen world's sub-type is read.
  using SessionWorldSource = std::function<std::optional<BlorinFamilySubType>()>;
  static void SetSessionWorldSource(SessionWorldSource source);

  // Asset data that no operation reads.
  std::vector<BlorinDNA> _initialBlorinsDNA;

  // Every new game unlocks these.
  std::vector<engine::Ref<engine::Asset>> _initialPropsUnlocked;
  // The unlocked props in memory, in unlock order.
  std::vector<engine::Ref<engine::Asset>> unlockedProps;
  bool trace = false;
  engine::Ref<PropsDictionary> propsDictionary;

 protected:
  static SaveData::V0::SaveDataBlorins* saveDataBlorins();
  // 0 without a provider.
  static std::int32_t PropAssetId(const engine::Asset* propDef);
  bool IsUnlocked(const engine::Asset* propDef) const;
  // Logs an index outside the list under the caller's header.
  static bool HasStoredBlorin(const SaveData::V0::SaveDataBlorins& record, int blorinIdx, std::source_location where);
};

}  // namespace Tolvan::Blorins
