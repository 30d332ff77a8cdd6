/*
 * Ties a mole to its group of holes. Awake finds the group, OnEnable subscribes to its empty event
 * and puts the mole in the nearest hole, and from then on the event drives the current state:
 * creatures in the holes send it down, an empty group brings it up. A hammer death takes the holes
 * with it.
 */
#include "level/VirusMole.h"

#include "creatures/CharacterState.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/math/VectorMath.h"
#include "engine/render/ParticleSystem.h"
#include "level/VirusMoleHole.h"
#include "level/VirusMoleHoles.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VirusMole)

namespace {
// Equals the default destroyTime of a hole, so the shrink has its full time before the group goes;
// a hole set to 1 s would vanish at half size.
constexpr float kGroupRemovalSeconds = 0.5f;
}  // namespace

VirusMole::VirusMole() = default;
VirusMole::~VirusMole() = default;

void VirusMole::Reflect(engine::Reflector& r) {
  Virus::Reflect(r);
  r.Field("exclamationParticle", &VirusMole::exclamationParticle);
  r.Field("virusMoleHoles", &VirusMole::virusMoleHoles);
}

void VirusMole::Awake() {
  Virus::Awake();
  if (virusMoleHoles) return;
  if (engine::Scene* scene = sceneObject()->scene()) {
    auto found = scene->FindComponents<VirusMoleHoles>(false);
    if (!found.empty()) virusMoleHoles = found.front();
  }
}

void VirusMole::OnEnable() {
  Virus::OnEnable();
  if (VirusMoleHoles* holes = virusMoleHoles.get()) {
    // Removing first keeps a single subscription, however often the mole is enabled.
    holes->onCountingGroupEmptyEvent.Remove(this, &VirusMole::OnCountingGroupChanged);
    holes->onCountingGroupEmptyEvent.Add(this, &VirusMole::OnCountingGroupChanged);
  }
  SetToInitialHole();
}

void VirusMole::OnDisable() {
  Virus::OnDisable();
  if (VirusMoleHoles* holes = virusMoleHoles.get())
    holes->onCountingGroupEmptyEvent.Remove(this, &VirusMole::OnCountingGroupChanged);
}

// Needs the group's Awake to have filled the hole list; with an empty list the mole stays where it
// is and currentHole is null. Of two equally near holes the first in the list wins.
void VirusMole::SetToInitialHole() {
  VirusMoleHoles* holes = virusMoleHoles.get();
  if (!holes) return;
  VirusMoleHole* nearest = nullptr;
  float best = 0.0f;
  const engine::Vector3 here = transform()->position();
  for (const auto& hole : holes->GetLastAllHoles()) {
    if (!hole) continue;
    const float distance = engine::Magnitude(hole->transform()->position() - here);
    if (!nearest || distance < best) {
      nearest = hole.get();
      best = distance;
    }
  }
  currentHole = nearest;
  if (!nearest) return;
  transform()->SetPosition(nearest->transform()->position());
  holes->SetHoleColliderInactive(nearest);
}

void VirusMole::OnCountingGroupChanged(bool isGroupEmpty) {
  CharacterState* state = currentState();
  if (!state) return;
  if (isGroupEmpty)
    state->exitPipe();
  else
    state->enterPipe();
}

void VirusMole::DieByHammer(BlorinInGame* blorin) {
  Virus::DieByHammer(blorin);
  VirusMoleHoles* holes = virusMoleHoles.get();
  if (!holes) return;
  for (const auto& hole : holes->GetLastAllHoles())
    if (hole) hole->DestroyIt();
  engine::Object::Destroy(holes->sceneObject(), kGroupRemovalSeconds);
}

void VirusMole::OnBlorinDetectedByEatTrigger(BlorinInGame* blorin) { EatBlorin(blorin, true); }

}  // namespace Tolvan::Blorins::BlorinsWorld
