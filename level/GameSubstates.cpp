#include "level/GameSubstates.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "cameras/CameraTravelingSubstate.h"
#include "level/LoseGameSubstate.h"
#include "level/PlayingSubstate.h"
#include "level/TimeOutSubstate.h"
#include "level/WinGameSubstate.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(GameSubstates)

GameSubstates::GameSubstates() = default;
GameSubstates::~GameSubstates() = default;

void GameSubstates::Init() {
  engine::Transform* own = transform();
  for (int i = 0; i < own->childCount(); ++i) {
    if (auto* substate = own->GetChild(i)->sceneObject()->GetComponent<GameSubstate>()) substate->Init();
  }
}

void GameSubstates::ChangeState(GameSubstate* substate) {
  if (substate == currentSubstate.get()) return;
  if (GameSubstate* previous = currentSubstate.get()) previous->sceneObject()->SetActive(false);
  currentSubstate = substate;
  if (substate) substate->sceneObject()->SetActive(true);
}

CameraTravelingSubstate* GameSubstates::cameraTravelingSubstate() { return _cameraTravelingSubstate.Get(this); }
PlayingSubstate* GameSubstates::playingSubstate() { return _playingSubstate.Get(this); }
TimeOutSubstate* GameSubstates::timeOutSubstate() { return _timeOutSubstate.Get(this); }
WinGameSubstate* GameSubstates::winGameSubstate() { return _winGameSubstate.Get(this); }
LoseGameSubstate* GameSubstates::loseGameSubstate() { return _loseGameSubstate.Get(this); }

}  // namespace Tolvan::Blorins::BlorinsWorld
