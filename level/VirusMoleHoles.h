#pragma once
#include <vector>

#include "creatures/CharacterCountingGroup.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace Tolvan::Blorins::BlorinsWorld {

class CharacterCountingBase;
class VirusMoleHole;

// A mole's group of holes: it is empty while no hole counts a creature, and it remembers the hole a
// creature entered last and from which side.
class VirusMoleHoles : public CharacterCountingGroup {
  ENGINE_TYPE(VirusMoleHoles, CharacterCountingGroup)

  VirusMoleHoles();
  ~VirusMoleHoles() override;

  const std::vector<engine::Ref<VirusMoleHole>>& GetLastAllHoles() const { return allHoles; }
  VirusMoleHole* GetLastEnteredHole() const;
  engine::Vector3 LastEnteredDirection() const { return lastEnteredDirection; }
  // Every hole's counter on, but holeToSet's.
  void SetHoleColliderInactive(VirusMoleHole* holeToSet);
  // Only holeToSet's animation marked.
  void SetHoleAnimationActive(VirusMoleHole* holeToSet);
  // Of the four planar directions, the one nearest to where the counter's newest creature stands.
  engine::Vector3 GetLastEnteredDirection(CharacterCountingBase* characterCounter) const;

 protected:
  void Awake() override;
  void Update() override;
  void OnCharacterCounterEnter(CharacterCountingBase* characterCounter) override;

 private:
  std::vector<engine::Ref<VirusMoleHole>> allHoles;
  engine::Ref<VirusMoleHole> lastEnteredHole;
  engine::Vector3 lastEnteredDirection{0.0f, 0.0f, 1.0f};
};

}  // namespace Tolvan::Blorins::BlorinsWorld
