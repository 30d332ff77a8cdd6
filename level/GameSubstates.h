#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/core/CompGetter.h"
#include "level/GameSubstate.h"

namespace Tolvan::Blorins::BlorinsWorld {

class CameraTravelingSubstate;
class LoseGameSubstate;
class PlayingSubstate;
class TimeOutSubstate;
class WinGameSubstate;

// Holds the level's substates, one per child object, and keeps exactly one of them active once the
// first switch has happened.
class GameSubstates : public engine::Behaviour {
  ENGINE_TYPE(GameSubstates, engine::Behaviour)

  // Out of line: the cached lookups need their complete types.
  GameSubstates();
  ~GameSubstates() override;

  // The substate of every child object, in child order.
  void Init();

  // The only way to switch. The new substate's activation step runs inside this call, with
  // currentSubstate already pointing at it; switching to the current one does nothing.
  void ChangeState(GameSubstate* substate);

  template <class T>
  bool IsInState() const {
    return dynamic_cast<const T*>(currentSubstate.get()) != nullptr;
  }

  // Among this object and its descendants, inactive ones included.
  CameraTravelingSubstate* cameraTravelingSubstate();
  PlayingSubstate* playingSubstate();
  TimeOutSubstate* timeOutSubstate();
  WinGameSubstate* winGameSubstate();
  LoseGameSubstate* loseGameSubstate();

  // Empty until the first switch.
  engine::Ref<GameSubstate> currentSubstate;

 private:
  CompGetter<CameraTravelingSubstate> _cameraTravelingSubstate;
  CompGetter<PlayingSubstate> _playingSubstate;
  CompGetter<TimeOutSubstate> _timeOutSubstate;
  CompGetter<WinGameSubstate> _winGameSubstate;
  CompGetter<LoseGameSubstate> _loseGameSubstate;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
