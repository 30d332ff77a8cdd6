#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;
class Virus;
class Character;

// The creatures inside a volume right now, in order of entry, each at most once. The concrete
// forms feed it from trigger volumes or from contacts. A creature that dies, is destroyed or is
// switched off inside leaves the count with the exit events, since the physics engine reports no
// exit for it.
class CharacterCountingBase : public engine::Behaviour {
  ENGINE_TYPE(CharacterCountingBase, engine::Behaviour)

  using OnCharacterCountingDelegate = engine::Event<CharacterCountingBase*>;
  using OnCharacterDelegate = engine::Event<Character*>;

  int GetCharactersCount() const { return static_cast<int>(charactersList.size()); }
  // The live list: callers iterate it and must not keep or change it.
  const std::vector<engine::Ref<Character>>& GetCharactersList() const { return charactersList; }

  void AddObject(Character* character);
  void RemoveObject(Character* character);
  void OnEnterEvent(Character* character);
  void OnStayEvent(Character* character);
  void OnExitEvent(Character* character);
  // A creature that died: it leaves the count when it was inside.
  void OnCharacterDead(Character* dead);
  // Takes the entry out without events; false when it was not listed.
  bool Unlist(const Character* character);

  OnCharacterCountingDelegate onCharacterCounterEnter;
  OnCharacterCountingDelegate onCharacterCounterExit;
  OnCharacterCountingDelegate onCharacterCounterEmpty;
  OnCharacterDelegate onCharacterEnterEvent;
  OnCharacterDelegate onCharacterStayEvent;
  OnCharacterDelegate onCharacterExitEvent;

 protected:
  CharacterCountingBase() = default;

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void Update() override;

  bool IsListed(const Character* character) const;

  std::vector<engine::Ref<Character>> charactersList;

 private:
  void OnBlorinDead(BlorinInGame* blorin);
  void OnVirusDead(Virus* virus);
  // Takes out the creatures that were destroyed or switched off while inside.
  void RemoveGone();
};

}  // namespace Tolvan::Blorins::BlorinsWorld
