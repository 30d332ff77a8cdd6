#include "level/VirusStates.h"

#include "creatures/Alert.h"
#include "creatures/Character.h"
#include "creatures/Eating.h"
#include "creatures/Laughing.h"
#include "creatures/Ouching.h"
#include "creatures/Stunned.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "genome/CharacterFX.h"
#include "genome/GridShadingController.h"
#include "level/BlorinInGame.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VirusStates)

void VirusStates::Reflect(engine::Reflector& r) {
  CharacterStates::Reflect(r);
  r.Field("eating", &VirusStates::eating);
  r.Field("angry", &VirusStates::angry);
  r.Field("virusEvent", &VirusStates::virusEvent);
  r.Field("laughing", &VirusStates::laughing);
  r.Field("alert", &VirusStates::alert);
}

void VirusStates::Start() {
  CharacterStates::Start();
  // A child state had its Init already; a second one would join its animation handler twice.
  if (CharacterState* state = eating.get())
    if (state->transform()->parent() != transform()) state->Init();
}

void VirusStates::doOuch() {
  if (auto* ouch = SlotAs<Ouching>(ouching.get(), "ouching")) doStunned(ouch->stunDuration);
}

void VirusStates::doStunned(float timeFreeze) {
  auto* stun = SlotAs<Stunned>(stunned.get(), "stunned");
  if (!stun) return;
  if (stun->IsActiveState() && stun->timeStunned > 0.0f) {
    stun->timeStunned += timeFreeze;
  } else {
    setState(stun);
    stun->timeStunned = timeFreeze;
  }
  CharacterFX* fx = character ? character->characterFX() : nullptr;
  if (GridShadingController* shading = fx ? fx->gridShadingController() : nullptr) {
    shading->stunnedConfig.loopTime = stun->timeStunned;
    shading->Shade(shading->stunnedConfig, 0.0f);
  }
}

void VirusStates::doEatBlorin(BlorinInGame* blorin, bool bKill) {
  if (auto* eat = SlotAs<Eating>(eating.get(), "eating")) {
    eat->_blorinEaten = blorin;
    eat->bKill = bKill;
    setState(eat);
  }
}

void VirusStates::doVirusEvent() { setState(virusEvent.get()); }

void VirusStates::doAngry() { setState(angry.get()); }

void VirusStates::doLaugh(float timerL) {
  if (auto* laugh = SlotAs<Laughing>(laughing.get(), "laughing")) {
    laugh->timerLaugh += timerL;
    setState(laugh);
  }
}

void VirusStates::stopLaugh() {
  if (auto* laugh = SlotAs<Laughing>(laughing.get(), "laughing")) laugh->timerLaugh = 0.0f;
}

void VirusStates::doAlert(BlorinInGame* blorinDetected) {
  if (auto* state = SlotAs<Alert>(alert.get(), "alert")) {
    state->blorinDetected = blorinDetected;
    setState(state);
  }
}

}  // namespace Tolvan::Blorins::BlorinsWorld
