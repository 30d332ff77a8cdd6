#pragma once
#include "engine/core/Behaviour.h"

namespace Tolvan::Blorins::BlorinsWorld {

// The power-up prop a creature holds in its right hand.
class ItemPowerupProp : public engine::Behaviour {
  ENGINE_TYPE(ItemPowerupProp, engine::Behaviour)

  void DestroyNow();
  // For binding from scene data.
  void OnTimeOut();
};

}  // namespace Tolvan::Blorins::BlorinsWorld
