#pragma once
#include "framework/core/EditorBehaviour.h"

namespace Tolvan::Blorins::BlorinsWorld {

// Marks the region of a level outside which creatures are lost; an aid for the level editor only.
class DeathBoundingBox : public Tolvan::EditorBehaviour {
  ENGINE_TYPE(DeathBoundingBox, Tolvan::EditorBehaviour)
};

}  // namespace Tolvan::Blorins::BlorinsWorld
