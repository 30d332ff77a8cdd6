/*
 * Plays the time-out sequence when the substate is enabled. CoTimeOut raises onTimeOutEvent,
 * brings spawned creatures and viruses to idling, waits, and then changes to the win or the lose
 * substate. Each character gets its own waiting routine, so a slow one does not hold up the others
 * or the result.
 */
#include "level/TimeOutSubstate.h"

#include <functional>

#include "creatures/Idling.h"
#include "engine/data/Reflector.h"
#include "level/BlorinInGame.h"
#include "level/BlorinsInGameManager.h"
#include "level/GameState.h"
#include "level/GameSubstates.h"
#include "level/LoseGameSubstate.h"
#include "level/Virus.h"
#include "level/VirusInGameManager.h"
#include "level/WinGameSubstate.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(TimeOutSubstate)

void TimeOutSubstate::Reflect(engine::Reflector& r) {
  GameSubstate::Reflect(r);
  r.Field("_timeBeforeShowGameResult", &TimeOutSubstate::_timeBeforeShowGameResult);
}

void TimeOutSubstate::OnEnable() {
  FinishingGameSubstate::OnEnable();
  StartRoutine(CoTimeOut());
}

void TimeOutSubstate::IdleUntilIdling(Character* character) {
  engine::Ref<Character> ref(character);
  // The reference is captured by value because the routine outlives this call. Each call looks the
  // character and its state up afresh, since the character may be gone or in another state by
  // then.
  std::function<void()> idle = [ref] {
    if (Character* c = ref.get())
      if (CharacterState* state = c->currentState()) state->idle();
  };
  StartRoutine(CoWaitCharacterUntilEnterState<Idling>(ref, idle));
}

engine::Routine TimeOutSubstate::CoTimeOut() {
  onTimeOutEvent.Raise();
  if (BlorinsInGameManager* roster = gameState()->blorinsInGameManager()) {
    for (engine::SceneObject* object : roster->GetAllBlorinsInState(BlorinInGameState::Spawned)) {
      auto* blorin = object->GetComponent<BlorinInGame>();
      if (!blorin) continue;
      blorin->PowerUpDeactivateFinish();
      IdleUntilIdling(blorin);
      blorin->SetTwoHandsGrabbing(false);
    }
  }
  if (VirusInGameManager* viruses = gameState()->virusInGameManager())
    for (Virus* virus : viruses->GetAllViruses())
      if (virus) IdleUntilIdling(virus);
  co_await engine::Wait::Seconds(_timeBeforeShowGameResult);
  GameSubstates* substates = gameSubstates();
  // The result is read after the pause, so the value of won at that moment decides.
  if (won) {
    if (auto* win = substates->winGameSubstate()) {
      // Zeroed before the change, so that the win substate already finds no further wait when it
      // starts.
      win->timeToWaitIfNoBlorinOnScene = 0.0f;
      substates->ChangeState(win);
    }
  } else if (auto* lose = substates->loseGameSubstate()) {
    substates->ChangeState(lose);
  }
}

}  // namespace Tolvan::Blorins::BlorinsWorld
