#include "progress/GameProgressionBlorins.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"
#include "framework/core/HDebug.h"
#include "framework/services/MainSystem.h"
#include "framework/services/SaveGameAssetProvider.h"
#include "genome/MainSystemBlorins.h"
#include "progress/SaveDataBlorins.h"
#include "progress/SaveHandler.h"

namespace Tolvan::Blorins {

using SaveData::V0::BlorinSaveData;
using SaveData::V0::SaveDataBlorins;

void GameProgressionBlorins::Reflect(engine::Reflector& r) {
  r.Field("_initialPropsUnlocked", &GameProgressionBlorins::_initialPropsUnlocked);
  r.Field("trace", &GameProgressionBlorins::trace);
  r.Field("propsDictionary", &GameProgressionBlorins::propsDictionary);
  r.Field("_initialBlorinsDNA", &GameProgressionBlorins::_initialBlorinsDNA);
}

void GameProgressionBlorins::Init() {
  InitSaveData();
  InitUnlockedProps();
}

void GameProgressionBlorins::InitSaveData() {
  if (!saveDataBlorins())
    HDebug::LogErrorWithClassFuncionHeader(
        "No save record to bind: the save handler and the platform front must come before the progression.");
}

void GameProgressionBlorins::InitUnlockedProps() {
  const SaveDataBlorins* record = saveDataBlorins();
  if (!record) return;
  SaveGameAssetProvider* provider = record->unlockedProps.empty() ? nullptr : MainSystem::saveGameAssetProvider();
  for (const std::int32_t id : record->unlockedProps) {
    engine::Asset* propDef = provider ? provider->GetAsset<engine::Asset>(id) : nullptr;
    if (!propDef) {
      HDebug::LogErrorWithClassFuncionHeader("propDef with id " + std::to_string(id) + " is null");
      continue;
    }
    unlockedProps.emplace_back(propDef);
  }
}

void GameProgressionBlorins::NewBlorin(BlorinAge age, BlorinShape shape, BlorinFamilySubType familySubType) {
  NewBlorin(BlorinDNA::GenerateRandom(age, shape, familySubType));
}

void GameProgressionBlorins::NewBlorin(const BlorinDNA& newBlorinDNA) {
  SaveDataBlorins* record = saveDataBlorins();
  if (!record) return;
  // The oldest and the newest stay.
  if (record->blorins.size() >= SaveDataBlorins::k_MaxBlorins)
    record->blorins.erase(record->blorins.begin() + static_cast<std::ptrdiff_t>(record->blorins.size() / 2));
  AddNewBlorinDNA(newBlorinDNA);
  AutoSave();
}

void GameProgressionBlorins::AddNewBlorinDNA(const BlorinDNA& newBlorinDNA) {
  SaveDataBlorins* record = saveDataBlorins();
  if (!record) return;
  BlorinSaveData blorin;
  blorin._blorinDNA = newBlorinDNA;
  record->blorins.push_back(blorin);
}

void GameProgressionBlorins::RemoveBlorin(int blorinIdx) {
  SaveDataBlorins* record = saveDataBlorins();
  if (!record) return;
  if (!HasStoredBlorin(*record, blorinIdx, std::source_location::current())) return;
  record->blorins.erase(record->blorins.begin() + blorinIdx);
  AutoSave();
}

void GameProgressionBlorins::UnlockProp(engine::Asset* propDef) {
  SaveDataBlorins* record = saveDataBlorins();
  if (!propDef || !record) return;
  const std::int32_t id = PropAssetId(propDef);
  auto& saved = record->unlockedProps;
  if (std::find(saved.begin(), saved.end(), id) != saved.end()) return;
  saved.push_back(id);
  if (trace)
    engine::Debug::Log("[GameProgression] prop unlocked: " + propDef->name() +
                       " total props: " + std::to_string(saved.size()));
  if (!IsUnlocked(propDef)) {
    unlockedProps.emplace_back(propDef);
    if (trace) engine::Debug::Log("------- PROP UNLOCKED : " + propDef->name() + " -------");
  }
  AutoSave();
}

bool GameProgressionBlorins::IsPropUnlockedOnSaveGame(const engine::Asset* propDef) const {
  const SaveDataBlorins* record = saveDataBlorins();
  if (!record) return false;
  const std::int32_t id = PropAssetId(propDef);
  return std::find(record->unlockedProps.begin(), record->unlockedProps.end(), id) != record->unlockedProps.end();
}

void GameProgressionBlorins::UpdateBlorinProps(int blorinIdx, const std::vector<engine::Ref<PropDef>>& newBlorinProps) {
  SaveDataBlorins* record = saveDataBlorins();
  if (!record) return;
  if (!HasStoredBlorin(*record, blorinIdx, std::source_location::current())) return;
  auto& ids = record->blorins[static_cast<std::size_t>(blorinIdx)]._propsAssetIds;
  for (const auto& prop : newBlorinProps) {
    if (!prop) continue;
    const auto slot = static_cast<std::size_t>(prop->type);
    if (slot < ids.size()) ids[slot] = PropAssetId(prop.get());
  }
  AutoSave();
}

void GameProgressionBlorins::SetBlorinProps(int blorinIdx, const std::vector<engine::Ref<PropDef>>& propsPerSlot) {
  SaveDataBlorins* record = saveDataBlorins();
  if (!record) return;
  if (!HasStoredBlorin(*record, blorinIdx, std::source_location::current())) return;
  auto& ids = record->blorins[static_cast<std::size_t>(blorinIdx)]._propsAssetIds;
  for (std::size_t slot = 0; slot < ids.size(); ++slot)
    ids[slot] = slot < propsPerSlot.size() && propsPerSlot[slot] ? PropAssetId(propsPerSlot[slot].get()) : 0;
  AutoSave();
}

std::vector<BlorinSkin> GameProgressionBlorins::GetBlorinSkins() const {
  std::vector<BlorinSkin> skins;
  const SaveDataBlorins* record = saveDataBlorins();
  const BlorinsEvolver* evolver = MainSystemBlorins::blorinsEvolver();
  if (!record || !evolver) return skins;
  for (const BlorinSaveData& stored : record->blorins) {
    const std::vector<std::int32_t> ids(stored._propsAssetIds.begin(), stored._propsAssetIds.end());
    if (auto skin = evolver->GetBlorinSkin(stored._blorinDNA, ids)) skins.push_back(std::move(*skin));
  }
  return skins;
}

std::vector<engine::SceneObject*> GameProgressionBlorins::GenerateBlorins(BlorinsFactory::BlorinAIType aiType) const {
  std::vector<engine::SceneObject*> blorins;
  BlorinsFactory* factory = MainSystemBlorins::blorinsFactory();
  if (!factory) return blorins;
  const auto behaviour = static_cast<BlorinsWorld::BlorinsWorldAIType>(aiType);
  for (const BlorinSkin& skin : GetBlorinSkins())
    if (engine::SceneObject* blorin = factory->CreateProceduralBlorin(skin, behaviour)) blorins.push_back(blorin);
  return blorins;
}

bool GameProgressionBlorins::AreAllPropsUnlocked() const {
  const std::size_t all = propsDictionary ? propsDictionary->propsDefs.size() : 0;
  return unlockedProps.size() >= all;
}

void GameProgressionBlorins::UnlockAll() {
  if (!propsDictionary) return;
  for (const auto& prop : propsDictionary->propsDefs)
    if (prop && !IsPropUnlockedOnSaveGame(prop.get())) UnlockProp(prop.get());
}

std::vector<PropDef*> GameProgressionBlorins::GetPropsOfWorld(BlorinFamilySubType worldType) const {
  std::vector<PropDef*> props;
  if (!propsDictionary) return props;
  for (const auto& prop : propsDictionary->propsDefs)
    if (prop && prop->world == worldType) props.push_back(prop.get());
  return props;
}

std::vector<PropDef*> GameProgressionBlorins::GetTierWorldProps(PropTier tier, BlorinFamilySubType world) const {
  std::vector<PropDef*> props;
  for (PropDef* prop : GetPropsOfWorld(world))
    if (prop->tier == tier && !IsUnlocked(prop)) props.push_back(prop);
  return props;
}

bool GameProgressionBlorins::AreAllWorldPropsUnlocked(BlorinFamilySubType world) const {
  const std::vector<PropDef*> props = GetPropsOfWorld(world);
  return std::all_of(props.begin(), props.end(), [this](const PropDef* prop) { return IsUnlocked(prop); });
}

bool GameProgressionBlorins::AreAllTierWorldPropsUnlocked(PropTier tier, BlorinFamilySubType world) const {
  return GetTierWorldProps(tier, world).empty();
}

namespace {
GameProgressionBlorins::SessionWorldSource& SessionWorld() {
  static GameProgressionBlorins::SessionWorldSource source;
  return source;
}

std::optional<BlorinFamilySubType> SessionWorldType() {
  const auto& source = SessionWorld();
  return source ? source() : std::nullopt;
}
}  // namespace

void GameProgressionBlorins::SetSessionWorldSource(SessionWorldSource source) { SessionWorld() = std::move(source); }

std::vector<PropDef*> GameProgressionBlorins::GetTierWorldProps(PropTier tier) const {
  const std::optional<BlorinFamilySubType> world = SessionWorldType();
  return world ? GetTierWorldProps(tier, *world) : std::vector<PropDef*>{};
}

bool GameProgressionBlorins::AreAllWorldPropsUnlocked() const {
  const std::optional<BlorinFamilySubType> world = SessionWorldType();
  return !world || AreAllWorldPropsUnlocked(*world);
}

bool GameProgressionBlorins::AreAllTierWorldPropsUnlocked(PropTier tier) const { return GetTierWorldProps(tier).empty(); }

bool GameProgressionBlorins::HasStoredBlorin(const SaveDataBlorins& record, int blorinIdx, std::source_location where) {
  if (blorinIdx >= 0 && static_cast<std::size_t>(blorinIdx) < record.blorins.size()) return true;
  HDebug::LogErrorWithClassFuncionHeader(
      "No stored blorin at index " + std::to_string(blorinIdx) + " of " + std::to_string(record.blorins.size()), where);
  return false;
}

bool GameProgressionBlorins::IsUnlocked(const engine::Asset* propDef) const {
  return std::any_of(unlockedProps.begin(), unlockedProps.end(),
                     [propDef](const engine::Ref<engine::Asset>& p) { return p.get() == propDef; });
}

SaveDataBlorins* GameProgressionBlorins::saveDataBlorins() {
  return ::Tolvan::SaveData::SaveHandler::GetSaveData<SaveDataBlorins>();
}

std::int32_t GameProgressionBlorins::PropAssetId(const engine::Asset* propDef) {
  const SaveGameAssetProvider* provider = MainSystem::saveGameAssetProvider();
  return provider ? provider->GetAssetID(propDef) : 0;
}

ENGINE_REGISTER(GameProgressionBlorins)

}  // namespace Tolvan::Blorins
