#include "creatures/CharacterCountingGroup.h"

#include "engine/data/Reflector.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(CharacterCountingGroup)

void CharacterCountingGroup::Reflect(engine::Reflector& r) {
  r.Field("characterCounters", &CharacterCountingGroup::characterCounters);
}

int CharacterCountingGroup::GetGroupCharactersCount() const {
  int count = 0;
  for (const auto& counter : characterCounters)
    if (const CharacterCountingBase* c = counter.get()) count += c->GetCharactersCount();
  return count;
}

void CharacterCountingGroup::RefreshEmpty() {
  const bool empty = GetGroupCharactersCount() <= 0;
  if (empty != groupIsEmpty) onCountingGroupEmptyEvent.Raise(empty);
  groupIsEmpty = empty;
}

void CharacterCountingGroup::AddListeners() {
  for (const auto& counter : characterCounters) {
    CharacterCountingBase* c = counter.get();
    if (!c) continue;
    c->onCharacterCounterEnter.Add(this, &CharacterCountingGroup::OnCharacterCounterEnter);
    c->onCharacterCounterExit.Add(this, &CharacterCountingGroup::OnCharacterCounterExit);
  }
}

void CharacterCountingGroup::RemoveListeners() {
  for (const auto& counter : characterCounters) {
    CharacterCountingBase* c = counter.get();
    if (!c) continue;
    c->onCharacterCounterEnter.Remove(this, &CharacterCountingGroup::OnCharacterCounterEnter);
    c->onCharacterCounterExit.Remove(this, &CharacterCountingGroup::OnCharacterCounterExit);
  }
}

void CharacterCountingGroup::Awake() {
  engine::Behaviour::Awake();
  if (!characterCounters.empty()) return;
  for (CharacterCountingBase* counter : GetComponentsInChildren<CharacterCountingBase>(false))
    characterCounters.emplace_back(counter);
}

void CharacterCountingGroup::OnCharacterCounterEnter(CharacterCountingBase*) { RefreshEmpty(); }

void CharacterCountingGroup::OnCharacterCounterExit(CharacterCountingBase*) { RefreshEmpty(); }

void CharacterCountingGroup::OnEnable() {
  engine::Behaviour::OnEnable();
  RemoveListeners();
  AddListeners();
}

void CharacterCountingGroup::OnDisable() {
  RemoveListeners();
  engine::Behaviour::OnDisable();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
