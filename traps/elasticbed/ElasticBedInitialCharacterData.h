#pragma once
#include "engine/math/Math.h"

namespace Tolvan::Blorins::BlorinsWorld {

// How a creature arrived on an elastic bed: where it entered the bed's volume and how fast.
struct ElasticBedInitialCharacterData {
  engine::Vector3 position{0.0f};
  engine::Vector3 velocity{0.0f};
};

}  // namespace Tolvan::Blorins::BlorinsWorld
