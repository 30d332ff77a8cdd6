#pragma once
#include "framework/core/EditorBehaviour.h"

namespace Tolvan::Blorins::BlorinsWorld {

// Marks the camera's limits while a level is authored; gone when the game runs.
class CameraLimits : public EditorBehaviour {
  ENGINE_TYPE(CameraLimits, EditorBehaviour)
};

}  // namespace Tolvan::Blorins::BlorinsWorld
