#pragma once
#include "creatures/CharacterCountingBase.h"

namespace Tolvan::Blorins::BlorinsWorld {

// A counter on a solid body: the creature whose body touches it, from the first contact to the
// last. Contacts report no stay.
class CharacterCountingCollision : public CharacterCountingBase {
  ENGINE_TYPE(CharacterCountingCollision, CharacterCountingBase)

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
