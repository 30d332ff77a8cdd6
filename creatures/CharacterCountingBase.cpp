#include "creatures/CharacterCountingBase.h"

#include <algorithm>

#include "creatures/Character.h"
#include "level/BlorinInGame.h"
#include "level/PlayingSubstate.h"
#include "level/Virus.h"

namespace Tolvan::Blorins::BlorinsWorld {

namespace {

bool Exists(const Character* character) {
  return character && !character->beingDestroyed() && !character->sceneObject()->beingDestroyed();
}

}  // namespace

bool CharacterCountingBase::IsListed(const Character* character) const {
  return std::find(charactersList.begin(), charactersList.end(), character) != charactersList.end();
}

bool CharacterCountingBase::Unlist(const Character* character) {
  auto it = std::find(charactersList.begin(), charactersList.end(), character);
  if (it == charactersList.end()) return false;
  charactersList.erase(it);
  return true;
}

void CharacterCountingBase::AddObject(Character* character) {
  charactersList.emplace_back(character);
  onCharacterCounterEnter.Raise(this);
  onCharacterEnterEvent.Raise(character);
}

void CharacterCountingBase::RemoveObject(Character* character) {
  Unlist(character);
  onCharacterCounterExit.Raise(this);
  onCharacterExitEvent.Raise(character);
  if (charactersList.empty()) onCharacterCounterEmpty.Raise(this);
}

void CharacterCountingBase::OnEnterEvent(Character* character) {
  // A switched-off creature would only be taken out again at the next sweep.
  if (!Exists(character) || !character->sceneObject()->activeInHierarchy() || IsListed(character)) return;
  AddObject(character);
}

void CharacterCountingBase::OnStayEvent(Character* character) {
  if (Exists(character) && IsListed(character)) onCharacterStayEvent.Raise(character);
}

void CharacterCountingBase::OnExitEvent(Character* character) {
  if (Exists(character) && IsListed(character)) RemoveObject(character);
}

void CharacterCountingBase::OnCharacterDead(Character* dead) {
  if (dead && IsListed(dead)) RemoveObject(dead);
}

void CharacterCountingBase::OnBlorinDead(BlorinInGame* blorin) { OnCharacterDead(blorin); }

void CharacterCountingBase::OnVirusDead(Virus* virus) { OnCharacterDead(virus); }

void CharacterCountingBase::RemoveGone() {
  std::vector<engine::Ref<Character>> gone;
  for (const auto& entry : charactersList) {
    const Character* character = entry.get();
    if (!character || !character->sceneObject()->activeInHierarchy()) gone.push_back(entry);
  }
  for (const auto& entry : gone) {
    if (Character* character = entry.get()) {
      // A listener of an earlier removal may have taken it out already.
      if (IsListed(character)) RemoveObject(character);
      continue;
    }
    // Destroyed: there is no creature left to report, only the counter's change.
    if (!Unlist(nullptr)) continue;
    onCharacterCounterExit.Raise(this);
    if (charactersList.empty()) onCharacterCounterEmpty.Raise(this);
  }
}

void CharacterCountingBase::OnEnable() {
  engine::Behaviour::OnEnable();
  charactersList.clear();
}

void CharacterCountingBase::Start() {
  engine::Behaviour::Start();
  PlayingSubstate::onBlorinDeadEvent.Add(this, &CharacterCountingBase::OnBlorinDead);
  PlayingSubstate::onVirusDeadEvent.Add(this, &CharacterCountingBase::OnVirusDead);
}

void CharacterCountingBase::OnDestroy() {
  PlayingSubstate::onBlorinDeadEvent.Remove(this, &CharacterCountingBase::OnBlorinDead);
  PlayingSubstate::onVirusDeadEvent.Remove(this, &CharacterCountingBase::OnVirusDead);
  engine::Behaviour::OnDestroy();
}

void CharacterCountingBase::FixedUpdate() {
  engine::Behaviour::FixedUpdate();
  RemoveGone();
}

void CharacterCountingBase::Update() {
  engine::Behaviour::Update();
  RemoveGone();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
