#include "creatures/GameFinished.h"

#include "creatures/Character.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"
#include "level/BlorinInGame.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(GameFinished)

void GameFinished::Init() {
  CharacterState::Init();
  Character* c = character();
  if (auto* wrapper = c ? c->animatorWrapper() : nullptr) {
    wrapper->SubscribeBehaviourEvent("Win", BehaviourEvent::StateEnter, this, &GameFinished::OnResetBools);
    wrapper->SubscribeBehaviourEvent("Lose_in", BehaviourEvent::StateEnter, this, &GameFinished::OnResetBools);
  }
}

void GameFinished::OnEnable() {
  CharacterState::OnEnable();
  Character* c = character();
  if (!c) return;
  if (auto* wrapper = c->animatorWrapper())
    wrapper->SetBool(win ? HashBlorins::_hashWin : HashBlorins::_hashLose, true);
  if (auto* blorin = dynamic_cast<BlorinInGame*>(c)) blorin->SetTwoHandsGrabbing(false);
  c->OnGoingToBeRemoved(true, false, true, false);
  c->OrientateToCameraOnPath();
}

void GameFinished::OnResetBools() {
  Character* c = character();
  if (auto* wrapper = c ? c->animatorWrapper() : nullptr) {
    wrapper->SetBool(HashBlorins::_hashWin, false);
    wrapper->SetBool(HashBlorins::_hashLose, false);
  }
}

}  // namespace Tolvan::Blorins::BlorinsWorld
