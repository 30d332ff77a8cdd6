#pragma once
#include "engine/core/Behaviour.h"

namespace Tolvan::Blorins::BlorinsWorld {

// The root of a carried-item template: the seed in both hands or the power-up prop.
class CatchedItem : public engine::Behaviour {
  ENGINE_TYPE(CatchedItem, engine::Behaviour)

  void FadeOut();
  void FadeIn();
};

}  // namespace Tolvan::Blorins::BlorinsWorld
