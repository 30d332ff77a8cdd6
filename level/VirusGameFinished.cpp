/*
 * Plays out a virus's end of the level. OnEnable starts the animation and, if win is false, waits
 * for the exit of Lose_in; OnLoseInFinished then bursts and destroys the virus.
 */
#include "level/VirusGameFinished.h"

#include "engine/data/Reflector.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"
#include "level/Virus.h"
#include "level/VirusExplode.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VirusGameFinished)

void VirusGameFinished::Reflect(engine::Reflector& r) {
  GameFinished::Reflect(r);
  r.Field("explodeShake", &VirusGameFinished::explodeShake);
}

void VirusGameFinished::OnEnable() {
  GameFinished::OnEnable();
  auto* virus = dynamic_cast<Virus*>(character());
  if (!virus) return;
  if (auto* wrapper = virus->animatorWrapper()) {
    wrapper->SetBool(HashBlorins::_hashWalk, true);
    if (!win)
      wrapper->ResubscribeBehaviourEvent("Lose_in", BehaviourEvent::StateExit, this,
                                         &VirusGameFinished::OnLoseInFinished);
  }
  virus->SetStunnable(false);
}

void VirusGameFinished::OnLoseInFinished() {
  auto* virus = dynamic_cast<Virus*>(character());
  // A virus already being destroyed is left alone, so it does not burst a second time.
  if (!virus || virus->beingDestroyed()) return;
  if (auto* explode = virus->GetComponent<VirusExplode>()) {
    // Explode does nothing unless armed, so CanExplode has to come first; calling both here skips
    // the 0.3 s timer.
    explode->CanExplode();
    explode->Explode(explodeShake);
  }
  engine::Object::Destroy(virus->sceneObject());
}

}  // namespace Tolvan::Blorins::BlorinsWorld
