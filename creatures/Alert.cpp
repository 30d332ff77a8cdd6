#include "creatures/Alert.h"

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "engine/data/Reflector.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"
#include "level/BlorinInGame.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(Alert)

void Alert::Reflect(engine::Reflector& r) { CharacterState::Reflect(r); }

void Alert::OnEnable() {
  CharacterState::OnEnable();
  Character* c = character();
  if (auto* wrapper = c ? c->animatorWrapper() : nullptr) {
    wrapper->SetTrigger(HashBlorins::_hashAlertStart);
    wrapper->SetBool(HashBlorins::_hashAlert, true);
  }
}

void Alert::OnDisable() {
  CharacterState::OnDisable();
  Character* c = character();
  if (auto* wrapper = c ? c->animatorWrapper() : nullptr) wrapper->SetBool(HashBlorins::_hashAlert, false);
  blorinDetected = nullptr;
}

void Alert::idle() {
  if (characterStates) characterStates->doIdle();
}

}  // namespace Tolvan::Blorins::BlorinsWorld
