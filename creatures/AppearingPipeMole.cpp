#include "creatures/AppearingPipeMole.h"

#include "creatures/CharacterStates.h"
#include "creatures/FloorDetector.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "framework/services/AnimatorControllerWrapper.h"
#include "framework/services/HashBlorins.h"
#include "level/HatCollider.h"
#include "level/VirusMole.h"
#include "level/VirusMoleHole.h"
#include "level/VirusMoleHoles.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(AppearingPipeMole)

void AppearingPipeMole::Reflect(engine::Reflector& r) {
  CharacterState::Reflect(r);
  r.Field("duration", &AppearingPipeMole::duration);
}

void AppearingPipeMole::OnEnable() {
  CharacterState::OnEnable();
  auto* mole = dynamic_cast<VirusMole*>(character());
  if (!mole) return;
  VirusMoleHoles* holes = mole->virusMoleHoles.get();
  mole->currentHole = holes ? holes->GetLastEnteredHole() : nullptr;
  if (VirusMoleHole* hole = mole->currentHole.get()) {
    if (FloorDetector* floor = mole->floorDetector()) floor->SmoothLost();
    engine::Debug::Log("Out! Current Hole: " + hole->sceneObject()->name());
    mole->transform()->SetPosition(hole->transform()->position());
    if (engine::Rigidbody* body = mole->rigidBody()) body->SetPosition(hole->transform()->position());
    holes->SetHoleColliderInactive(hole);
    holes->SetHoleAnimationActive(nullptr);
  }
  if (holes) mole->transform()->SetRotation(engine::LookRotation(holes->LastEnteredDirection()));
  if (engine::Rigidbody* body = mole->rigidBody()) body->SetVelocity(engine::Vector3(0.0f));
  if (HatCollider* hat = mole->GetHatCollider()) hat->sceneObject()->SetActive(true);
  startTime = engine::Time::time();
  if (auto* wrapper = mole->animatorWrapper()) wrapper->SetTrigger(HashBlorins::_hashExitTube);
}

void AppearingPipeMole::Update() {
  CharacterState::Update();
  if (engine::Time::time() - startTime < duration) return;
  if (auto* mole = dynamic_cast<VirusMole*>(character())) mole->SetEatTriggerActive(true);
  if (characterStates) characterStates->setState(characterStates->idling.get());
}

}  // namespace Tolvan::Blorins::BlorinsWorld
