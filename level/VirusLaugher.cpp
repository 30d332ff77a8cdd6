/*
 * Looks up a virus below its object and, once it has one, passes each press of P to the virus's
 * current state as a laugh.
 */
#include "level/VirusLaugher.h"

#include "creatures/CharacterState.h"
#include "creatures/CharacterStates.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "level/Virus.h"

ENGINE_REGISTER(VirusLaugher)

void VirusLaugher::Reflect(engine::Reflector& r) { r.Field("virus", &VirusLaugher::virus); }

void VirusLaugher::Update() {
  engine::Behaviour::Update();
  using Tolvan::Blorins::BlorinsWorld::Virus;
  if (!virus) {
    // The search takes up the whole frame, so a press of P in it goes unheard.
    virus = sceneObject()->GetComponentInChildren<Virus>();
    return;
  }
  if (!engine::Input::GetKeyDown(engine::KeyCode::P)) return;
  Tolvan::Blorins::BlorinsWorld::CharacterStates* states = virus->states();
  if (auto* state = states ? states->currentState.get() : nullptr) state->laugh(kLaughSeconds);
}
