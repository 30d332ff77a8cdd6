#pragma once
#include <vector>

#include "creatures/CharacterCountingBase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

// Counters taken together: reports when the group as a whole becomes empty (true) or occupied
// (false), only on those transitions. A creature inside two members counts twice.
class CharacterCountingGroup : public engine::Behaviour {
  ENGINE_TYPE(CharacterCountingGroup, engine::Behaviour)

  using OnCountingGroupEmptyDelegate = engine::Event<bool>;

  static void Reflect(engine::Reflector& r);

  bool IsGroupEmpty() const { return groupIsEmpty; }
  const std::vector<engine::Ref<CharacterCountingBase>>& GetCharacterCounters() const { return characterCounters; }
  int GetGroupCharactersCount() const;
  void RefreshEmpty();
  void AddListeners();
  void RemoveListeners();

  OnCountingGroupEmptyDelegate onCountingGroupEmptyEvent;

 protected:
  // Takes the counters on its own object and its active children, unless scene data named them.
  void Awake() override;
  virtual void OnCharacterCounterEnter(CharacterCountingBase* characterCounter);
  virtual void OnCharacterCounterExit(CharacterCountingBase* characterCounter);
  void OnEnable() override;
  void OnDisable() override;

  std::vector<engine::Ref<CharacterCountingBase>> characterCounters;
  bool groupIsEmpty = true;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
