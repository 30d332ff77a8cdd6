#pragma once
#include "creatures/CharacterCountingBase.h"

namespace Tolvan::Blorins::BlorinsWorld {

// A counter on a trigger volume: the creature of each collider that enters, stays or leaves. Only
// a collider on the creature's own object counts, not those of its child objects (its head).
class CharacterCountingTrigger : public CharacterCountingBase {
  ENGINE_TYPE(CharacterCountingTrigger, CharacterCountingBase)

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerStay(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
