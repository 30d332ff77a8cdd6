/*
 * Tracks which hole of a group was entered last and which one to animate. Awake gathers the child
 * holes, a creature entering a counter records the hole and direction, and Update scores the
 * counted creatures every frame to choose the hole to mark.
 */
#include "level/VirusMoleHoles.h"

#include "creatures/Character.h"
#include "creatures/CharacterCountingBase.h"
#include "creatures/PathFinder.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "framework/core/ExtVector3.h"
#include "level/VirusMoleHole.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(VirusMoleHoles)

VirusMoleHoles::VirusMoleHoles() = default;
VirusMoleHoles::~VirusMoleHoles() = default;

void VirusMoleHoles::Awake() {
  CharacterCountingGroup::Awake();
  allHoles.clear();
  for (VirusMoleHole* hole : GetComponentsInChildren<VirusMoleHole>(false)) allHoles.emplace_back(hole);
}

VirusMoleHole* VirusMoleHoles::GetLastEnteredHole() const { return lastEnteredHole.get(); }

// Switches the counters' objects, not the holes; passing null turns every counter on.
void VirusMoleHoles::SetHoleColliderInactive(VirusMoleHole* holeToSet) {
  for (const auto& hole : allHoles)
    if (CharacterCountingBase* counter = hole ? hole->characterCounter() : nullptr)
      counter->sceneObject()->SetActive(hole.get() != holeToSet);
}

void VirusMoleHoles::SetHoleAnimationActive(VirusMoleHole* holeToSet) {
  for (const auto& hole : allHoles)
    if (hole) hole->SetAnimationActive(hole.get() == holeToSet);
}

engine::Vector3 VirusMoleHoles::GetLastEnteredDirection(CharacterCountingBase* characterCounter) const {
  // The last list entry is taken as the newest creature; without one the direction recorded before
  // is kept. The counter must not be null.
  const auto& list = characterCounter->GetCharactersList();
  const Character* newest = list.empty() ? nullptr : list.back().get();
  if (!newest) return lastEnteredDirection;
  return ExtVector3::NearestPlanarDirection(newest->transform()->position() - characterCounter->transform()->position());
}

void VirusMoleHoles::OnCharacterCounterEnter(CharacterCountingBase* characterCounter) {
  if (characterCounter) {
    // Recorded before the base handler runs, so whatever that sets off already reads the new hole
    // and direction.
    lastEnteredDirection = GetLastEnteredDirection(characterCounter);
    lastEnteredHole = characterCounter->GetComponentInParent<VirusMoleHole>();
  }
  CharacterCountingGroup::OnCharacterCounterEnter(characterCounter);
}

void VirusMoleHoles::Update() {
  CharacterCountingGroup::Update();
  VirusMoleHole* best = nullptr;
  float bestScore = 0.0f;
  for (const auto& hole : allHoles) {
    CharacterCountingBase* counter = hole ? hole->characterCounter() : nullptr;
    if (!counter) continue;
    const auto* box = counter->GetComponent<engine::BoxCollider>();
    const float reach = box ? box->size().x : 0.0f;
    for (const auto& entry : counter->GetCharactersList()) {
      Character* character = entry.get();
      PathFinder* path = character ? character->pathFinder() : nullptr;
      if (!path) continue;
      // The score is how far the creature still has to go to the counter's centre along its
      // direction, plus the box width. For a unit direction and a width of 1, a creature 0.4 short
      // scores 1.4, one 0.4 past scores 0.6, and one 1.2 past scores -0.2, which cannot beat the
      // starting 0.
      const float score =
          engine::Dot(path->_currDir, counter->transform()->position() - character->transform()->position()) + reach;
      if (score > bestScore) {
        bestScore = score;
        best = hole.get();
      }
    }
  }
  // With no positive score the hole marked last stays marked.
  if (best) SetHoleAnimationActive(best);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
