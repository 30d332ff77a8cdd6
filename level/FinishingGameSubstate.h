#pragma once
#include <functional>
#include <string>
#include <vector>

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "level/GameSubstate.h"

namespace Tolvan::Blorins::BlorinsWorld {

class PlayingSubstate;

// The base of the time-out, win and lose substates. Every sink keeps the base's empty behaviour,
// so reports that arrive after play are ignored.
class FinishingGameSubstate : public GameSubstate {
  ENGINE_TYPE(FinishingGameSubstate, GameSubstate)

  // The end-of-play steps: time part of the score, time report, level timer paused, controls off,
  // double speed off, traps told.
  void PrepareSceneToFinishLevel();

  // One routine per character, side by side, in list order.
  template <class T>
  void MakeCharacterWinLose(const std::vector<T*>& characters, bool win) {
    for (T* character : characters) StartRoutine(CoMakeCharacterWinLose(engine::Ref<Character>(character), win));
  }

  engine::Routine CoMakeCharacterWinLose(engine::Ref<Character> character, bool win);

  // Calls stateEventCaller every frame until the character's machine is in a T, then waits one
  // more frame. A character that leaves the scene on the way ends the wait.
  template <class T>
  engine::Routine CoWaitCharacterUntilEnterState(engine::Ref<Character> character, std::function<void()> stateEventCaller) {
    while (Character* c = InScene(character.get())) {
      stateEventCaller();
      CharacterStates* machine = c->states();
      if (machine && machine->IsInState<T>()) {
        co_await engine::Wait::NextFrame();
        co_return;
      }
      co_await engine::Wait::NextFrame();
    }
  }

  // Records the result in the session and hands it to the level object.
  void LevelFinished();

  // The character while it is still in play: null once it is destroyed or its object is off, as
  // a finished death or the way into an exit tube leaves it. Such a character takes no state any
  // more, so the waits on it end.
  static Character* InScene(Character* character);

  // The shortest text that reads back as the same float.
  static std::string FloatText(float value);

 protected:
  void OnEnable() override;

  PlayingSubstate* playingSubstate();
  // The session world's id name, "_" and the level number, 0-based or 1-based.
  std::string LevelLabel(bool oneBased);
};

}  // namespace Tolvan::Blorins::BlorinsWorld
